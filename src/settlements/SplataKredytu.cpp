/*
 * Applies the loan repayment rules. Zatwierdz runs Sprawdz and then PytanieOKurs on the dialog's
 * fields, and after that Wiersz or Zmiany builds the row for the settlement list. Both row
 * builders start from KolumnyRoznicy of WyliczRoznice, so the PLN value and the difference are
 * recomputed from the typed amount and rate each time. A repayment carries net amounts only, and
 * its VAT is passed as zero.
 */
#include "settlements/SplataKredytu.h"

#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/MessageSink.h"
#include "core/Teksty.h"
#include "rates/PropozycjaKursu.h"
#include "rates/ZrodloKursow.h"
#include "settlements/Rozliczenie.h"

using namespace core;

namespace settlements {

Currency SplataKredytu::Przelicz(Currency kwota, Currency kurs)
{
    return KwotaPLN(kwota, kurs);
}

RoznicaKursowa SplataKredytu::WyliczRoznice(const PolaRozliczenia &p)
{
    // The loan document's own rate is side A and the typed repayment rate is side B, so for a
    // toKredyt document the difference is B − A.
    return RoznicaKursowa(p.dokument.Operacja(), p.netto, Currency(), p.dokument.KursWAL(), p.kurs);
}

QString SplataKredytu::Sprawdz(const PolaRozliczenia &p)
{
    if (p.nrDokum.trimmed().isEmpty())
        return QStringLiteral("Numer dokumentu nie podany.");
    // The null date is rejected before the comparison with DataTransMin, so that comparison only
    // ever sees a real date.
    if (p.dataZaplaty.isNull())
        return QStringLiteral("Data dokumentu nie podana.");
    if (p.dataZaplaty < DataTransMin())
        return rates::PropozycjaKursu::DataZaWczesna();
    if (p.netto < Currency())
        return QStringLiteral("Kwota spłaty jest ujemna.");
    if (p.netto.isZero())
        return QStringLiteral("Kwota spłaty nie podana.");
    if (p.kurs <= Currency())
        return QStringLiteral("Kurs nie podany.");
    return SprawdzTekstKolumny(p.nrDokum, QStringLiteral("Numer dokumentu"), Rozliczenie::MaxNrDokum);
}

QString SplataKredytu::PytanieOKurs(const PolaRozliczenia &p, rates::ZrodloKursow &kursy)
{
    const Date dzien = kursy.DataPop(p.dataZaplaty);
    if (dzien.isNull())
        return QString();
    const Currency tabeli = kursy.KursWAL(dzien, p.dokument.KodWAL());
    // A zero from the table means there is no rate to compare with, so nothing is asked; equal
    // rates ask nothing either.
    if (tabeli.isZero() || tabeli == p.kurs)
        return QString();
    return rates::PropozycjaKursu::PytanieOKurs(p.dokument.KodWAL(), dzien);
}

bool SplataKredytu::Zatwierdz(const PolaRozliczenia &p, rates::ZrodloKursow &kursy, MessageSink &komunikaty)
{
    const QString ostrzezenie = Sprawdz(p);
    if (!ostrzezenie.isEmpty()) {
        komunikaty.Uwaga(ostrzezenie);
        return false;
    }
    const QString pytanie = PytanieOKurs(p, kursy);
    // The question is put only when one exists, and its answer then decides whether saving goes
    // on.
    return pytanie.isEmpty() || komunikaty.Zgoda(pytanie);
}

db::Dataset::Record SplataKredytu::Zmiany(const PolaRozliczenia &p)
{
    db::Dataset::Record z = KolumnyRoznicy(WyliczRoznice(p));
    z.insert(QStringLiteral("NR_DOKUM"), p.nrDokum);
    z.insert(QStringLiteral("DATA_ROZL"), p.dataZaplaty);
    z.insert(QStringLiteral("NETTO_WAL"), p.netto);
    // A repayment has no rate day, so a correction also clears any rate day left in the row.
    z.insert(QStringLiteral("DATA_KURS"), db::Value());
    z.insert(QStringLiteral("KURS"), p.kurs);
    return z;
}

db::Dataset::Record SplataKredytu::KolumnyRoznicy(const RoznicaKursowa &r)
{
    return {{QStringLiteral("NETTO_PLN"), r.nettoPlnB()},
            {QStringLiteral("NETTO_PLUS"), r.nettoPlus()},
            {QStringLiteral("NETTO_MINUS"), r.nettoMinus()}};
}

db::Dataset::Record SplataKredytu::Wiersz(const PolaRozliczenia &p, int newRozliczId)
{
    db::Dataset::Record w = Zmiany(p);
    w.insert(QStringLiteral("ROZLICZ_ID"), newRozliczId);
    w.insert(QStringLiteral("TRANS_ID"), p.dokument.TransId());
    w.insert(QStringLiteral("FIRMA_ID"), p.dokument.FirmaId());
    w.insert(QStringLiteral("KOD_OPER"), KodOper[p.dokument.Operacja()]);
    w.insert(QStringLiteral("KOD_WAL"), p.dokument.KodWAL());
    w.insert(QStringLiteral("PRZEL"), 1);
    // A new row starts with ZAKS "N", not "T", so ZapisRozliczenia::PrzeliczPoPoprawieDokumentu
    // still recalculates it.
    w.insert(QStringLiteral("ZAKS"), QStringLiteral("N"));
    return w;
}

QString SplataKredytu::Tytul(bool nowy)
{
    return nowy ? QStringLiteral("Spłata kredytu - Nowy wpis") : QStringLiteral("Spłata kredytu - Poprawa danych");
}

} // namespace settlements
