/*
 * Loads one TRANS row through a Zrodlo into the fields, trimming the texts.
 */
#include "core/TTransakcja.h"

#include "core/Daty.h"

namespace core {

void TTransakcja::Zeruj()
{
    *this = TTransakcja();
}

QString TTransakcja::DataTransStr() const
{
    return DataNaStr(FDataTrans);
}

void TTransakcja::Wczytaj(int aTransId, Zrodlo &zrodlo)
{
    // Resetting first means a missing row leaves every field at its default except the id.
    Zeruj();
    FTransId = aTransId;
    const std::optional<Wiersz> w = zrodlo.WczytajWiersz(aTransId);
    if (!w)
        return;
    FFirmaId = w->firmaId;
    FKontrahent = w->kontrahent.trimmed();
    const QString kod = w->kodOper.trimmed();
    // A blank operation code falls back to toSprzedaz instead of being converted.
    FOperacja = kod.isEmpty() ? toSprzedaz : KodNaOper(kod);
    FNrDokum = w->nrDokum.trimmed();
    FDataTrans = w->dataTrans;
    FNettoWAL = w->nettoWAL;
    FVatWAL = w->vatWAL;
    FKodWAL = w->kodWAL;
    FKursWAL = w->kurs;
    FNettoRozl = w->nettoRozl;
    FVatRozl = w->vatRozl;
}

} // namespace core
