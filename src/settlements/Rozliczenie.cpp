#include "settlements/Rozliczenie.h"

#include "core/Kwoty.h"
#include "core/MessageSink.h"
#include "core/SqlKolumny.h"
#include "core/SqlLiterals.h"
#include "settlements/SumyRozliczen.h"

using namespace core;

namespace settlements {

namespace {

// The PLUS and MINUS columns of a difference: zero or more in PLUS with
// MINUS NULL, below zero as a positive MINUS with PLUS NULL.
std::pair<QString, QString> plusMinus(Currency r)
{
    return r >= Currency() ? std::pair<QString, QString>{sqlCurr(r), QStringLiteral("NULL")}
                           : std::pair<QString, QString>{QStringLiteral("NULL"), sqlCurr(-r)};
}

QString kod(const PolaRozliczenia &p)
{
    return p.dokument.KodWAL();
}

} // namespace

Rozliczenie::Maksima Rozliczenie::NoweMaksima(SumyRozliczen &sumy, int transId)
{
    return {sumy.MaxNettoRozlicz(transId), sumy.MaxVatRozlicz(transId)};
}

Rozliczenie::Maksima Rozliczenie::MaksimaPoprawy(SumyRozliczen &sumy, int transId, int rozliczId)
{
    const TPara dokument = sumy.SumaDoRozlicz(transId);
    const TPara inne = sumy.RozliczoneBez(transId, rozliczId);
    return {dokument.Netto - inne.Netto, dokument.Vat - inne.Vat};
}

Rozliczenie::Roznice Rozliczenie::PrzeliczRoznice(const PolaRozliczenia &p)
{
    const Currency kursDok = p.dokument.KursWAL();
    const Currency nettoA = KwotaPLN(p.netto, kursDok), nettoB = KwotaPLN(p.netto, p.kurs);
    const Currency vatA = KwotaPLN(p.vat, kursDok), vatB = KwotaPLN(p.vat, p.kurs);
    switch (p.dokument.Operacja()) {
    case toSprzedaz:
        return {nettoB - nettoA, vatB - vatA};
    case toZakupy:
        return {nettoA - nettoB, vatA - vatB};
    default:
        return {};
    }
}

Rozliczenie::PoleWplaty Rozliczenie::UstawCheckBox(const PolaRozliczenia &p)
{
    PoleWplaty w;
    if (p.dokument.Operacja() != toSprzedaz)
        return w;
    if (p.nowy) {
        w.widoczne = true;
        w.podpis = QStringLiteral("Dopisz wpłatę na rachunek bankowy");
    } else if (p.wplataTransId > 0) {
        w.widoczne = true;
        w.podpis = QStringLiteral("Aktualizuj wpłatę na rachunek bankowy");
    }
    return w;
}

bool Rozliczenie::ZapisujeWplate(const PolaRozliczenia &p)
{
    return UstawCheckBox(p).widoczne && p.wplata && p.netto + p.vat >= Currency();
}

QString Rozliczenie::Pytanie(const PolaRozliczenia &p)
{
    if (p.dataZaplaty < p.dokument.DataTrans())
        return QStringLiteral("Data zapłaty jest wcześniejsza od daty dokumentu! Kontynuować?");
    return QString();
}

QString Rozliczenie::Sprawdz(const PolaRozliczenia &p, const Maksima &m)
{
    if (p.netto > m.netto)
        return QStringLiteral("Kwota netto nie może być większa niż ") + FormatWAL(m.netto) + QLatin1Char(' ') + kod(p)
            + QLatin1Char('.');
    if (p.vat > m.vat)
        return QStringLiteral("Kwota VAT nie może być większa niż ") + FormatWAL(m.vat) + QLatin1Char(' ') + kod(p)
            + QLatin1Char('.');
    if (!p.dataKursu.isNull() && p.dataZaplaty < p.dataKursu)
        return QStringLiteral("Data publikacji kursu nie może być późniejsza od daty zapłaty.");
    if (p.kurs <= Currency())
        return QStringLiteral("Błędny kurs walutowy.");
    return QString();
}

bool Rozliczenie::Zatwierdz(const PolaRozliczenia &p, const Maksima &m, MessageSink &komunikaty)
{
    const QString pytanie = Pytanie(p);
    if (!pytanie.isEmpty() && !komunikaty.Zgoda(pytanie))
        return false;
    const QString ostrzezenie = Sprawdz(p, m);
    if (!ostrzezenie.isEmpty()) {
        komunikaty.Uwaga(ostrzezenie);
        return false;
    }
    return true;
}

QString Rozliczenie::sqlDopiszRozlicz(const PolaRozliczenia &p, int newRozliczId, int newWplataTransId)
{
    const KwotyPLN k = Przelicz(p.netto, p.vat, p.kurs);
    const Roznice r = PrzeliczRoznice(p);
    const auto rn = plusMinus(r.netto);
    const auto rv = plusMinus(r.vat);
    SqlKolumny l;
    l.dodaj(QStringLiteral("ROZLICZ_ID"), QString::number(newRozliczId));
    l.dodaj(QStringLiteral("FIRMA_ID"), QString::number(p.dokument.FirmaId()));
    l.dodaj(QStringLiteral("TRANS_ID"), QString::number(p.dokument.TransId()));
    l.dodaj(QStringLiteral("KOD_OPER"), sqlStr(KodOper[p.dokument.Operacja()]));
    l.dodaj(QStringLiteral("KOD_WAL"), sqlStr(kod(p)));
    l.dodaj(QStringLiteral("NR_DOKUM"), sqlStr(p.nrDokum));
    l.dodaj(QStringLiteral("DATA_ROZL"), sqlDate(p.dataZaplaty));
    if (!p.netto.isZero())
        l.dodaj(QStringLiteral("NETTO_WAL"), sqlCurr(p.netto));
    if (!p.vat.isZero())
        l.dodaj(QStringLiteral("VAT_WAL"), sqlCurr(p.vat));
    if (!k.nettoPln.isZero())
        l.dodaj(QStringLiteral("NETTO_PLN"), sqlCurr(k.nettoPln));
    if (!k.vatPln.isZero())
        l.dodaj(QStringLiteral("VAT_PLN"), sqlCurr(k.vatPln));
    l.dodaj(QStringLiteral("NETTO_PLUS"), rn.first);
    l.dodaj(QStringLiteral("NETTO_MINUS"), rn.second);
    l.dodaj(QStringLiteral("VAT_PLUS"), rv.first);
    l.dodaj(QStringLiteral("VAT_MINUS"), rv.second);
    if (!p.dataKursu.isNull())
        l.dodaj(QStringLiteral("DATA_KURS"), sqlDate(p.dataKursu));
    l.dodaj(QStringLiteral("KURS"), sqlCurr(p.kurs));
    l.dodaj(QStringLiteral("PRZEL"), QStringLiteral("1"));
    l.dodaj(QStringLiteral("ZAKS"), sqlBool(QStringLiteral("N")));
    l.dodaj(QStringLiteral("Wplata_Trans_Id"), QString::number(newWplataTransId));
    return l.insert(QStringLiteral("ROZLICZ"));
}

QString Rozliczenie::sqlDopiszWplate(const PolaRozliczenia &p, int newWplataTransId)
{
    const KwotyPLN k = Przelicz(p.netto, p.vat, p.kurs);
    SqlKolumny l;
    l.dodaj(QStringLiteral("TRANS_ID"), QString::number(newWplataTransId));
    l.dodaj(QStringLiteral("FIRMA_ID"), QString::number(p.dokument.FirmaId()));
    l.dodaj(QStringLiteral("KOD_OPER"), sqlStr(KodOper[toWplata]));
    l.dodaj(QStringLiteral("KOD_WAL"), sqlStr(kod(p)));
    l.dodaj(QStringLiteral("NR_DOKUM"), sqlStr(p.nrDokum));
    l.dodaj(QStringLiteral("NETTO_WAL"), sqlCurr(k.bruttoWal));
    l.dodaj(QStringLiteral("NETTO_PLN"), sqlCurr(k.bruttoPln));
    l.dodaj(QStringLiteral("DATA_TRANS"), sqlDate(p.dataZaplaty));
    if (!p.dataKursu.isNull())
        l.dodaj(QStringLiteral("DATA_KURS"), sqlDate(p.dataKursu));
    l.dodaj(QStringLiteral("KURS"), sqlCurr(p.kurs));
    l.dodaj(QStringLiteral("PRZEL"), QStringLiteral("1"));
    return l.insert(QStringLiteral("TRANS"));
}

QString Rozliczenie::sqlModyfRozlicz(const PolaRozliczenia &p)
{
    const KwotyPLN k = Przelicz(p.netto, p.vat, p.kurs);
    const Roznice r = PrzeliczRoznice(p);
    const QString netto = r.netto >= Currency()
                              ? QStringLiteral("NETTO_PLUS=") + sqlCurr(r.netto) + QStringLiteral(",NETTO_MINUS=NULL,")
                              : QStringLiteral("NETTO_PLUS=NULL,NETTO_MINUS=") + sqlCurr(-r.netto) + QLatin1Char(',');
    const QString vat = r.vat >= Currency()
                            ? QStringLiteral("VAT_PLUS=") + sqlCurr(r.vat) + QStringLiteral(",VAT_MINUS=NULL ")
                            : QStringLiteral("VAT_PLUS=NULL,VAT_MINUS=") + sqlCurr(-r.vat) + QLatin1Char(' ');
    return QStringLiteral("UPDATE Rozlicz SET NR_DOKUM = ") + sqlStr(p.nrDokum) + QLatin1Char(',')
        + QStringLiteral("NETTO_WAL = ") + sqlCurrLubNull(p.netto) + QLatin1Char(',')
        + QStringLiteral("VAT_WAL = ") + sqlCurrLubNull(p.vat) + QLatin1Char(',')
        + QStringLiteral("DATA_ROZL = ") + sqlDate(p.dataZaplaty) + QLatin1Char(',')
        + QStringLiteral("DATA_KURS = ") + sqlDateLubNull(p.dataKursu) + QLatin1Char(',')
        + QStringLiteral("KURS = ") + sqlCurr(p.kurs) + QLatin1Char(',')
        + QStringLiteral("PRZEL = 1,")
        + QStringLiteral("NETTO_PLN = ") + sqlCurrLubNull(k.nettoPln) + QLatin1Char(',')
        + QStringLiteral("VAT_PLN = ") + sqlCurrLubNull(k.vatPln) + QLatin1Char(',')
        + netto + vat
        + QStringLiteral("WHERE ROZLICZ_ID = ") + QString::number(p.rozliczId);
}

QString Rozliczenie::sqlModyfWplate(const PolaRozliczenia &p)
{
    const KwotyPLN k = Przelicz(p.netto, p.vat, p.kurs);
    return QStringLiteral("UPDATE TRANS SET NR_DOKUM = ") + sqlStr(p.nrDokum) + QLatin1Char(',')
        + QStringLiteral("DATA_TRANS = ") + sqlDate(p.dataZaplaty) + QLatin1Char(',')
        + QStringLiteral("DATA_KURS = ") + sqlDateLubNull(p.dataKursu) + QLatin1Char(',')
        + QStringLiteral("NETTO_WAL = ") + sqlCurr(k.bruttoWal) + QLatin1Char(',')
        + QStringLiteral("NETTO_PLN = ") + sqlCurr(k.bruttoPln) + QLatin1Char(',')
        + QStringLiteral("KURS = ") + sqlCurr(p.kurs) + QLatin1Char(',')
        + QStringLiteral("PRZEL = 1 ")
        + QStringLiteral("WHERE TRANS_ID = ") + QString::number(p.wplataTransId);
}

} // namespace settlements
