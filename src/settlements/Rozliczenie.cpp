/*
 * Holds the rules and SQL of one settlement, a payment of an invoice or a repayment of a loan,
 * taken from a PolaRozliczenia. The maxima come from SumyRozliczen, the exchange difference from
 * RoznicaKursowa, and the checks run in a fixed order in Zatwierdz: field warnings, the
 * payment-date question, the limit and rate warnings, then the rate question. The sql builders
 * write literal INSERT and UPDATE statements for the settlement row and, for a sale, for the
 * linked deposit transaction, whose amounts are gross.
 */
#include "settlements/Rozliczenie.h"

#include "core/Kwoty.h"
#include "core/MessageSink.h"
#include "core/SqlKolumny.h"
#include "core/SqlLiterals.h"
#include "core/Teksty.h"
#include "core/TPara.h"
#include "core/TTransakcja.h"
#include "rates/PropozycjaKursu.h"
#include "rates/ZrodloKursow.h"
#include "settlements/SumyRozliczen.h"

using namespace core;

namespace settlements {

namespace {

// The PLUS and MINUS columns of a difference: MINUS when the difference is
// unfavourable (PLUS NULL), else PLUS (MINUS NULL).
std::pair<QString, QString> plusMinus(Currency plus, Currency minus)
{
    // If MINUS is zero, PLUS gets its amount, even a zero one, and MINUS is NULL; otherwise PLUS
    // is NULL and MINUS gets its amount. Exactly one of the two columns is never NULL.
    return minus.isZero() ? std::pair<QString, QString>{sqlCurr(plus), QStringLiteral("NULL")}
                          : std::pair<QString, QString>{QStringLiteral("NULL"), sqlCurr(minus)};
}

QString kod(const PolaRozliczenia &p)
{
    return p.dokument.KodWAL();
}

} // namespace

Rozliczenie::Maksima Rozliczenie::NoweMaksima(SumyRozliczen &sumy, int transId)
{
    // A new settlement is limited by what SumyRozliczen reports as still open on the document.
    return {sumy.MaxNettoRozlicz(transId), sumy.MaxVatRozlicz(transId)};
}

Rozliczenie::Maksima Rozliczenie::MaksimaPoprawy(SumyRozliczen &sumy, int transId, int rozliczId)
{
    // A correction may reach the document's total less every other settlement: e.g. net 1000,
    // others 600, so the corrected row may take up to 400.
    const TPara dokument = sumy.SumaDoRozlicz(transId);
    const TPara inne = sumy.RozliczoneBez(transId, rozliczId);
    return {dokument.Netto - inne.Netto, dokument.Vat - inne.Vat};
}

RoznicaKursowa Rozliczenie::PrzeliczRoznice(const PolaRozliczenia &p)
{
    // The difference uses the document's operation, the entered amounts, the document's rate and
    // the settlement's rate.
    return RoznicaKursowa(p.dokument.Operacja(), p.netto, p.vat, p.dokument.KursWAL(), p.kurs);
}

db::Dataset::Record Rozliczenie::KolumnyRoznic(const RoznicaKursowa &r)
{
    // Zero PLN amounts are stored as null values.
    auto kwota = [](Currency v) { return v.isZero() ? db::Value() : db::Value(v); };
    // The same rule as plusMinus, as values: PLUS holds its amount when MINUS is zero, else MINUS
    // holds its amount and PLUS is null.
    auto para = [](db::Dataset::Record &k, const char *plus, const char *minus, Currency p, Currency m) {
        k.insert(QLatin1String(plus), m.isZero() ? db::Value(p) : db::Value());
        k.insert(QLatin1String(minus), m.isZero() ? db::Value() : db::Value(m));
    };
    db::Dataset::Record k{{QStringLiteral("NETTO_PLN"), kwota(r.nettoPlnB())}, {QStringLiteral("VAT_PLN"), kwota(r.vatPlnB())}};
    para(k, "NETTO_PLUS", "NETTO_MINUS", r.nettoPlus(), r.nettoMinus());
    para(k, "VAT_PLUS", "VAT_MINUS", r.vatPlus(), r.vatMinus());
    return k;
}

Rozliczenie::PoleWplaty Rozliczenie::UstawCheckBox(const PolaRozliczenia &p)
{
    PoleWplaty w;
    // Only a sale offers a deposit; for any other operation the default PoleWplaty is returned
    // unchanged.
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
    // All three must hold: the box is shown, ticked, and net plus VAT is not negative, e.g. net
    // 100 and VAT -150 give -50 and no deposit.
    return UstawCheckBox(p).widoczne && p.wplata && p.netto + p.vat >= Currency();
}

bool Rozliczenie::MoznaDopisac(const TTransakcja &dokument, const TPara &rozliczone)
{
    // For example net 1000 settled 1000 but VAT 230 settled 200 still allows a new settlement.
    return dokument.NettoWAL() != rozliczone.Netto || dokument.VatWAL() != rozliczone.Vat;
}

QString Rozliczenie::Rozliczony()
{
    return QStringLiteral("Dokument jest rozliczony w całości.");
}

std::optional<rates::PropozycjaKursu> Rozliczenie::KursPoZmianieDaty(rates::ZrodloKursow &kursy, const QString &kodWal,
                                                                      Date poprzednia, Date nowa, Date dataKursu,
                                                                      Currency kurs)
{
    // A filled rate date or rate is kept if it differs from what the old payment date would
    // propose, so a rate typed by hand is not overwritten.
    if (!dataKursu.isNull() || !kurs.isZero()) {
        const rates::PropozycjaKursu bylo = rates::PropozycjaKursu::Zaplaty(kursy, poprzednia, kodWal);
        if (dataKursu != bylo.dataKursu || kurs != bylo.kurs)
            return std::nullopt;
    }
    // Reached when the fields are empty or still hold the old proposal; the proposal follows the
    // new payment date.
    return rates::PropozycjaKursu::Zaplaty(kursy, nowa, kodWal);
}

QString Rozliczenie::Pytanie(const PolaRozliczenia &p)
{
    // A missing payment date raises no question; SprawdzPola reports it first.
    if (!p.dataZaplaty.isNull() && p.dataZaplaty < p.dokument.DataTrans())
        return QStringLiteral("Data zapłaty jest wcześniejsza od daty dokumentu! Kontynuować?");
    return QString();
}

QString Rozliczenie::PytanieOKurs(const PolaRozliczenia &p, rates::ZrodloKursow &kursy)
{
    // No question without a rate date, or when the entered rate equals the source's rate for that
    // day and currency.
    if (p.dataKursu.isNull() || kursy.KursWAL(p.dataKursu, kod(p)) == p.kurs)
        return QString();
    return rates::PropozycjaKursu::PytanieOKurs(kod(p), p.dataKursu);
}

QString Rozliczenie::SprawdzPola(const PolaRozliczenia &p)
{
    // The payment date is checked before the number, so a missing date is reported first.
    if (p.dataZaplaty.isNull())
        return QStringLiteral("Data zapłaty nie podana.");
    return SprawdzTekstKolumny(p.nrDokum, QStringLiteral("Numer dokumentu"), MaxNrDokum);
}

QString Rozliczenie::Sprawdz(const PolaRozliczenia &p, const Maksima &m)
{
    // The field checks repeat here, so Sprawdz is complete on its own.
    const QString pola = SprawdzPola(p);
    if (!pola.isEmpty())
        return pola;
    // The limit is quoted with its amount and the currency code, e.g. a maximum of 400 for a net
    // of 450.
    if (p.netto > m.netto)
        return QStringLiteral("Kwota netto nie może być większa niż ") + FormatWAL(m.netto) + QLatin1Char(' ') + kod(p)
            + QLatin1Char('.');
    if (p.vat > m.vat)
        return QStringLiteral("Kwota VAT nie może być większa niż ") + FormatWAL(m.vat) + QLatin1Char(' ') + kod(p)
            + QLatin1Char('.');
    // A rate published after the payment date is refused; with no rate date this check is skipped.
    if (!p.dataKursu.isNull() && p.dataZaplaty < p.dataKursu)
        return QStringLiteral("Data publikacji kursu nie może być późniejsza od daty zapłaty.");
    // A zero or negative rate is refused.
    if (p.kurs <= Currency())
        return QStringLiteral("Błędny kurs walutowy.");
    return QString();
}

bool Rozliczenie::Zatwierdz(const PolaRozliczenia &p, const Maksima &m, rates::ZrodloKursow &kursy,
                            MessageSink &komunikaty)
{
    // Field warnings come first so the date question is never asked about a missing date.
    const QString pola = SprawdzPola(p);
    if (!pola.isEmpty()) {
        komunikaty.Uwaga(pola);
        return false;
    }
    const QString pytanie = Pytanie(p);
    // Answering No stops the confirmation without any further message.
    if (!pytanie.isEmpty() && !komunikaty.Zgoda(pytanie))
        return false;
    const QString ostrzezenie = Sprawdz(p, m);
    if (!ostrzezenie.isEmpty()) {
        komunikaty.Uwaga(ostrzezenie);
        return false;
    }
    // The rate question comes last, after every warning has passed.
    const QString oKurs = PytanieOKurs(p, kursy);
    return oKurs.isEmpty() || komunikaty.Zgoda(oKurs);
}

QString Rozliczenie::sqlDopiszRozlicz(const PolaRozliczenia &p, int newRozliczId, int newWplataTransId)
{
    // The exchange difference is computed from the entered fields and written in the same
    // statement.
    const RoznicaKursowa r = PrzeliczRoznice(p);
    const auto rn = plusMinus(r.nettoPlus(), r.nettoMinus());
    const auto rv = plusMinus(r.vatPlus(), r.vatMinus());
    SqlKolumny l;
    l.dodaj(QStringLiteral("ROZLICZ_ID"), QString::number(newRozliczId));
    l.dodaj(QStringLiteral("FIRMA_ID"), QString::number(p.dokument.FirmaId()));
    l.dodaj(QStringLiteral("TRANS_ID"), QString::number(p.dokument.TransId()));
    l.dodaj(QStringLiteral("KOD_OPER"), sqlStr(KodOper[p.dokument.Operacja()]));
    l.dodaj(QStringLiteral("KOD_WAL"), sqlStr(kod(p)));
    l.dodaj(QStringLiteral("NR_DOKUM"), sqlStr(p.nrDokum));
    l.dodaj(QStringLiteral("DATA_ROZL"), sqlDate(p.dataZaplaty));
    // Zero amounts and a null rate date are left out of the insert rather than written as values.
    if (!p.netto.isZero())
        l.dodaj(QStringLiteral("NETTO_WAL"), sqlCurr(p.netto));
    if (!p.vat.isZero())
        l.dodaj(QStringLiteral("VAT_WAL"), sqlCurr(p.vat));
    if (!r.nettoPlnB().isZero())
        l.dodaj(QStringLiteral("NETTO_PLN"), sqlCurr(r.nettoPlnB()));
    if (!r.vatPlnB().isZero())
        l.dodaj(QStringLiteral("VAT_PLN"), sqlCurr(r.vatPlnB()));
    l.dodaj(QStringLiteral("NETTO_PLUS"), rn.first);
    l.dodaj(QStringLiteral("NETTO_MINUS"), rn.second);
    l.dodaj(QStringLiteral("VAT_PLUS"), rv.first);
    l.dodaj(QStringLiteral("VAT_MINUS"), rv.second);
    if (!p.dataKursu.isNull())
        l.dodaj(QStringLiteral("DATA_KURS"), sqlDate(p.dataKursu));
    l.dodaj(QStringLiteral("KURS"), sqlCurr(p.kurs));
    // A new row is always written with PRZEL 1 and ZAKS 'N', unposted.
    l.dodaj(QStringLiteral("PRZEL"), QStringLiteral("1"));
    l.dodaj(QStringLiteral("ZAKS"), sqlBool(QStringLiteral("N")));
    // The deposit's transaction id is written exactly as passed in.
    l.dodaj(QStringLiteral("Wplata_Trans_Id"), QString::number(newWplataTransId));
    return l.insert(QStringLiteral("ROZLICZ"));
}

QString Rozliczenie::sqlDopiszWplate(const PolaRozliczenia &p, int newWplataTransId)
{
    // The deposit is the gross amount, net plus VAT, in the currency and in PLN at the
    // settlement's rate, stored in the NETTO columns.
    const KwotyPLN k = Przelicz(p.netto, p.vat, p.kurs);
    SqlKolumny l;
    l.dodaj(QStringLiteral("TRANS_ID"), QString::number(newWplataTransId));
    l.dodaj(QStringLiteral("FIRMA_ID"), QString::number(p.dokument.FirmaId()));
    // The deposit row is a TRANS of kind toWplata with the settlement's number, payment date, rate
    // date and rate.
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
    // The difference is computed again from the corrected fields.
    const RoznicaKursowa r = PrzeliczRoznice(p);
    const auto rn = plusMinus(r.nettoPlus(), r.nettoMinus());
    const auto rv = plusMinus(r.vatPlus(), r.vatMinus());
    // Unlike the insert, zero amounts and a null rate date are written as NULL here; ZAKS and the
    // deposit link are not changed.
    return QStringLiteral("UPDATE Rozlicz SET NR_DOKUM = ") + sqlStr(p.nrDokum) + QLatin1Char(',')
        + QStringLiteral("NETTO_WAL = ") + sqlCurrLubNull(p.netto) + QLatin1Char(',')
        + QStringLiteral("VAT_WAL = ") + sqlCurrLubNull(p.vat) + QLatin1Char(',')
        + QStringLiteral("DATA_ROZL = ") + sqlDate(p.dataZaplaty) + QLatin1Char(',')
        + QStringLiteral("DATA_KURS = ") + sqlDateLubNull(p.dataKursu) + QLatin1Char(',')
        + QStringLiteral("KURS = ") + sqlCurr(p.kurs) + QLatin1Char(',')
        + QStringLiteral("PRZEL = 1,")
        + QStringLiteral("NETTO_PLN = ") + sqlCurrLubNull(r.nettoPlnB()) + QLatin1Char(',')
        + QStringLiteral("VAT_PLN = ") + sqlCurrLubNull(r.vatPlnB()) + QLatin1Char(',')
        + QStringLiteral("NETTO_PLUS=") + rn.first + QStringLiteral(",NETTO_MINUS=") + rn.second + QLatin1Char(',')
        + QStringLiteral("VAT_PLUS=") + rv.first + QStringLiteral(",VAT_MINUS=") + rv.second + QLatin1Char(' ')
        + QStringLiteral("WHERE ROZLICZ_ID = ") + QString::number(p.rozliczId);
}

QString Rozliczenie::sqlModyfWplate(const PolaRozliczenia &p)
{
    // The deposit row linked by wplataTransId gets the corrected gross amounts, number, dates and
    // rate.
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
