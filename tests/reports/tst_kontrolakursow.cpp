/*
 * Checks KontrolaKursow, which compares one company's rows for a month against stored NBP table
 * rates, and the report and command-line tool built on it. initTestCase loads EUR and GBP rates
 * once into a shared FirmaTestowa database. sprawdz then adds a new company for each case, enters
 * its rows and runs the check for April 2024, so no case sees another's rows. zapis turns findings
 * into short strings, which are compared with strings that oczekiwane and brak build from the same
 * formula nbp, so expected rates never need writing out. The last cases render the findings as a
 * paged report and run the admin executable's check-rates command on the same database file.
 */
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "db/DbSession.h"
#include "rates/KalendarzNbp.h"
#include "reports/FormatyRaportu.h"
#include "reports/KontrolaKursow.h"
#include "reports/RaportKontroliKursow.h"
#include "support/FirmaTestowa.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace core;
using namespace reports;

namespace {

Date d(const QString &iso)
{
    // Parses an ISO date such as "2024-04-16"; the helpers below pass only literal, well-formed
    // dates.
    return Date::fromQDate(QDate::fromString(iso, Qt::ISODate));
}

// The table rate of EUR and GBP on a day of the fixture: a multiple of
// 0.0020, so that 5 % of it is a whole number of ten-thousandths.
Currency nbp(Date dzien)
{
    // Returns raw ten-thousandths: if days() % 300 were 5, this gives 40100, that is 4.0100.
    return Currency::fromRaw(40000 + 20 * (dzien.days() % 300));
}

QString liczba(Currency k)
{
    // Writes raw ten-thousandths with a dot and four fraction digits: raw 40120 gives "4.0120" and
    // raw 41000 gives "4.1000". This matches both the SQL literals and the fixture's lines.
    const qint64 r = k.raw();
    return QStringLiteral("%1.%2").arg(r / 10000).arg(r % 10000, 4, 10, QLatin1Char('0'));
}

// The rate of the day as an SQL number, moved by `plus` ten-thousandths or
// multiplied by licznik / 20.
QString k(const char *iso, int plus = 0)
{
    // Example: k("2024-04-10", 1) is the 10 April rate plus 0.0001, the rate that is off by one
    // ten-thousandth.
    return liczba(Currency::fromRaw(nbp(d(QLatin1String(iso))).raw() + plus));
}
QString kRazy(const char *iso, int licznik)
{
    // Every nbp rate is a multiple of 20 raw, so raw * licznik / 20 is exact. licznik 21 gives 105
    // %, 19 gives 95 % and 40 doubles the rate; raw 40000 with 21 gives 42000, "4.2000".
    return liczba(Currency::fromRaw(nbp(d(QLatin1String(iso))).raw() * licznik / 20));
}

// A finding as the table writes it: number, document, the NBP day and rate,
// "*" for a posted row.
QString oczekiwane(int nr, const char *dokument, const char *dzien = nullptr, bool zaksiegowana = false)
{
    const QString z = zaksiegowana ? QStringLiteral(" *") : QString();
    // Without a day, both NBP fields are "-", the form zapis gives a finding whose day is null and
    // whose rate is zero.
    if (!dzien)
        return QStringLiteral("%1 %2 - -").arg(nr).arg(QString::fromUtf8(dokument)) + z;
    return QStringLiteral("%1 %2 %3 %4").arg(nr).arg(QString::fromUtf8(dokument), QLatin1String(dzien), k(dzien)) + z;
}
QString brak(const char *dokument, const char *dzien)
{
    // Kind 5 keeps the day but has no rate, because no table for that day is stored.
    return QStringLiteral("5 %1 %2 -").arg(QString::fromUtf8(dokument), QLatin1String(dzien));
}

QStringList zapis(const std::vector<KontrolaKursow::Uchybienie> &u)
{
    QStringList out;
    // Uses the same layout as oczekiwane: the kind as its integer value, the document text from
    // KontrolaKursow::Dokument, then the day and the rate, or "-" where the finding has none.
    for (const auto &x : u)
        out.append(QStringLiteral("%1 %2 %3 %4")
                       .arg(static_cast<int>(x.blad))
                       .arg(KontrolaKursow::Dokument(x.pozycja),
                            x.dzienNbp.isNull() ? QStringLiteral("-") : x.dzienNbp.toQDate().toString(Qt::ISODate),
                            x.kursNbp.isZero() ? QStringLiteral("-") : liczba(x.kursNbp)) +
                   (x.pozycja.zaksiegowana ? QStringLiteral(" *") : QString()));
    return out;
}

} // namespace

// The month's rate check: every kind of finding, free days, posted rows.
class TestKontrolaKursow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void findings_data();
    void findings();
    void onlyTheCompanysMonth();
    void wordsOfTheFindings();
    void printout();
    void command();

private:
    KontrolaKursow::Wynik sprawdz(const QStringList &linie);

    // Created once by initTestCase and shared by every case; the cases add companies to it and
    // never replace it.
    std::unique_ptr<FirmaTestowa> m_f;
    // Counter that gives each company from sprawdz a distinct name: Firma 1, Firma 2, ...
    int m_firmy = 0;
};

// Tables of EUR and GBP on the working days of March and April 2024, but
// none on Tuesday 16 April (not downloaded); none on Easter Monday, 1 April.
void TestKontrolaKursow::initTestCase()
{
    m_f = std::make_unique<FirmaTestowa>();
    QStringList s;
    // Rate ids start at 500000 and rise by one per row, two rows per day.
    int id = 500000;
    for (Date dzien = d(QStringLiteral("2024-03-01")); dzien <= d(QStringLiteral("2024-04-30")); ++dzien) {
        // KalendarzNbp::DzienRoboczy drops weekends and holidays. The explicit date check is what
        // leaves out 16 April, even though it is a working day.
        if (!rates::KalendarzNbp::DzienRoboczy(dzien) || dzien == d(QStringLiteral("2024-04-16")))
            continue;
        const QString data = dzien.toQDate().toString(Qt::ISODate);
        // Each stored day also gets a WCZYTANE row whose file name is 'a' followed by yyMMdd, e.g.
        // a240402 for 2 April.
        s.append(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('%1', 'a%2')")
                     .arg(data, dzien.toQDate().toString(QStringLiteral("yyMMdd"))));
        // Both currencies share one rate per day with multiplier 1, so a USD row finds no rate at
        // all.
        for (const char *kod : {"EUR", "GBP"})
            s.append(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (%1, '%2', '%3', 1, %4)")
                         .arg(id++)
                         .arg(data, QLatin1String(kod), liczba(nbp(dzien))));
    }
    // All statements go to the database in a single ExecuteSQLs call.
    m_f->s().sesja().ExecuteSQLs(s);
}

void TestKontrolaKursow::cleanupTestCase()
{
    m_f.reset();
}

// The lines in a company of their own (FirmaTestowa's lines; "SQL:" lines
// run as written with %F the company and {NR} the id of a document), checked
// for April 2024.
KontrolaKursow::Wynik TestKontrolaKursow::sprawdz(const QStringList &linie)
{
    // A fresh company for each call, so the check sees only this case's lines even though earlier
    // companies stay in the database.
    const int firma = m_f->s().addCompany(QStringLiteral("Firma %1").arg(++m_firmy));
    for (const QString &l : linie) {
        if (!l.startsWith(QLatin1String("SQL:"))) {
            // Ordinary lines go one at a time to FirmaTestowa::wpisz for this company.
            m_f->wpisz({l}, firma);
            continue;
        }
        // mid(4) strips the "SQL:" prefix before %F is replaced.
        QString sql = l.mid(4).replace(QStringLiteral("%F"), QString::number(firma));
        static const QRegularExpression nr(QStringLiteral("\\{([^}]+)\\}"));
        // Each pass matches again from the start and replaces every copy of the first placeholder,
        // e.g. {FV1} with the id FirmaTestowa reports for FV1. The loop ends when no placeholder
        // is left.
        for (QRegularExpressionMatch m = nr.match(sql); m.hasMatch(); m = nr.match(sql))
            sql.replace(m.captured(0), QString::number(m_f->id(m.captured(1))));
        m_f->s().exec(sql);
    }
    // The month is always April 2024; the stored rates cover that month and the days just before
    // it.
    return KontrolaKursow::Sprawdz(m_f->s().sesja(), firma, 2024, 4);
}

void TestKontrolaKursow::findings_data()
{
    QTest::addColumn<QStringList>("linie");
    QTest::addColumn<QStringList>("wynik");
    // A sale dated 2 April with the 29 March rate day and that day's rate; it is correct, and
    // settlement rows refer to it.
    const QString faktura = QStringLiteral("S FV1 100 0 2024-04-02 %1 2024-03-29").arg(k("2024-03-29"));

    // In each line the date after the rate is the rate day. A correct row names the last working
    // day before the document date and uses that day's exact rate.
    QTest::newRow("the right rate") << QStringList{QStringLiteral("S FV1 100 23 2024-04-03 %1 2024-04-02").arg(k("2024-04-02"))}
                                    << QStringList();
    // 2 April needs 29 March, because 30–31 March are a weekend and 1 April is Easter Monday,
    // which has no table.
    QTest::newRow("over Easter Monday and a weekend") << QStringList{faktura} << QStringList();
    // A row dated on the holiday itself also takes the last table before it.
    QTest::newRow("dated on the holiday") << QStringList{QStringLiteral("P PR1 10 2024-04-01 %1 2024-03-29").arg(k("2024-03-29"))}
                                          << QStringList();
    QTest::newRow("Monday takes Friday") << QStringList{QStringLiteral("+ WB1 10 2024-04-08 %1 2024-04-05").arg(k("2024-04-05"))}
                                         << QStringList();
    // A "-" rate day gives kind 1, reported with the day that should have been used: the day
    // before 10 April.
    QTest::newRow("1 no rate day") << QStringList{QStringLiteral("Z FZ1 100 23 2024-04-10 %1 -").arg(k("2024-04-09"))}
                                   << QStringList{oczekiwane(1, "FZ1", "2024-04-09")};
    // Kind 2 reports the expected day, 9 April, not the older day the row used.
    QTest::newRow("2 an older table") << QStringList{QStringLiteral("S FV1 100 0 2024-04-10 %1 2024-04-08").arg(k("2024-04-08"))}
                                      << QStringList{oczekiwane(2, "FV1", "2024-04-09")};
    // 7 April is a Sunday with no table. Kind 2 names 5 April, the last table before 8 April, even
    // though the rate given is 5 April's.
    QTest::newRow("2 a Sunday") << QStringList{QStringLiteral("- KW1 10 2024-04-08 %1 2024-04-07").arg(k("2024-04-05"))}
                                << QStringList{oczekiwane(2, "KW1", "2024-04-05")};
    // Right day, but the rate is one ten-thousandth high: kind 3 shows the row's stated day and
    // that day's table rate.
    QTest::newRow("3 off by 0.0001") << QStringList{QStringLiteral("O OD1 1 2024-04-11 %1 2024-04-10").arg(k("2024-04-10", 1))}
                                     << QStringList{oczekiwane(3, "OD1", "2024-04-10")};
    // Both faults at once give two findings: kind 2 with the expected 10 April, and kind 3
    // comparing 4.1234 with the 9 April table the row names.
    QTest::newRow("2 and 3") << QStringList{QStringLiteral("S FV1 100 0 2024-04-11 4.1234 2024-04-09")}
                             << QStringList{oczekiwane(2, "FV1", "2024-04-10"), oczekiwane(3, "FV1", "2024-04-09")};
    // A settlement whose rate day (12 April) falls after its own date (11 April) is kind 4. It is
    // shown as WB1 followed by FV1 in brackets.
    QTest::newRow("4 a payment's rate day after it")
        << QStringList{faktura, QStringLiteral("R FV1 WB1 100 0 2024-04-11 %1 2024-04-12").arg(k("2024-04-12"))}
        << QStringList{oczekiwane(4, "WB1 (FV1)", "2024-04-10")};
    // Using the table of the payment's own day is still kind 2, because a settlement on 12 April
    // needs 11 April.
    QTest::newRow("2 a payment's own day")
        << QStringList{faktura, QStringLiteral("R FV1 WB1 100 0 2024-04-12 %1 2024-04-12").arg(k("2024-04-12"))}
        << QStringList{oczekiwane(2, "WB1 (FV1)", "2024-04-11")};
    QTest::newRow("5 not 2: a working day without its table")
        << QStringList{QStringLiteral("% OK1 5 2024-04-17 %1 2024-04-15").arg(k("2024-04-15"))}
        << QStringList{brak("OK1", "2024-04-16")};
    QTest::newRow("5 the missing day as the rate day")
        << QStringList{QStringLiteral("% OK1 5 2024-04-17 4.3000 2024-04-16")} << QStringList{brak("OK1", "2024-04-16")};
    // The absent 16 April matters only when it is the day needed; a row dated that day needs 15
    // April and passes.
    QTest::newRow("dated on the missing day")
        << QStringList{QStringLiteral("S FV1 100 0 2024-04-16 %1 2024-04-15").arg(k("2024-04-15"))} << QStringList();
    // A currency absent from the stored tables also gives kind 5 for its rate day.
    QTest::newRow("5 a currency the table lacks")
        << QStringList{QStringLiteral("S:USD FV1 100 0 2024-04-10 3.9000 2024-04-09")} << QStringList{brak("FV1", "2024-04-09")};
    // Loan rows have no rate day and are compared with the rate of the previous working day.
    // Exactly 105 % of the 4 April rate passes, so the bound is inclusive.
    QTest::newRow("a loan 5 % over") << QStringList{QStringLiteral("K UK1 1000 0 2024-04-05 %1 -").arg(kRazy("2024-04-04", 21))}
                                     << QStringList();
    QTest::newRow("6 a loan more than 5 % over")
        << QStringList{QStringLiteral("K UK1 1000 0 2024-04-05 %1 -").arg(liczba(TextNaCurr(kRazy("2024-04-04", 21)) +
                                                                                   Currency::fromRaw(1)))}
        << QStringList{oczekiwane(6, "UK1", "2024-04-04")};
    QTest::newRow("6 a loan more than 5 % under")
        << QStringList{QStringLiteral("K UK1 1000 0 2024-04-05 %1 -").arg(liczba(TextNaCurr(kRazy("2024-04-04", 19)) -
                                                                                   Currency::fromRaw(1)))}
        << QStringList{oczekiwane(6, "UK1", "2024-04-04")};
    QTest::newRow("6 a repayment")
        << QStringList{QStringLiteral("K UK1 1000 0 2024-03-05 %1 -").arg(k("2024-03-04")),
                       QStringLiteral("R UK1 SP1 100 0 2024-04-12 %1 -").arg(kRazy("2024-04-11", 40))}
        << QStringList{oczekiwane(6, "SP1 (UK1)", "2024-04-11")};
    QTest::newRow("rows of other months")
        << QStringList{QStringLiteral("S FV1 100 0 2024-03-28 4.1000 2024-03-20"),
                       QStringLiteral("R FV1 WB1 100 0 2024-05-06 4.1000 2024-05-06")}
        << QStringList();
    QTest::newRow("a posted settlement of an open document")
        << QStringList{faktura, QStringLiteral("R FV1 WB1 50 0 2024-04-12 %1 2024-04-12 T").arg(k("2024-04-12"))}
        << QStringList{oczekiwane(2, "WB1 (FV1)", "2024-04-11", true)};
    // A sale posted and removed: its document side once, each settlement.
    const QString rr = QStringLiteral(
        "SQL:INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
        "DATA_TRANS_A, DATA_KURS_A, KURS_A, DATA_TRANS_B, DATA_KURS_B, KURS_B) VALUES (%1, %F, %2, 'Hansa', 'S', '%3', "
        "'EUR', 10, '2024-04-03', '2024-04-02', %4, '%5', '%6', %7)");
    QTest::newRow("posted and removed: RR")
        << QStringList{rr.arg(900001).arg(990001).arg(QStringLiteral("FV9"), QStringLiteral("4.1000"),
                                                                QStringLiteral("2024-04-12"), QStringLiteral("2024-04-11"),
                                                                k("2024-04-11")),
                       rr.arg(900002).arg(990001).arg(QStringLiteral("FV9"), QStringLiteral("4.1000"),
                                                                QStringLiteral("2024-04-15"), QStringLiteral("2024-04-11"),
                                                                k("2024-04-11")),
                       rr.arg(900003).arg(990001).arg(QStringLiteral("FV9"), QStringLiteral("4.1000"),
                                                                QStringLiteral("2024-05-06"), QStringLiteral("2024-05-02"),
                                                                QStringLiteral("4.1"))}
        << QStringList{oczekiwane(3, "FV9", "2024-04-02", true), oczekiwane(2, "(FV9)", "2024-04-12", true)};
    QTest::newRow("RR of a document still entered is not read")
        << QStringList{faktura, rr.arg(900004).arg(QStringLiteral("{FV1}")).arg(QStringLiteral("FV1"), QStringLiteral("4.1000"),
                                                                                 QStringLiteral("2024-04-12"),
                                                                                 QStringLiteral("2024-04-01"),
                                                                                 QStringLiteral("4.1"))}
        << QStringList();
    // A withdrawal posted and removed, which took two lots.
    const QString sp = QStringLiteral(
        "SQL:INSERT INTO SP (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, PRZEL, KONTRAHENT, NR_DOKUM_WPL, KWOTA_WAL, "
        "DATA_WPL, DATA_WYP, DATA_KURS_WYP, KURS_WPL, KURS_WYP, KWOTA_PLN_WPL, KWOTA_PLN_WYP) VALUES (%1, %F, 990002, '-', "
        "'EUR', 1, 'Kasa', 'KW9', 5, '2024-03-01', '2024-04-10', '2024-04-01', 4, %2, 20, 21)");
    QTest::newRow("posted and removed: SP")
        << QStringList{sp.arg(900005).arg(k("2024-03-29")), sp.arg(900006).arg(k("2024-03-29"))}
        << QStringList{oczekiwane(2, "KW9", "2024-04-09", true)};
}

void TestKontrolaKursow::findings()
{
    QFETCH(QStringList, linie);
    QFETCH(QStringList, wynik);
    const KontrolaKursow::Wynik w = sprawdz(linie);
    // Compared as ordered lists, so the order of findings matters as well as their content.
    QCOMPARE(zapis(w.uchybienia), wynik);
}

void TestKontrolaKursow::onlyTheCompanysMonth()
{
    // Wrong rows of the other companies' April are not this one's.
    const KontrolaKursow::Wynik w =
        sprawdz({QStringLiteral("S FV2 100 0 2024-04-22 %1 2024-04-19").arg(k("2024-04-19")),
                 QStringLiteral("Z FZ2 100 0 2024-04-05 4.0002 2024-04-04"),
                 QStringLiteral("S FV3 100 0 2024-04-04 4.0004 2024-04-03")});
    // sprawdzone counts only this company's three rows.
    QCOMPARE(w.sprawdzone, 3);
    // Ordered by date.
    QCOMPARE(zapis(w.uchybienia), (QStringList{oczekiwane(3, "FV3", "2024-04-03"), oczekiwane(3, "FZ2", "2024-04-04")}));
}

void TestKontrolaKursow::wordsOfTheFindings()
{
    // Each line is built to raise a known finding. opisy pairs the row's label from Rodzaj with
    // the finding's text, in the check's date order.
    const KontrolaKursow::Wynik w = sprawdz(
        {QStringLiteral("S FV1 100 0 2024-04-02 %1 2024-03-29 Hansa Logistik").arg(k("2024-03-29")),
         QStringLiteral("R FV1 WB1 100 0 2024-04-11 4.1000 2024-04-12"),
         QStringLiteral("Z FZ1 100 0 2024-04-11 4.1000 -"),
         QStringLiteral("% OK1 5 2024-04-19 %1 2024-04-12").arg(k("2024-04-12")),
         QStringLiteral("% OK2 5 2024-04-17 %1 2024-04-15").arg(k("2024-04-15")),
         QStringLiteral("S:USD FV2 100 0 2024-04-10 3.9000 2024-04-09"),
         QStringLiteral("K UK1 1000 0 2024-04-05 9.0000 -")});
    QStringList opisy;
    for (const auto &u : w.uchybienia)
        opisy.append(KontrolaKursow::Rodzaj(u.pozycja) + QStringLiteral(": ") + u.opis);
    QCOMPARE(opisy, (QStringList{
                        QStringLiteral("Kredyt: Kurs różni się o ponad 5% od kursu NBP z dnia poprzedniego (pomyłka?)"),
                        QStringLiteral("Sprzedaż: Brak kursu USD w tabeli NBP z dnia 09-04-2024"),
                        QStringLiteral("Zakupy: Brak daty kursu"),
                        QStringLiteral("Rozliczenie sprzedaży: Kurs inny niż w tabeli NBP z dnia kursu"),
                        QStringLiteral("Rozliczenie sprzedaży: Data kursu późniejsza niż data zapłaty"),
                        QStringLiteral("Odsetki od kredytu: Brak tabeli NBP z dnia 16-04-2024 (kursy nie zostały pobrane)"),
                        QStringLiteral("Odsetki od kredytu: Kurs nie z ostatniej tabeli NBP przed datą dokumentu"),
                    }));
    // uchybienia[3] is the kind-3 finding on WB1. Linia joins these fields with " | ": company,
    // kind, document, the counterparty from FV1's line, date, the row's rate and day, the NBP rate
    // of the stated day, and the numbered description. Decimals are written with a comma.
    QCOMPARE(KontrolaKursow::Linia(QStringLiteral("Firma"), w.uchybienia[3]),
             QStringLiteral("Firma | Rozliczenie sprzedaży | WB1 (FV1) | Hansa Logistik | 11-04-2024 | EUR 4,1000 z 12-04-2024 | "
                            "NBP %1 z 12-04-2024 | 3: Kurs inny niż w tabeli NBP z dnia kursu")
                 .arg(QString(k("2024-04-12")).replace(QLatin1Char('.'), QLatin1Char(','))));
}

void TestKontrolaKursow::printout()
{
    QStringList linie;
    for (int i = 0; i < 30; ++i)
        linie.append(QStringLiteral("S FV%1 100 0 2024-04-%2 4.1000 2024-04-05").arg(i).arg(10 + i % 10));
    const KontrolaKursow::Wynik w = sprawdz(linie);
    // This count of rows is enough to fill at least two pages.
    QCOMPARE(w.uchybienia.size(), size_t(60));
    const QDateTime chwila(QDate(2024, 5, 2), QTime(8, 0));
    const DokumentRaportu d = RaportKontroliKursow::Raport(w, QStringLiteral("Dąb i Syn"), chwila);
    // The file name is the company name, then _kontrola-kursow_, then the checked month.
    QCOMPARE(FormatyRaportu::plikPdf(d), QStringLiteral("Dąb i Syn_kontrola-kursow_2024-04.pdf"));
    QVERIFY(d.strony.size() >= 2);
    // Collects only the text elements of one page and skips every other element kind.
    auto teksty = [&d](size_t strona) {
        QStringList t;
        for (const ElementStrony &e : d.strony[strona].elementy)
            if (e.rodzaj == ElementStrony::Rodzaj::Tekst)
                t.append(e.tekst);
        return t;
    };
    const QStringList pierwsza = teksty(0), ostatnia = teksty(d.strony.size() - 1);
    QVERIFY(pierwsza.contains(QStringLiteral("Dąb i Syn")));
    QVERIFY(pierwsza.contains(QStringLiteral("Kontrola kursów NBP w m-cu: 04/2024")));
    QVERIFY(pierwsza.contains(QStringLiteral("Kurs nie z ostatniej tabeli NBP przed datą dokumentu")));
    // The document number and the counterparty label share one cell, joined by a newline.
    QVERIFY(pierwsza.contains(QStringLiteral("FV0\nKontrahent")));
    QVERIFY(pierwsza.contains(QStringLiteral("Strona 1 z %1").arg(d.strony.size())));
    // The column header on every page; the count and the numbers' meaning at the end.
    QVERIFY(ostatnia.contains(QStringLiteral("Nieprawidłowość")));
    QVERIFY(ostatnia.contains(QStringLiteral("Sprawdzono pozycji: 30. Nieprawidłowości: 60.")));
    QVERIFY(ostatnia.contains(QStringLiteral("5 – brak tabeli NBP z potrzebnego dnia roboczego (kursy nie zostały pobrane)")));

    // A new company with no rows gives a one-page report stating that nothing was found.
    const DokumentRaportu pusty = RaportKontroliKursow::Raport(sprawdz({}), QStringLiteral("Firma"), chwila);
    QCOMPARE(pusty.strony.size(), size_t(1));
    bool nic = false;
    for (const ElementStrony &e : pusty.strony[0].elementy)
        nic = nic || e.tekst == QStringLiteral("Nie znaleziono nieprawidłowości.");
    QVERIFY(nic);
}

void TestKontrolaKursow::command()
{
    // Both companies go into the shared database, which the ini file below points the tool at.
    const int dab = m_f->s().addCompany(QStringLiteral("Dąb i Syn"));
    // Dąb i Syn gets one wrong row, using the 8 April rate day for 10 April; Czysta's row uses 9
    // April and is correct.
    m_f->wpisz({QStringLiteral("S FV1 100 0 2024-04-10 %1 2024-04-08 Hansa").arg(k("2024-04-08"))}, dab);
    const int czysta = m_f->s().addCompany(QStringLiteral("Czysta"));
    m_f->wpisz({QStringLiteral("S FV1 100 0 2024-04-10 %1 2024-04-09").arg(k("2024-04-09"))}, czysta);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Dyferon.ini"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The ini holds only the [Baza] section with the database file; the tool is given it through
    // --config.
    f.write(QStringLiteral("[Baza]\nPlik=%1\n").arg(m_f->s().database().name()).toUtf8());
    f.close();
    // Returns -1 if the tool has not finished within 60 s, otherwise its exit code. When wyjscie
    // is given, stdout followed by stderr is copied into it.
    auto uruchom = [&](const QStringList &argumenty, QString *wyjscie = nullptr) {
        QProcess p;
        p.start(QStringLiteral(DYFERON_ADMIN_PATH), QStringList{"check-rates", "--config", ini} + argumenty);
        if (!p.waitForFinished(60000))
            return -1;
        if (wyjscie)
            *wyjscie = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    };
    QString out;
    // A company with no findings: exit code 0 and a one-line summary.
    QCOMPARE(uruchom({"--company", "Czysta", "--month", "2024-04"}, &out), 0);
    QVERIFY2(out.contains(QStringLiteral("Firma Czysta: sprawdzono pozycji 1, nieprawidłowości 0")), qPrintable(out));

    const QString pdfy = dir.filePath(QStringLiteral("pdf"));
    // The company may be named by its id. With one finding the tool exits with 4, prints the
    // finding in Linia's layout and writes the PDF into the --out directory.
    QVERIFY2(uruchom({"--company", QString::number(dab), "--month", "2024-04", "--out", pdfy}, &out) == 4, qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Dąb i Syn | Sprzedaż | FV1 | Hansa | 10-04-2024 | EUR %1 z 08-04-2024 | NBP %2 z "
                                         "09-04-2024 | 2: Kurs nie z ostatniej tabeli NBP przed datą dokumentu")
                                  .arg(QString(k("2024-04-08")).replace(QLatin1Char('.'), QLatin1Char(',')),
                                       QString(k("2024-04-09")).replace(QLatin1Char('.'), QLatin1Char(',')))),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Nieprawidłowości razem: 1")), qPrintable(out));
    const QString pdf = QDir(pdfy).filePath(QStringLiteral("Dąb i Syn_kontrola-kursow_2024-04.pdf"));
    QVERIFY2(QFile::exists(pdf), qPrintable(out));
    QProcess tekst;
    // pdftotext -layout writes the PDF's text to stdout (the "-" target), so the report text can
    // be checked.
    tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(tekst.waitForFinished());
    const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
    QVERIFY2(t.contains(QStringLiteral("Kontrola kursów NBP w m-cu: 04/2024")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Sprawdzono pozycji: 1. Nieprawidłowości: 1.")), qPrintable(t));

    // An impossible month, an unknown company and a missing --company each exit with 1.
    QCOMPARE(uruchom({"--company", "Czysta", "--month", "2024-13"}), 1);
    QCOMPARE(uruchom({"--company", "Nie ma takiej", "--month", "2024-04"}), 1);
    QCOMPARE(uruchom({"--month", "2024-04"}), 1);
}

// Unlike the parser test, this creates a full application object.
QTEST_MAIN(TestKontrolaKursow)
#include "tst_kontrolakursow.moc"
