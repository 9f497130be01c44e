/*
 * Fills the program's database with demo records for the screenshots: two companies, two users,
 * rate tables for each weekday of the last 60 days, eleven documents under eight operation codes,
 * posted differences, one lot, account lots and settlements. dodaj runs the steps in a fixed
 * order. firmyIUzytkownicy stores the demo company's id in m_firma, and dokumenty writes that id
 * into every row. rozliczenia comes last because it reads back the documents that dokumenty has
 * just inserted. kursy returns early when WCZYTANE has a row, and dokumenty when TRANS has one.
 * kursNbp looks up the rates kursy wrote, so each document takes the rate of the latest demo table
 * before its date.
 */
#include "DemoData.h"

#include "app/logic/FirmyLogika.h"
#include "app/logic/Uzytkownicy.h"
#include "app/windows/DyferonProgram.h"
#include "app/windows/TOkna.h"
#include "core/Kwoty.h"
#include "core/SqlLiterals.h"
#include "core/Waluta.h"
#include "db/Tdm.h"
#include "settlements/PolaRozliczenia.h"
#include "settlements/ZapisRozliczenia.h"

using namespace core;
using namespace app;

namespace {

// The demo company is found by this exact name in several places: the existence check, the
// FIRMA_ID lookup and the login tour's locate, so changing it here alone breaks those lookups.
const QString Spolka = QStringLiteral("Przykładowa Spółka z o.o.");

// Turns a QDate into the SQL date literal that every insert in this file uses.
QString data(const QDate &d)
{
    return sqlDate(Date::fromQDate(d));
}

} // namespace

void DemoData::dodaj(const QDate &dzis)
{
    // Order matters: kursy must write its tables before dokumenty asks kursNbp for rates, and
    // firmyIUzytkownicy must set m_firma before dokumenty uses it.
    firmyIUzytkownicy();
    kursy(dzis);
    dokumenty(dzis);
}

void DemoData::firmyIUzytkownicy()
{
    db::Tdm &dm = m_program.dm();
    TOkna &okna = m_program.Okna();
    // Builds one flag per currency, LiczbaWalut long, with true only at the listed currencies'
    // indices. A currency listed twice simply sets its flag twice.
    auto waluty = [](std::initializer_list<TWaluta> list) {
        QList<bool> ticked(LiczbaWalut, false);
        for (TWaluta w : list)
            ticked[w] = true;
        return ticked;
    };
    // Each company is saved only when no company of that name exists, so a second run adds
    // nothing.
    okna.Kartoteka.Otworz_Firmy();
    if (!okna.Firmy.JestFirma(Spolka))
        okna.Firmy.Zapisz(0, Spolka, QStringLiteral("5261040828"), waluty({twEUR, twUSD, twGBP, twCHE}));
    if (!okna.Firmy.JestFirma(QStringLiteral("Żuraw i Wspólnicy s.c.")))
        okna.Firmy.Zapisz(0, QStringLiteral("Żuraw i Wspólnicy s.c."), QString(), waluty({twEUR, twCHE, twCZK}));
    // The id is read back by name rather than taken from Zapisz, so it is also found when the
    // company already existed. With no such row, asInt gives the id dokumenty then writes.
    m_firma = dm.readScalar({QStringLiteral("SELECT FIRMA_ID FROM FIRMY WHERE NAZWA = ") + sqlStr(Spolka)}).asInt();
    Uzytkownicy users(dm);
    users.OtworzOperator();
    // Each user is saved only when NowyOperatorOK accepts the name, and the same text is passed as
    // the password and its confirmation.
    for (const QString &name : {QStringLiteral("Anna Kowalska"), QStringLiteral("Jan Nowak")})
        if (users.NowyOperatorOK(name))
            users.Zapisz(-1, name, QStringLiteral("haslo-demo"), QStringLiteral("haslo-demo"));
    users.Zamknij();
}

// The tables of the working days of the last two months.
void DemoData::kursy(const QDate &dzis)
{
    db::Tdm &dm = m_program.dm();
    // Any row in WCZYTANE counts as "rates already loaded", so the whole step is skipped even if
    // KURSY is empty.
    if (!dm.readScalar({QStringLiteral("SELECT FIRST 1 PLIK_XML FROM WCZYTANE")}).isNull())
        return;
    QStringList instrukcje;
    int numer = 1;
    // Each rate row takes the next id from here. Sixty days hold at most 44 weekdays, so at most
    // 176 ids are used.
    int id = dm.NextIds(400);
    for (QDate d = dzis.addDays(-60); d < dzis; d = d.addDays(1)) {
        // Saturdays and Sundays (dayOfWeek 6 and 7) get no table, as on days without publication.
        if (d.dayOfWeek() > 5)
            continue;
        // numer is zero-padded to three digits, so the first table's file name is "a001z" followed
        // by the day as yyMMdd. The post-increment leaves numer one higher for the drift.
        const QString plik = QStringLiteral("a%1z%2").arg(numer++, 3, 10, QLatin1Char('0')).arg(d.toString(QStringLiteral("yyMMdd")));
        instrukcje.append(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES (%1, '%2')").arg(data(d), plik));
        // The drift grows with each table so that rates differ from day to day. On the first
        // weekday numer is already 2, so EUR becomes 4.2512 + 0.0022 = 4.2534.
        const double dryf = numer * 0.0011;
        const std::pair<const char *, double> kursy[] = {{"EUR", 4.2512}, {"USD", 3.9127}, {"GBP", 4.9803}, {"CHF", 4.4921}};
        for (const auto &[kod, kurs] : kursy)
            instrukcje.append(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (%1, %2, '%3', 1, %4)")
                                  .arg(id++)
                                  .arg(data(d), QLatin1String(kod))
                                  .arg(kurs + dryf, 0, 'f', 4));
    }
    // All the tables go in one call, after the loop has built every statement.
    dm.ExecuteSQLs(instrukcje);
}

QString DemoData::kursNbp(const char *wal, const QDate &d, QDate *dzien, const char *zapasowy)
{
    db::Tdm &dm = m_program.dm();
    // Strictly earlier publication day: a document dated on a table's day takes the table before
    // it.
    const Date dp = dm.readScalar({QStringLiteral("SELECT MAX(DATA_PUBL) FROM WCZYTANE WHERE DATA_PUBL < ") +
                                   sqlDate(Date::fromQDate(d))})
                        .asDate();
    // With no earlier table the rate stays zero, and the same zero test below chooses the
    // fallback.
    const Currency k = dp.isNull() ? Currency()
                                   : dm.readScalar({QStringLiteral("SELECT KURS FROM KURSY WHERE DATA = ") + sqlDate(dp) +
                                                    QStringLiteral(" AND KOD_WAL = '") + QLatin1String(wal) +
                                                    QLatin1Char('\'')})
                                         .asCurrency();
    *dzien = dp.isNull() || k.isZero() ? d.addDays(-1) : dp.toQDate();
    // The table rate is formatted to four decimals with any comma turned into a dot. This gives it
    // the same form as the fallback strings, which are parsed the same way by the callers.
    return k.isZero() ? QLatin1String(zapasowy) : FormatKwota(k, 4, false).replace(QLatin1Char(','), QLatin1Char('.'));
}

void DemoData::dokumenty(const QDate &dzis)
{
    db::Tdm &dm = m_program.dm();
    // A single existing document skips every insert below and the settlements too, so documents,
    // differences and lots are added all together or not at all.
    if (!dm.readScalar({QStringLiteral("SELECT FIRST 1 TRANS_ID FROM TRANS")}).isNull())
        return;
    // All demo dates are offsets from the first day of the current month. Negative offsets, such
    // as the loan's -40, fall in earlier months.
    const QDate poczatek(dzis.year(), dzis.month(), 1);
    const QString f = QString::number(m_firma);
    int id = dm.NextIds(100);
    QStringList s;
    // The rate of the table the document's date takes, unless the rate
    // given starts with "!" (a typing slip the rate check finds).
    auto trans = [&](const char *kod, const char *kontrahent, const char *nr, const char *wal, const char *netto,
                     const char *vat, const QDate &d, const char *kurs, const char *rozl) {
        const Currency n = TextNaCurr(QLatin1String(netto));
        const Currency v = TextNaCurr(QLatin1String(vat));
        QDate dzien;
        // dzien is always taken from the table lookup, even for a "!" rate. So a forced rate is
        // still paired with the table's day, which is what makes it a slip.
        const QString nbp = kursNbp(wal, d, &dzien, kurs[0] == '!' ? kurs + 1 : kurs);
        // Without "!" the stored rate is the table rate, or the given string when no table
        // precedes d. With "!" the given digits are used regardless of the table.
        const Currency k = TextNaCurr(kurs[0] == '!' ? QLatin1String(kurs + 1) : nbp);
        // The PLN amounts are computed from the same rate that is stored in KURS, so a row is
        // consistent with its own rate. rozl goes to NETTO_ROZL and VAT_ROZL is always 0.
        s.append(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, KONTRAHENT, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                                "VAT_WAL, DATA_TRANS, DATA_KURS, KURS, PRZEL, NETTO_PLN, VAT_PLN, NETTO_ROZL, VAT_ROZL, "
                                "ROZLICZONE, NIE_LICZ_ROZN) VALUES (%1, %2, '%3', '%4', '%5', '%6', %7, %8, %9, %10, %11, 1, "
                                "%12, %13, %14, 0, 'N', 'N')")
                     .arg(id++)
                     .arg(f, QLatin1String(kod), QString::fromUtf8(kontrahent), QString::fromUtf8(nr), QLatin1String(wal),
                          sqlCurr(n), sqlCurr(v), data(d))
                     .arg(data(dzien), sqlCurr(k), sqlCurr(KwotaPLN(n, k)), sqlCurr(KwotaPLN(v, k)),
                          QLatin1String(rozl)));
    };
    trans("S", "Hansa Logistik GmbH", "FV 118/2026", "EUR", "12450.00", "2863.50", poczatek.addDays(2), "4.2810", "0");
    trans("S", "Nordwind A/S", "FV 121/2026", "EUR", "3400.00", "0", poczatek.addDays(5), "4.2843", "0");
    // Its rozl equals its netto, 8900.
    trans("S", "Atlantic Trade Inc.", "FV 122/2026", "USD", "8900.00", "0", poczatek.addDays(6), "3.9412", "8900");
    trans("Z", "Bricks & Mortar Ltd", "FZ/2026/0457", "GBP", "2150.75", "494.67", poczatek.addDays(3), "4.9891", "0");
    trans("Z", "Żelazo Import Sp. z o.o.", "FZ 77/12", "EUR", "5600.00", "1288.00", poczatek.addDays(8), "4.2866", "2000");
    trans("P", "Bank Pekao S.A.", "PROW/12", "EUR", "25.00", "0", poczatek.addDays(1), "4.2801", "0");
    trans("O", "Bank Pekao S.A.", "ODS/12", "EUR", "3.41", "0", poczatek.addDays(1), "4.2801", "0");
    trans("+", "Bank Pekao S.A.", "WB 231", "USD", "5000.00", "0", poczatek.addDays(4), "3.9398", "0");
    // The only forced rate: 4.2877 is stored while DATA_KURS comes from the table lookup.
    trans("-", "Kasa", "KW 12/01", "EUR", "1200.00", "0", poczatek.addDays(9), "!4.2877", "0");
    trans("K", "Bank Śląski S.A.", "UK/2026/15", "CHF", "50000.00", "0", poczatek.addDays(-40), "4.4510", "0");
    trans("%", "Bank Śląski S.A.", "ODS-KR/11", "CHF", "187.50", "0", poczatek.addDays(7), "4.4963", "0");

    // Posted differences and lots of the month, as a posting run leaves them.
    const QString rr = QStringLiteral(
        "INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, "
        "DATA_TRANS_A, DATA_TRANS_B, DATA_KURS_A, DATA_KURS_B, KURS_A, KURS_B, NETTO_PLN_A, NETTO_PLN_B, VAT_PLN_A, VAT_PLN_B, "
        "NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS) VALUES (%1, %2, 1, '%3', '%4', '%5', '%6', %7, %8, %9, %10, %11, %12, "
        "%13, %14, %15, %16, %17, %18, %19, %20, %21, %22)");
    // The PLUS and MINUS columns of a difference: one of them NULL.
    auto roznica = [](Currency r) {
        // A zero difference counts as a gain, so it fills PLUS with 0 and leaves MINUS NULL. A
        // difference of -12.34 gives ("NULL", "12.34").
        return r >= Currency() ? std::pair<QString, QString>{sqlCurr(r), QStringLiteral("NULL")}
                               : std::pair<QString, QString>{QStringLiteral("NULL"), sqlCurr(-r)};
    };
    auto dopiszRR = [&](const char *kontrahent, const char *kod, const char *nr, const char *wal, const char *netto,
                        const char *vat, const QDate &a, const QDate &b, const char *kursA, const char *kursB) {
        const Currency n = TextNaCurr(QLatin1String(netto)), v = TextNaCurr(QLatin1String(vat));
        QDate dzienA, dzienB;
        const Currency ka = TextNaCurr(kursNbp(wal, a, &dzienA, kursA));
        const Currency kb = TextNaCurr(kursNbp(wal, b, &dzienB, kursB));
        // For a sale a rise in the rate is a gain, so the difference is later minus earlier. For a
        // purchase the sign is reversed.
        const bool sprzedaz = QLatin1String(kod) == QLatin1String("S");
        const Currency na = KwotaPLN(n, ka), nb = KwotaPLN(n, kb), va = KwotaPLN(v, ka), vb = KwotaPLN(v, kb);
        // With the fallback rates, Hansa's 6000 EUR gives 6000 × 4.2877 − 6000 × 4.2810 = 40.20 in
        // NETTO_PLUS. Żelazo's purchase of 2000 EUR gives 2000 × 4.2866 − 2000 × 4.2921 = −11.00,
        // which goes to NETTO_MINUS as 11.00.
        const auto rn = roznica(sprzedaz ? nb - na : na - nb);
        const auto rv = roznica(sprzedaz ? vb - va : va - vb);
        s.append(rr.arg(id++)
                     .arg(f, QString::fromUtf8(kontrahent), QLatin1String(kod), QString::fromUtf8(nr), QLatin1String(wal),
                          sqlCurr(n), sqlCurr(v), data(a))
                     .arg(data(b), data(dzienA), data(dzienB), sqlCurr(ka), sqlCurr(kb), sqlCurr(na),
                          sqlCurr(nb), sqlCurr(va), sqlCurr(vb))
                     .arg(rn.first, rn.second, rv.first, rv.second));
    };
    // The partial amounts here (6000 of 12450 netto) are the parts of each document that the
    // differences cover.
    dopiszRR("Hansa Logistik GmbH", "S", "FV 118/2026", "EUR", "6000.00", "1380.00", poczatek.addDays(2),
             poczatek.addDays(9), "4.2810", "4.2877");
    dopiszRR("Atlantic Trade Inc.", "S", "FV 122/2026", "USD", "8900.00", "0", poczatek.addDays(6), poczatek.addDays(10),
             "3.9412", "3.9190");
    dopiszRR("Żelazo Import Sp. z o.o.", "Z", "FZ 77/12", "EUR", "2000.00", "460.00", poczatek.addDays(8),
             poczatek.addDays(10), "4.2866", "4.2921");
    {
        // A withdrawal posted at the rate of the table before it.
        QDate dzienWyp;
        // The withdrawal's rate comes from the table before day 9 of the month, with 4.2877 used
        // only when no table precedes it.
        const Currency kursWyp = TextNaCurr(kursNbp("EUR", poczatek.addDays(9), &dzienWyp, "4.2877"));
        const Currency wpl = Currency::fromRaw(42512), kwota = Currency::fromUnits(1200);
        // Positive when the withdrawal rate is above the deposit rate. The sign test below chooses
        // ROZN_PLUS or ROZN_MINUS the same way roznica does.
        const Currency roznica = KwotaPLN(kwota, kursWyp) - KwotaPLN(kwota, wpl);
        s.append(QStringLiteral("INSERT INTO SP (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, PRZEL, KONTRAHENT, "
                                "NR_DOKUM_WPL, NR_DOKUM_WYP, KWOTA_WAL, DATA_WPL, DATA_WYP, DATA_KURS_WPL, DATA_KURS_WYP, KURS_WPL, "
                                "KURS_WYP, KWOTA_PLN_WPL, KWOTA_PLN_WYP, ROZN_PLUS, ROZN_MINUS) VALUES (%1, %2, 1, '-', 'EUR', 1, "
                                "'Kasa', 'WB 198', 'KW 12/01', 1200, %3, %4, %5, %6, 4.2512, %7, %8, %9, %10, %11)")
                     .arg(id++)
                     .arg(f, data(poczatek.addDays(-20)), data(poczatek.addDays(9)), data(poczatek.addDays(-21)),
                          data(dzienWyp), sqlCurr(kursWyp), sqlCurr(KwotaPLN(kwota, wpl)), sqlCurr(KwotaPLN(kwota, kursWyp)))
                     .arg(roznica >= Currency() ? sqlCurr(roznica) : QStringLiteral("NULL"),
                          roznica >= Currency() ? QStringLiteral("NULL") : sqlCurr(-roznica)));
    }
    // Each account lot has its rate day one day before its transaction day, and DOST_WAL is at
    // most KWOTA_WAL in every row.
    const QString konto = QStringLiteral("INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, DATA_KURS, KWOTA_WAL, PRZEL, "
                                         "KURS, DOST_WAL) VALUES (%1, %2, %3, '%4', %5, %6, 1, %7, %8)");
    s.append(konto.arg(id++).arg(f, data(poczatek.addDays(-20)), QStringLiteral("EUR"), data(poczatek.addDays(-21)),
                                 QStringLiteral("10000"), QStringLiteral("4.2512"), QStringLiteral("8800")));
    s.append(konto.arg(id++).arg(f, data(poczatek.addDays(-12)), QStringLiteral("EUR"), data(poczatek.addDays(-13)),
                                 QStringLiteral("2500"), QStringLiteral("4.2655"), QStringLiteral("2500")));
    s.append(konto.arg(id++).arg(f, data(poczatek.addDays(-15)), QStringLiteral("USD"), data(poczatek.addDays(-16)),
                                 QStringLiteral("7300"), QStringLiteral("3.9302"), QStringLiteral("7300")));
    s.append(konto.arg(id++).arg(f, data(poczatek.addDays(-30)), QStringLiteral("CHF"), data(poczatek.addDays(-31)),
                                 QStringLiteral("8000"), QStringLiteral("4.4380"), QStringLiteral("6000")));
    // All statements of this step run in one call, and only after that can rozliczenia read the
    // documents back.
    dm.ExecuteSQLs(s);
    rozliczenia(dzis);
}

// Unposted payments of the first sale and a repayment of the loan, saved as
// the settlement dialogs save them.
void DemoData::rozliczenia(const QDate &dzis)
{
    db::Tdm &dm = m_program.dm();
    TOkna &okna = m_program.Okna();
    const QDate poczatek(dzis.year(), dzis.month(), 1);
    // Loads the earliest document with the given operation code, so "S" is the sale on day 3 of
    // the month and "K" is the loan.
    auto dokument = [&](const char *kod) {
        core::TTransakcja t;
        t.Wczytaj(dm.readScalar({QStringLiteral("SELECT FIRST 1 TRANS_ID FROM TRANS WHERE KOD_OPER = '%1' ORDER BY DATA_TRANS")
                                     .arg(QLatin1String(kod))})
                      .asInt(),
                  okna.Sumy);
        return t;
    };
    settlements::PolaRozliczenia p;
    QDate dzien;
    // The same PolaRozliczenia is reused for the second payment below, which changes only the
    // fields it sets. The document, and any field set here and not reset, carry over.
    p.dokument = dokument("S");
    p.nrDokum = QStringLiteral("WB 240");
    p.dataZaplaty = Date::fromQDate(poczatek.addDays(9));
    // The payment's rate and rate day come from the table before day 10 of the month, the same
    // lookup the documents use.
    p.kurs = TextNaCurr(kursNbp("EUR", poczatek.addDays(9), &dzien, "4.2877"));
    p.dataKursu = Date::fromQDate(dzien);
    p.netto = Currency::fromUnits(3000);
    p.vat = Currency::fromUnits(690);
    p.wplata = true;
    settlements::ZapisRozliczenia::Zapisz(dm, p);
    // A slip the rate check finds: the payment's own day as the rate day.
    p.nrDokum = QStringLiteral("WB 244");
    p.dataZaplaty = Date::fromQDate(poczatek.addDays(10));
    p.kurs = TextNaCurr(kursNbp("EUR", poczatek.addDays(10), &dzien, "4.2921"));
    // Unlike the first payment, the rate day is the payment day itself rather than the table's
    // day, which is the slip named above.
    p.dataKursu = p.dataZaplaty;
    p.netto = Currency::fromUnits(3000);
    p.vat = Currency::fromUnits(690);
    p.wplata = false;
    settlements::ZapisRozliczenia::Zapisz(dm, p);

    // The second sale paid in full: its list takes no new settlement.
    settlements::PolaRozliczenia c;
    // Loaded by number rather than by code, because dokument("S") would return the earliest sale.
    c.dokument.Wczytaj(dm.readScalar({QStringLiteral("SELECT TRANS_ID FROM TRANS WHERE NR_DOKUM = 'FV 121/2026'")}).asInt(),
                       okna.Sumy);
    c.nrDokum = QStringLiteral("WB 246");
    c.dataZaplaty = Date::fromQDate(poczatek.addDays(11));
    c.dataKursu = Date::fromQDate(poczatek.addDays(10));
    // Netto is the document's whole foreign netto, which is what makes it paid in full.
    c.netto = c.dokument.NettoWAL();
    c.kurs = Currency::fromRaw(42930);
    settlements::ZapisRozliczenia::Zapisz(dm, c);

    settlements::PolaRozliczenia s;
    s.dokument = dokument("K");
    s.nrDokum = QStringLiteral("SP/2026/11");
    s.dataZaplaty = Date::fromQDate(poczatek.addDays(4));
    s.netto = Currency::fromUnits(5000);
    // Another slip: 4,9987 typed for about 4,49.
    s.kurs = Currency::fromRaw(49987);
    // The loan's settlement list is opened on okna.Rozliczenia first, because that same object is
    // passed to ZapiszSplate.
    okna.Rozliczenia.Otworz_qRozlicz(s.dokument.TransId());
    settlements::ZapisRozliczenia::ZapiszSplate(dm, okna.Rozliczenia, s);
}
