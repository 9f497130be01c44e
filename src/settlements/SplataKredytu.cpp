#include "settlements/SplataKredytu.h"

#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/MessageSink.h"

using namespace core;

namespace settlements {

Currency SplataKredytu::Przelicz(Currency kwota, Currency kurs)
{
    return KwotaPLN(kwota, kurs);
}

Currency SplataKredytu::WyliczRoznice(const PolaRozliczenia &p)
{
    return KwotaPLN(p.netto, p.kurs) - KwotaPLN(p.netto, p.dokument.KursWAL());
}

QString SplataKredytu::Sprawdz(const PolaRozliczenia &p)
{
    if (p.nrDokum.trimmed().isEmpty())
        return QStringLiteral("Numer dokumentu nie podany.");
    if (p.dataZaplaty < DataTransMin())
        return QStringLiteral("Data dokumentu nie może być wcześniejsza niż ") + DataNaStr(DataTransMin())
            + QStringLiteral(" r.");
    if (p.netto < Currency())
        return QStringLiteral("Kwota spłaty jest ujemna.");
    if (p.netto.isZero())
        return QStringLiteral("Kwota spłaty nie podana.");
    if (p.kurs <= Currency())
        return QStringLiteral("Kurs nie podany.");
    return QString();
}

bool SplataKredytu::Zatwierdz(const PolaRozliczenia &p, MessageSink &komunikaty)
{
    const QString ostrzezenie = Sprawdz(p);
    if (ostrzezenie.isEmpty())
        return true;
    komunikaty.Uwaga(ostrzezenie);
    return false;
}

db::Dataset::Record SplataKredytu::Zmiany(const PolaRozliczenia &p)
{
    const Currency r = WyliczRoznice(p);
    return {{QStringLiteral("NR_DOKUM"), p.nrDokum},
            {QStringLiteral("DATA_ROZL"), p.dataZaplaty},
            {QStringLiteral("NETTO_WAL"), p.netto},
            {QStringLiteral("NETTO_PLN"), Przelicz(p.netto, p.kurs)},
            {QStringLiteral("NETTO_PLUS"), r >= Currency() ? r : Currency()},
            {QStringLiteral("NETTO_MINUS"), r >= Currency() ? Currency() : -r},
            {QStringLiteral("DATA_KURS"), db::Value()},
            {QStringLiteral("KURS"), p.kurs}};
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
    w.insert(QStringLiteral("ZAKS"), QStringLiteral("N"));
    return w;
}

QString SplataKredytu::Tytul(bool nowy)
{
    return nowy ? QStringLiteral("Spłata kredytu - Nowy wpis") : QStringLiteral("Spłata kredytu - Poprawa danych");
}

} // namespace settlements
