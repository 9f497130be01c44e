#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Operacja.h"

#include <QString>
#include <optional>

namespace core {

// One document (TRANS row) held in memory by a settlement window.
class TTransakcja
{
public:
    // The columns of one TRANS row as read; NULL columns as 0 or empty text.
    struct Wiersz
    {
        int transId = 0;
        int firmaId = 0;
        QString kontrahent;
        QString kodOper;
        QString nrDokum;
        Date dataTrans;
        Currency nettoWAL;
        Currency vatWAL;
        QString kodWAL;
        Currency kurs;
        Currency nettoRozl;
        Currency vatRozl;
    };

    // Where a document is read from (the data module).
    class Zrodlo
    {
    public:
        virtual ~Zrodlo() = default;
        // The row of the document, or nothing when there is none.
        virtual std::optional<Wiersz> WczytajWiersz(int transId) = 0;
    };

    // Empties every field, loads the document and keeps aTransId even when no
    // row is found. Errors of the source reach the caller.
    void Wczytaj(int aTransId, Zrodlo &zrodlo);
    void Zeruj();
    QString DataTransStr() const;

    int TransId() const { return FTransId; }
    void setTransId(int id) { FTransId = id; }
    int FirmaId() const { return FFirmaId; }
    const QString &Kontrahent() const { return FKontrahent; }
    TOperacja Operacja() const { return FOperacja; }
    const QString &NrDokum() const { return FNrDokum; }
    Date DataTrans() const { return FDataTrans; }
    Currency NettoWAL() const { return FNettoWAL; }
    Currency VatWAL() const { return FVatWAL; }
    const QString &KodWAL() const { return FKodWAL; }
    Currency KursWAL() const { return FKursWAL; }
    Currency NettoRozl() const { return FNettoRozl; }
    Currency VatRozl() const { return FVatRozl; }

private:
    int FTransId = 0;
    int FFirmaId = 0;
    QString FKontrahent;
    TOperacja FOperacja = toSprzedaz;
    QString FNrDokum;
    Date FDataTrans;
    Currency FNettoWAL;
    Currency FVatWAL;
    QString FKodWAL;
    Currency FKursWAL;
    Currency FNettoRozl;
    Currency FVatRozl;
};

} // namespace core
