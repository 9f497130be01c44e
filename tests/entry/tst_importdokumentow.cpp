/*
 * Tests the batch entry of documents and settlements from semicolon-separated text, against a test
 * database and a fixed set of rates. Each test either puts lines under the shared header through
 * importuj or gives raw bytes to ImportDokumentow::Importuj. It then checks the returned errors,
 * warnings and counts and the stored rows. stan() dumps TRANS and ROZLICZ, so a failed import can
 * be shown to leave the database exactly as before. sameRowsAsTheDialogs repeats one input through
 * the dialogs' saving code in a second database and demands identical rows, and the last test runs
 * the admin command on the example file.
 */
#include "core/AppError.h"
#include "core/Kwoty.h"
#include "core/Wpisy.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "entry/ImportDokumentow.h"
#include "documents/Kredyt.h"
#include "documents/ListyDokumentow.h"
#include "entry/PlikWpisow.h"
#include "documents/ZapisDokumentu.h"
#include "rates/PropozycjaKursu.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/Rozliczenie.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"
#include "support/StaleKursy.h"
#include "support/TestSession.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace core;
using namespace documents;
using namespace entry;

namespace {

const QString Naglowek = QStringLiteral("rodzaj;waluta;kontrahent;numer;data;netto;vat;kurs;data_kursu;dokument;wplata;bez_roznic");

Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

Currency c(const char *s)
{
    // Parses an amount as a dialog field would, with up to 4 decimals; the dialog-side values
    // below are written with a point, e.g. "500.5".
    return WpisanaKwota(QLatin1String(s), 4);
}

// Everything a file of entries may change, ids replaced by document numbers.
const QString SqlTrans = QStringLiteral(
    "select KOD_OPER, NR_DOKUM, KONTRAHENT, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_TRANS, DATA_KURS, KURS, PRZEL, NETTO_PLN, "
    "VAT_PLN, NETTO_ROZL, VAT_ROZL, ROZLICZONE, NIE_LICZ_ROZN, DATA_WPR from TRANS order by KOD_OPER, NR_DOKUM");
// Each settlement row shows the number of its document and, through the subquery, the number of
// the deposit it created.
const QString SqlRozlicz = QStringLiteral(
    "select T.NR_DOKUM, R.NR_DOKUM, R.DATA_ROZL, R.KOD_OPER, R.KOD_WAL, R.NETTO_WAL, R.VAT_WAL, R.NETTO_PLN, R.VAT_PLN, "
    "R.NETTO_PLUS, R.NETTO_MINUS, R.VAT_PLUS, R.VAT_MINUS, R.DATA_KURS, R.KURS, R.PRZEL, R.ZAKS, R.DATA_WPR, "
    "(select W.NR_DOKUM from TRANS W where W.TRANS_ID = R.WPLATA_TRANS_ID), R.WPLATA_TRANS_ID "
    "from ROZLICZ R join TRANS T on T.TRANS_ID = R.TRANS_ID order by R.NR_DOKUM");

} // namespace

// The batch entry of documents and settlements: each line saved by the rules
// of its dialog, the whole file or nothing.
class TestImportDokumentow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checks_data();
    void checks();
    void fileProblems_data();
    void fileProblems();
    void errorOnLastLineStoresNothing();
    void repeatedDocumentInOneFile();
    void repeatsSkippedWhenAskedAndEveryLineReported();
    void tableAWeekOldStillProposed();
    void everyErrorListed();
    void sameRowsAsTheDialogs();
    void quotingAndFormats();
    void dryRunStoresNothing();
    void commandImportsTheReadmeExample();

private:
    // probne asks for a check only: errors are listed but nothing is stored.
    entry::ImportDokumentow::Wynik importuj(const QStringList &linie, bool probne = false);
    // Both dumps together, taken before and after an import to show that nothing changed.
    QStringList stan() const { return m_s->rows(SqlTrans) + m_s->rows(SqlRozlicz); }

    std::unique_ptr<TestSession> m_s;
    // Rates come from this fixed set rather than the database, so each test controls which tables
    // exist.
    StaleKursy m_kursy;
};

void TestImportDokumentow::init()
{
    // A fresh session per test. The company gets EUR and USD accounts, so any other currency has
    // no account.
    m_s = std::make_unique<TestSession>();
    m_s->exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (%1, 'EUR')").arg(m_s->firmaId()));
    m_s->exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (%1, 'USD')").arg(m_s->firmaId()));
    m_kursy = StaleKursy();
    int i = 0;
    // Ten working days: 1, 4 to 8 and 11 to 14, with no table after the 14th.
    for (int dzien : {1, 4, 5, 6, 7, 8, 11, 12, 13, 14}) {
        // ++i runs in the EUR line, so both currencies of a day share i. Day 1 gets raw EUR 43037
        // and USD 39541; day 14 (i = 10) gets EUR 43370 and USD 39910.
        m_kursy.dodaj(d(2024, 3, dzien), QStringLiteral("EUR"), Currency::fromRaw(43000 + 37 * ++i));
        m_kursy.dodaj(d(2024, 3, dzien), QStringLiteral("USD"), Currency::fromRaw(39500 + 41 * i));
    }
}

void TestImportDokumentow::cleanup()
{
    m_s.reset();
}

ImportDokumentow::Wynik TestImportDokumentow::importuj(const QStringList &linie, bool probne)
{
    // A new importer per call, so nothing carries over between imports within one test.
    ImportDokumentow import(m_s->sesja(), m_kursy);
    return import.Importuj(m_s->firmaId(), (QStringList{Naglowek} + linie).join(QLatin1Char('\n')).toUtf8(), probne);
}

void TestImportDokumentow::checks_data()
{
    QTest::addColumn<QString>("linia");
    QTest::addColumn<QString>("blad");
    // A no-break space, the thousands separator in the amount limits of the settlement messages.
    const QString nbsp(QChar(0x00A0));
    // Invoices.
    QTest::newRow("invoice without number") << "S;EUR;A;;2024-03-04;100;0;4,3;;;;" << "Numer dokumentu nie podany.";
    QTest::newRow("invoice without date") << "S;EUR;A;FV;;100;0;;;;;" << "Data dokumentu nie podana.";
    QTest::newRow("proposal before 2018") << "Z;EUR;A;FV;2017-12-29;100;0;;;;;"
                                          << "Data dokumentu nie może być wcześniejsza niż 01-01-2018 r.";
    QTest::newRow("typed rate before 2018") << "S;EUR;A;FV;29-12-2017;100;0;4,3;;;;"
                                            << "Data dokumentu nie może być wcześniejsza niż 01-01-2018 r.";
    QTest::newRow("invoice without netto") << "S;EUR;A;FV;2024-03-04;;0;4,3;;;;"
                                           << "Kwota netto transakcji walutowej nie podana.";
    QTest::newRow("rate day after the invoice") << "Z;USD;A;FV;2024-03-04;100;0;4,3;2024-03-05;;;"
                                                << "Data kursu USD jest późniejsza od daty transakcji.";
    QTest::newRow("rate zero") << "S;EUR;A;FV;2024-03-04;100;0;0;;;;" << "Kurs nie podany.";
    // The advice to fetch rates follows a \r, the separator the messages use between sentences.
    const QString pobierz = QStringLiteral("\rNależy pobrać aktualne kursy walut (\u201ePobierz aktualne kursy walut\u201d "
                                           "w oknie głównym).");
    // The proposal needs a table from before the document's day; the first table is from day 1
    // itself, so nothing precedes it.
    QTest::newRow("no table before the day") << "S;EUR;A;FV;2024-03-01;100;0;;;;;"
                                             << "Brak aktualnego kursu NBP dla EUR: w bazie nie ma kursu EUR sprzed dnia "
                                                "01-03-2024 r." + pobierz;
    // The 22nd is 8 days after the last table on the 14th, one day too many;
    // tableAWeekOldStillProposed shows that 7 days still pass.
    QTest::newRow("proposal from a table 8 days old") << "P;EUR;Bank;PR;2024-03-22;100;;;;;;"
                                                      << "Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w bazie "
                                                         "sprzed dnia 22-03-2024 r. jest z dnia 14-03-2024 r." + pobierz;
    // Contractor and number are trimmed and compared without case, so " a " and " fv 9 " match FV
    // 9 from A. The message uses the stored spelling and date.
    QTest::newRow("the same invoice again") << "S;EUR; a ; fv 9 ;2024-03-05;1;0;4,3;;;;"
                                            << "Dokument FV 9 od A jest już w bazie z dnia 04-03-2024.";
    QTest::newRow("the same loan again") << "K;EUR;Bank;UK 9;2024-03-05;1;;4,3;;;;"
                                         << "Dokument UK 9 od Bank jest już w bazie z dnia 04-03-2024.";
    // 51 characters against a limit of 50; the message gives both numbers.
    QTest::newRow("contractor too long") << "S;EUR;" + QString(51, 'x') + ";FV;2024-03-04;100;0;4,3;;;;"
                                         << "Nazwa kontrahenta może mieć najwyżej 50 znaków (wpisano 51).";
    // Bank operations and loans.
    QTest::newRow("commission below zero") << "P;EUR;Bank;PR;2024-03-04;-5;;4,3;;;;"
                                           << "Kwota transakcji walutowej jest ujemna.";
    QTest::newRow("deposit without amount") << "+;EUR;Bank;WB;2024-03-04;;;4,3;;;;"
                                            << "Kwota transakcji walutowej nie podana.";
    // A bank operation's missing date is reported as an empty column, unlike the invoice wording
    // above.
    QTest::newRow("interest without date") << "O;EUR;Bank;OD;;5;;4,3;;;;" << "kolumna \"data\" jest pusta.";
    QTest::newRow("withdrawal flag") << "-;EUR;Kasa;KW;2024-03-04;5;;4,3;;;;X"
                                     << "kolumna \"bez_roznic\": \"X\" – dozwolone jest T albo N.";
    QTest::newRow("loan below zero") << "K;EUR;Bank;UK;2024-03-04;-5;;4,3;;;;" << "Kwota kredytu jest ujemna.";
    QTest::newRow("loan without rate") << "K;EUR;Bank;UK;2024-03-04;5;;;;;;" << "Kurs nie podany.";
    QTest::newRow("loan lender too long") << "K;EUR;" + QString(51, 'x') + ";UK;2024-03-04;5;;4,3;;;;"
                                          << "Nazwa pożyczkodawcy może mieć najwyżej 50 znaków (wpisano 51).";
    // Settlements of invoices.
    QTest::newRow("settlement above the netto") << "R;;;WB;2024-03-11;1000,01;;4,3;;FV 9;;"
                                                << "Kwota netto nie może być większa niż 1" + nbsp + "000,00 EUR.";
    QTest::newRow("settlement above the VAT") << "R;;;WB;2024-03-11;100;230,01;4,3;;FV 9;;"
                                              << "Kwota VAT nie może być większa niż 230,00 EUR.";
    QTest::newRow("rate published after payment") << "R;;;WB;2024-03-11;100;;4,3;2024-03-12;FV 9;;"
                                                  << "Data publikacji kursu nie może być późniejsza od daty zapłaty.";
    QTest::newRow("settlement rate zero") << "R;;;WB;2024-03-11;100;;0;;FV 9;;" << "Błędny kurs walutowy.";
    // FZ 9 is a purchase, so the deposit flag is refused.
    QTest::newRow("deposit flag on a purchase") << "R;;;WB;2024-03-11;100;;4,3;;FZ 9;T;"
                                                << "kolumna \"wplata\" dotyczy tylko rozliczeń sprzedaży.";
    // An empty netto means paying the rest of the document, so a VAT amount alongside it is
    // refused.
    QTest::newRow("VAT with the rest") << "R;;;WB;2024-03-11;;5;4,3;;FV 9;;"
                                       << "kolumna \"vat\" musi być pusta, gdy pusta kolumna \"netto\" oznacza zapłatę "
                                          "reszty dokumentu.";
    QTest::newRow("unknown document") << "R;;;WB;2024-03-11;100;;4,3;;FV 7;;"
                                      << "kolumna \"dokument\": firma nie ma sprzedaży, zakupu ani kredytu o numerze "
                                         "\"FV 7\".";
    // FV 8 exists twice, from A in EUR and from B in USD, so B in EUR matches neither.
    QTest::newRow("currency narrows to none") << "R;EUR;B;WB;2024-03-11;100;;4,3;;FV 8;;"
                                              << "kolumna \"dokument\": firma nie ma sprzedaży, zakupu ani kredytu o "
                                                 "numerze \"FV 8\", kontrahencie \"B\", w walucie EUR.";
    // Without a contractor or a currency, both FV 8 documents match.
    QTest::newRow("several documents") << "R;;;WB;2024-03-11;100;;4,3;;FV 8;;"
                                       << "kolumna \"dokument\": numer \"FV 8\" ma więcej niż jeden dokument firmy; "
                                          "należy podać kontrahenta lub walutę, które je rozróżnią.";
    QTest::newRow("settlement without date") << "R;;;WB;;100;;4,3;;FV 9;;" << "kolumna \"data\" jest pusta.";
    QTest::newRow("settlement without document") << "R;;;WB;2024-03-11;100;;4,3;;;;" << "kolumna \"dokument\" jest pusta.";
    QTest::newRow("settlement number too long") << "R;;;" + QString(41, 'n') + ";2024-03-11;100;;4,3;;FV 9;;"
                                                << "Numer dokumentu może mieć najwyżej 40 znaków (wpisano 41).";
    QTest::newRow("payment's proposal from a table 8 days old") << "R;;;WB;2024-03-22;100;;;;FV 9;;"
                                                                << "Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w "
                                                                   "bazie sprzed dnia 22-03-2024 r. jest z dnia 14-03-2024 r."
                                                                   + pobierz;
    // Loan repayments.
    QTest::newRow("repayment without number") << "R;;;;2024-03-11;100;;4,3;;UK 9;;" << "Numer dokumentu nie podany.";
    QTest::newRow("repayment without amount") << "R;;;SP;2024-03-11;;;4,3;;UK 9;;" << "Kwota spłaty nie podana.";
    QTest::newRow("repayment below zero") << "R;;;SP;2024-03-11;-1;;4,3;;UK 9;;" << "Kwota spłaty jest ujemna.";
    QTest::newRow("repayment without rate") << "R;;;SP;2024-03-11;100;;;;UK 9;;" << "Kurs nie podany.";
    QTest::newRow("repayment number too long") << "R;;;" + QString(41, 'n') + ";2024-03-11;100;;4,3;;UK 9;;"
                                               << "Numer dokumentu może mieć najwyżej 40 znaków (wpisano 41).";
    QTest::newRow("repayment with VAT") << "R;;;SP;2024-03-11;100;5;4,3;;UK 9;;"
                                        << "kolumna \"vat\" nie dotyczy spłaty kredytu.";
    // What a field holds.
    QTest::newRow("three decimals") << "S;EUR;A;FV;2024-03-04;12,345;0;4,3;;;;"
                                    << "kolumna \"netto\": \"12,345\" ma więcej niż 2 miejsca po przecinku.";
    QTest::newRow("five decimals of a rate") << "S;EUR;A;FV;2024-03-04;12;0;4,31255;;;;"
                                             << "kolumna \"kurs\": \"4,31255\" ma więcej niż 4 miejsca po przecinku.";
    QTest::newRow("not a number") << "S;EUR;A;FV;2024-03-04;abc;0;4,3;;;;"
                                  << "kolumna \"netto\": \"abc\" nie jest poprawną liczbą.";
    // An impossible day is refused; the message gives the dd-mm-rrrr form even though the valid
    // lines also use year-first dates.
    QTest::newRow("no such day") << "S;EUR;A;FV;31-02-2024;12;0;4,3;;;;"
                                 << "kolumna \"data\": \"31-02-2024\" nie jest poprawną datą (dd-mm-rrrr).";
    QTest::newRow("unknown kind") << "X;EUR;A;FV;2024-03-04;12;0;4,3;;;;"
                                  << "kolumna \"rodzaj\": nieznany rodzaj \"X\" (S, Z, P, O, +, -, K, %, R).";
    QTest::newRow("currency without account") << "S;GBP;A;FV;2024-03-04;12;0;4,3;;;;"
                                              << "kolumna \"waluta\": firma nie ma rachunku w walucie \"GBP\".";
    QTest::newRow("no currency") << "S;;A;FV;2024-03-04;12;0;4,3;;;;" << "kolumna \"waluta\" jest pusta.";
    QTest::newRow("column of another kind") << "P;EUR;Bank;PR;2024-03-04;5;1;4,3;;;;"
                                            << "kolumna \"vat\" nie dotyczy rodzaju \"P\".";
    // Thirteen fields against twelve header columns.
    QTest::newRow("more fields than columns") << "S;EUR;A;FV;2024-03-04;5;0;4,3;;;;;X"
                                              << "13 pól, a nagłówek ma tylko 12 kolumn.";
    QTest::newRow("quote not closed") << "S;EUR;\"A;FV;2024-03-04;5;0;4,3;;;;"
                                      << "cudzysłów otwarty w polu 3 nie jest zamknięty.";
}

void TestImportDokumentow::checks()
{
    QFETCH(QString, linia);
    QFETCH(QString, blad);
    // What the lines may settle.
    const auto przygotowanie = importuj({"S;EUR;A;FV 9;2024-03-04;1000;230;4,3;;;;", "Z;EUR;A;FZ 9;2024-03-04;100;0;4,3;;;;",
                                          "S;EUR;A;FV 8;2024-03-04;10;0;4,3;;;;", "S;USD;B;FV 8;2024-03-04;10;0;4,3;;;;",
                                          "K;EUR;Bank;UK 9;2024-03-04;5000;;4,3;;;;"});
    // The setup must save; otherwise its errors are shown.
    QVERIFY2(przygotowanie.zapisano, qPrintable(przygotowanie.bledy.join('\n')));
    const QStringList przed = stan();
    const ImportDokumentow::Wynik w = importuj({linia});
    QCOMPARE(w.bledy, QStringList{QStringLiteral("Wiersz 2: ") + blad});
    QVERIFY(!w.zapisano);
    QCOMPARE(stan(), przed);
}

void TestImportDokumentow::fileProblems_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QStringList>("bledy");
    // Blank lines do not count as a header.
    QTest::newRow("empty") << QByteArray("\n\n") << QStringList{"Plik jest pusty: brak wiersza nagłówka z nazwami kolumn."};
    QTest::newRow("unknown column") << QByteArray("rodzaj;numer;data;netto;kwota\nS;1;2024-03-04;1;2\n")
                                    << QStringList{"Wiersz 1: nieznana kolumna \"kwota\" (znane: rodzaj, waluta, kontrahent, "
                                                   "numer, data, netto, vat, kurs, data_kursu, bez_roznic, dokument, wplata)."};
    // rodzaj, numer and data are present, so netto is the required column reported missing.
    QTest::newRow("missing column") << QByteArray("rodzaj;numer;data\nS;1;2024-03-04\n")
                                    << QStringList{"Wiersz 1: brak wymaganej kolumny \"netto\"."};
    // Column names match without case, so "Netto" repeats "netto".
    QTest::newRow("column twice") << QByteArray("rodzaj;numer;data;netto;Netto\n")
                                  << QStringList{"Wiersz 1: kolumna \"netto\" występuje dwa razy."};
    QTest::newRow("not UTF-8") << QByteArray("rodzaj;numer;data;netto\nS;\xb3\xf3\xbf;2024-03-04;1\n")
                               << QStringList{"Wiersz 2: plik nie jest zapisany w kodowaniu UTF-8."};
}

void TestImportDokumentow::fileProblems()
{
    QFETCH(QByteArray, plik);
    ImportDokumentow import(m_s->sesja(), m_kursy);
    const ImportDokumentow::Wynik w = import.Importuj(m_s->firmaId(), plik, false);
    // QTEST compares against the row's "bledy" column.
    QTEST(w.bledy, "bledy");
    QVERIFY(!w.zapisano);
    QCOMPARE(stan(), QStringList());
}

void TestImportDokumentow::errorOnLastLineStoresNothing()
{
    // Three valid lines precede the bad one; the file is saved as one whole, so they are not kept.
    const ImportDokumentow::Wynik w = importuj({"S;EUR;A;FV 1;2024-03-04;1000;230;4,3;;;;", "R;;;WB 1;2024-03-11;100;;;;FV 1;;",
                                                "K;EUR;Bank;UK 1;2024-03-04;5000;;4,3;;;;", "P;EUR;Bank;PR 1;2024-03-04;;;4,3;;;;"});
    QCOMPARE(w.bledy, QStringList{"Wiersz 5: Kwota transakcji walutowej nie podana."});
    QVERIFY(!w.zapisano);
    QCOMPARE(stan(), QStringList());
}

void TestImportDokumentow::repeatedDocumentInOneFile()
{
    // Bank operations are never taken for repeats; an invoice of an earlier line is.
    const ImportDokumentow::Wynik w = importuj({"S;EUR;A;FV 1;2024-03-04;100;0;4,3;;;;", "+;EUR;Bank;WB 1;2024-03-04;100;;4,3;;;;",
                                                "+;EUR;Bank;WB 1;2024-03-04;100;;4,3;;;;", "S;EUR;A;FV 1;2024-03-05;100;0;4,3;;;;"});
    QCOMPARE(w.bledy, QStringList{"Wiersz 5: Dokument FV 1 od A jest już w bazie z dnia 04-03-2024."});
    QCOMPARE(stan(), QStringList());
}

void TestImportDokumentow::repeatsSkippedWhenAskedAndEveryLineReported()
{
    QStringList bledy;
    // Parses only, gathering errors into bledy; the parsed rows are then given to Importuj in
    // place of bytes.
    const auto wiersze = PlikWpisow::Wczytaj(
        (QStringList{Naglowek, "S;EUR;A;FV 1;2024-03-04;100;0;4,3;;;;", "S;EUR;A;FV 1;2024-03-05;100;0;4,3;;;;",
                     "R;;;WB 1;2024-03-11;50;;4,31;;FV 1;T;", "+;EUR;Bank;WB 2;2024-03-12;10;;4,3;;;;"})
            .join(QLatin1Char('\n'))
            .toUtf8(),
        bledy);
    QVERIFY(bledy.isEmpty());
    QStringList widziane;
    ImportDokumentow::Opcje opcje;
    // With pominPowtorzone, a repeated document is set aside in pominiete instead of failing the
    // file.
    opcje.pominPowtorzone = true;
    // What the caller records runs in the import's transaction, with the ids.
    opcje.poWierszu = [&](db::Transaction &t, const PlikWpisow::Wiersz &w, const ImportDokumentow::Wpisany &wp) {
        // Counts the line's document and deposit rows visible inside the transaction. A zero id
        // matches no row, so each line here sees 1.
        db::Statement q(t, QStringLiteral("select count(*) from TRANS where TRANS_ID in (:A, :B)"));
        q.setParameter(QStringLiteral("A"), wp.transId);
        q.setParameter(QStringLiteral("B"), wp.wplataTransId);
        q.execute();
        QVERIFY(q.fetch());
        // w.numer is the line number, so each entry reads: line, document id set, settlement id
        // set, rows found.
        widziane.append(QStringLiteral("%1 %2 %3 %4").arg(w.numer).arg(wp.transId != 0).arg(wp.rozliczId != 0).arg(
                            q.value(0).asInt()));
    };
    ImportDokumentow import(m_s->sesja(), m_kursy);
    const ImportDokumentow::Wynik w = import.Importuj(m_s->firmaId(), wiersze, false, opcje);
    QVERIFY2(w.zapisano, qPrintable(w.bledy.join('\n')));
    QCOMPARE(w.pominiete, QStringList{"Wiersz 3: Dokument FV 1 od A jest już w bazie z dnia 04-03-2024."});
    // The sale, its settlement with the deposit, the deposit of its own line.
    QCOMPARE(widziane, (QStringList{"2 1 0 1", "4 0 1 1", "5 1 0 1"}));
    QCOMPARE(w.wpisane.size(), size_t(3));
    QCOMPARE(m_s->one(QStringLiteral("select count(*) from TRANS")), QStringLiteral("3"));

    // An error raised by the caller's record is an error of its line: nothing is kept.
    opcje.poWierszu = [](db::Transaction &, const PlikWpisow::Wiersz &w, const ImportDokumentow::Wpisany &) {
        if (w.numer == 5)
            throw core::AppError(QStringLiteral("pozycja wyciągu była już wczytana"));
    };
    // Clears the earlier results, settlements first since they refer to documents, so the second
    // import starts from an empty database.
    m_s->exec(QStringLiteral("delete from ROZLICZ"));
    m_s->exec(QStringLiteral("delete from TRANS"));
    const ImportDokumentow::Wynik drugi = import.Importuj(m_s->firmaId(), wiersze, false, opcje);
    // The exception's text becomes the line's error, with its number.
    QCOMPARE(drugi.bledy, QStringList{"Wiersz 5: pozycja wyciągu była już wczytana"});
    QVERIFY(!drugi.zapisano);
    QCOMPARE(stan(), QStringList());
}

void TestImportDokumentow::tableAWeekOldStillProposed()
{
    // The last table is of 14-03-2024: a week later it is still the proposal.
    const ImportDokumentow::Wynik w = importuj({"S;EUR;A;FV 1;2024-03-21;100;0;;;;;", "R;;;WB 1;2024-03-21;;;;;FV 1;;"});
    QVERIFY2(w.zapisano, qPrintable(w.bledy.join('\n')));
    QCOMPARE(m_s->column("select DATA_KURS from TRANS where NR_DOKUM = 'FV 1' union all select DATA_KURS from ROZLICZ"),
             (QStringList{"2024-03-14", "2024-03-14"}));
}

void TestImportDokumentow::everyErrorListed()
{
    QStringList linie;
    for (int i = 0; i < 120; ++i)
        linie.append(i % 2 ? QStringLiteral("S;EUR;A;FV %1;2024-03-04;10;0;4,3;;;;").arg(i) : QStringLiteral("S;EUR;A;;2024-03-04;10;0;4,3;;;;"));
    const ImportDokumentow::Wynik w = importuj(linie);
    // The list is cut to MaxBledow entries.
    QCOMPARE(w.bledy.size(), ImportDokumentow::MaxBledow);
    QCOMPARE(w.bledy.first(), QStringLiteral("Wiersz 2: Numer dokumentu nie podany."));
    QCOMPARE(w.bledy.at(1), QStringLiteral("Wiersz 4: Numer dokumentu nie podany."));
    // The good lines are not saved either.
    QCOMPARE(stan(), QStringList());
}

void TestImportDokumentow::sameRowsAsTheDialogs()
{
    const QStringList linie{
        "S;EUR;Kowalski „Ósemka”;FV 1;2024-03-04;1000;230;;;;;",
        "S;EUR;Nowak;FV 2;04-03-2024;500,50;0;4,3;01-03-2024;;;",
        "Z;USD;Smith;FZ 1;2024-03-05;800;;;;;;",
        "R;;;WB 1;2024-03-11;400;92;;;FV 1;;",
        "R;;;WB 2;2024-03-12;;;4,35;08-03-2024;FV 1;N;",
        "R;;;WB 3;2024-03-13;-100;-23;4,36;12-03-2024;FV 1;;",
        "R;USD;;WB 4;2024-03-04;;;;;FZ 1;;",
        "P;EUR;Bank;PR 1;2024-03-06;12,5;;;;;;",
        "O;EUR;Bank;OD 1;2024-03-06;1,25;;4,31;05-03-2024;;;",
        "+;EUR;Bank;WB 5;2024-03-07;1000;;;;;;",
        "-;EUR;Kasa;KW 1;2024-03-08;200;;;;;;T",
        "%;EUR;Bank;ODS 1;2024-03-08;10;;;;;;",
        "K;EUR;Bank;UK 1;2024-03-01;5000;;4,30;;;;",
        "R;;;SP 1;2024-03-15;1000;;4,33;;UK 1;;",
    };
    const ImportDokumentow::Wynik w = importuj(linie);
    QVERIFY2(w.zapisano, qPrintable(w.bledy.join('\n')));
    // wiersze counts the data lines, not the header.
    QCOMPARE(w.wiersze, 14);
    // The questions the dialogs would ask, answered yes: typed rates that
    // differ from the table, a purchase paid before its date.
    QCOMPARE(w.ostrzezenia,
             (QStringList{"Wiersz 3: Kurs NBP dla EUR z dnia 01-03-2024 r. jest inny niż podany.\rKontynuować mimo to?",
                          "Wiersz 6: Kurs NBP dla EUR z dnia 08-03-2024 r. jest inny niż podany.\rKontynuować mimo to?",
                          "Wiersz 7: Kurs NBP dla EUR z dnia 12-03-2024 r. jest inny niż podany.\rKontynuować mimo to?",
                          "Wiersz 8: Data zapłaty jest wcześniejsza od daty dokumentu! Kontynuować?",
                          "Wiersz 10: Kurs NBP dla EUR z dnia 05-03-2024 r. jest inny niż podany.\rKontynuować mimo to?",
                          "Wiersz 15: Kurs NBP dla EUR z dnia 14-03-2024 r. jest inny niż podany.\rKontynuować mimo to?"}));
    // Kept for comparison with the second database built below.
    const QStringList zPliku = stan();

    // The same input through the dialogs' rules, in a second database.
    TestSession drugi;
    auto &sesja = drugi.sesja();
    const int firma = drugi.firmaId();
    // Saves one document as its dialog would: a typed rate with its date, or, when kurs is empty,
    // the document proposal from the same fixed rates.
    auto dokument = [&](TOperacja o, const char *wal, const char *kontrahent, const char *nr, Date data, const char *netto,
                        const char *vat, const char *kurs, Date dataKursu, bool nieLicz = false) {
        PolaDokumentu p;
        p.firmaId = firma;
        p.operacja = o;
        p.kodWal = QLatin1String(wal);
        p.kontrahent = QString::fromUtf8(kontrahent);
        p.nrDokum = QLatin1String(nr);
        p.dataDokumentu = data;
        p.netto = c(netto);
        p.vat = c(vat);
        p.nieLiczRoznic = nieLicz;
        // *kurs is false for an empty string literal.
        if (*kurs) {
            p.kurs = c(kurs);
            p.dataKursu = dataKursu;
        } else {
            const rates::PropozycjaKursu k = rates::PropozycjaKursu::Dokumentu(m_kursy, data, p.kodWal);
            p.kurs = k.kurs;
            p.dataKursu = k.dataKursu;
        }
        return ZapisDokumentu::Zapisz(sesja, p);
    };
    settlements::SumyRozliczen sumy(sesja);
    // Saves one settlement as its dialog would. An empty netto takes the new maxima (the rest to
    // pay), and an empty kurs takes the payment proposal in the document's currency.
    auto rozliczenie = [&](int transId, const char *nr, Date data, const char *netto, const char *vat, const char *kurs,
                           Date dataKursu, bool wplata) {
        settlements::PolaRozliczenia p;
        p.dokument.Wczytaj(transId, sumy);
        p.nrDokum = QLatin1String(nr);
        p.dataZaplaty = data;
        if (*netto) {
            p.netto = c(netto);
            p.vat = c(vat);
        } else {
            const auto m = settlements::Rozliczenie::NoweMaksima(sumy, transId);
            p.netto = m.netto;
            p.vat = m.vat;
        }
        if (*kurs) {
            p.kurs = c(kurs);
            p.dataKursu = dataKursu;
        } else {
            const rates::PropozycjaKursu k = rates::PropozycjaKursu::Zaplaty(m_kursy, data, p.dokument.KodWAL());
            p.kurs = k.kurs;
            p.dataKursu = k.dataKursu;
        }
        // The deposit is set only where the dialog would show its checkbox. File lines with an
        // empty wplata column are matched here by true, and "N" by false.
        p.wplata = settlements::Rozliczenie::UstawCheckBox(p).widoczne && wplata;
        settlements::ZapisRozliczenia::Zapisz(sesja, p);
    };
    // Calls follow the order of the file lines, with the dialog's point where the file used a
    // comma.
    const int fv1 = dokument(toSprzedaz, "EUR", "Kowalski „Ósemka”", "FV 1", d(2024, 3, 4), "1000", "230", "", Date());
    dokument(toSprzedaz, "EUR", "Nowak", "FV 2", d(2024, 3, 4), "500.5", "0", "4.3", d(2024, 3, 1));
    const int fz1 = dokument(toZakupy, "USD", "Smith", "FZ 1", d(2024, 3, 5), "800", "", "", Date());
    rozliczenie(fv1, "WB 1", d(2024, 3, 11), "400", "92", "", Date(), true);
    rozliczenie(fv1, "WB 2", d(2024, 3, 12), "", "", "4.35", d(2024, 3, 8), false);
    rozliczenie(fv1, "WB 3", d(2024, 3, 13), "-100", "-23", "4.36", d(2024, 3, 12), true);
    rozliczenie(fz1, "WB 4", d(2024, 3, 4), "", "", "", Date(), true);
    dokument(toProwizja, "EUR", "Bank", "PR 1", d(2024, 3, 6), "12.5", "", "", Date());
    dokument(toOdsetki, "EUR", "Bank", "OD 1", d(2024, 3, 6), "1.25", "", "4.31", d(2024, 3, 5));
    dokument(toWplata, "EUR", "Bank", "WB 5", d(2024, 3, 7), "1000", "", "", Date());
    dokument(toWyplata, "EUR", "Kasa", "KW 1", d(2024, 3, 8), "200", "", "", Date(), true);
    dokument(toOdsetkiKR, "EUR", "Bank", "ODS 1", d(2024, 3, 8), "10", "", "", Date());
    // The loan and its repayment through the lists' row statements.
    ListyDokumentow listy(sesja);
    // The loan is added through the loan list's row statement and committed while that list's
    // transaction stays open.
    listy.Otworz_qTrans(firma, toKredyt);
    PolaDokumentu kredyt;
    kredyt.firmaId = firma;
    kredyt.operacja = toKredyt;
    kredyt.kodWal = QStringLiteral("EUR");
    kredyt.kontrahent = QStringLiteral("Bank");
    kredyt.nrDokum = QStringLiteral("UK 1");
    kredyt.dataDokumentu = d(2024, 3, 1);
    kredyt.netto = c("5000");
    kredyt.kurs = c("4.3");
    // The loan's id is taken from the session sequence before its row is appended.
    const int uk1 = sesja.NextId();
    listy.qTrans.appendRecord(Kredyt::Wiersz(kredyt, uk1));
    listy.trTrans.commitRetaining();
    settlements::ListaRozliczen lista(sesja);
    lista.Otworz_qRozlicz(uk1);
    settlements::PolaRozliczenia splata;
    splata.dokument.Wczytaj(uk1, sumy);
    splata.nrDokum = QStringLiteral("SP 1");
    splata.dataZaplaty = d(2024, 3, 15);
    splata.netto = c("1000");
    splata.kurs = c("4.33");
    // The repayment is saved through the loan's settlement list.
    settlements::ZapisRozliczenia::ZapiszSplate(sesja, lista, splata);

    // Every listed column of both tables must be equal.
    QCOMPARE(zPliku, drugi.rows(SqlTrans) + drugi.rows(SqlRozlicz));
    // The deposit of the first payment only; the refund has none.
    QCOMPARE(m_s->column("select NR_DOKUM from TRANS where KOD_OPER = '+' order by NR_DOKUM"),
             (QStringList{"WB 1", "WB 5"}));
    // The first count is the two sales, FV 1 and FV 2.
    QCOMPARE(w.liczby.value(0), (QPair<QString, int>{"Sprzedaż", 2}));
}

void TestImportDokumentow::quotingAndFormats()
{
    // A byte order mark, header names with spaces and mixed case, CRLF line ends and a blank line;
    // only nine columns, with the optional ones left out.
    QByteArray plik("\xEF\xBB\xBF" "Rodzaj ; WALUTA;kontrahent;numer;data;netto;vat;kurs;data_kursu\r\n"
                    "\r\n"
                    "s;eur;\"Zakład \"\"Łódź\"\"; oddział\";\"FV; 1\";04-03-2024;\"1 234,56\";12.5;4.3;2024-03-01\r\n"
                    "z ; usd ; Smith ;FZ 1;2024-03-05;1" "\xC2\xA0" "000.00;0;3,95;05-03-2024\r\n");
    ImportDokumentow import(m_s->sesja(), m_kursy);
    const ImportDokumentow::Wynik w = import.Importuj(m_s->firmaId(), plik, false);
    QVERIFY2(w.zapisano, qPrintable(w.bledy.join('\n')));
    QCOMPARE(m_s->rows("select KOD_OPER, KOD_WAL, KONTRAHENT, NR_DOKUM, DATA_TRANS, NETTO_WAL, VAT_WAL, KURS, DATA_KURS "
                       "from TRANS order by KOD_OPER"),
             (QStringList{QString::fromUtf8("S EUR Zakład \"Łódź\"; oddział FV; 1 2024-03-04 1234.56 12.5 4.3 2024-03-01"),
                          "Z USD Smith FZ 1 2024-03-05 1000 - 3.95 2024-03-05"}));
}

void TestImportDokumentow::dryRunStoresNothing()
{
    // A dry run: both lines pass and wiersze counts 2, but nothing is kept.
    const ImportDokumentow::Wynik w = importuj({"S;EUR;A;FV 1;2024-03-04;1000;230;4,3;;;;", "R;;;WB 1;2024-03-11;100;;;;FV 1;;"}, true);
    QVERIFY(w.bledy.isEmpty());
    QVERIFY(!w.zapisano);
    QCOMPARE(w.wiersze, 2);
    QCOMPARE(stan(), QStringList());
}

void TestImportDokumentow::commandImportsTheReadmeExample()
{
    QTemporaryDir dir;
    // An ini file that points the admin command at the test session's database.
    const QString ini = dir.filePath(QStringLiteral("Dyferon.ini"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Baza]\nPlik=%1\n").arg(m_s->database().name()).toUtf8());
    f.close();
    // Runs the admin binary and returns its exit code (or -1 when it did not end normally) with
    // its standard output and error, waiting up to 60 seconds.
    auto admin = [](const QStringList &argumenty) {
        QProcess p;
        p.start(QStringLiteral(DYFERON_ADMIN_PATH), argumenty);
        p.waitForFinished(60000);
        return std::tuple{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };
    const QString przyklad = QStringLiteral(DYFERON_EXAMPLE_FILE);
    // --dry-run checks the example without storing anything.
    auto [kod, out, err] = admin({"import-documents", "--config", ini, "--company", "Firma", "--dry-run", przyklad});
    QVERIFY2(kod == 0, qPrintable(err));
    QVERIFY(out.startsWith(QStringLiteral("Sprawdzono bez błędów")));
    QCOMPARE(stan(), QStringList());

    // The company may be given by id as well as by name.
    std::tie(kod, out, err) = admin({"import-documents", "--config", ini, "--company", QString::number(m_s->firmaId()), przyklad});
    QVERIFY2(kod == 0, qPrintable(err));
    // Nine lines: six documents, two invoice settlements and one loan repayment. The deposit added
    // at a settlement gets its own line in the summary.
    QCOMPARE(out, QStringLiteral("Wprowadzono: 9 wierszy do firmy Firma\n  Sprzedaż: 1\n  Zakupy: 1\n  Wpłata: 1\n"
                                 "  Wypłata: 1\n  Kredyt: 1\n  Odsetki od kredytu: 1\n  Rozliczenia faktur: 2\n"
                                 "  Wpłaty dopisane przy rozliczeniach: 1\n  Spłaty kredytów: 1\n"));
    // Three settlement rows: two invoice payments and the repayment.
    QCOMPARE(m_s->column("select NR_DOKUM from ROZLICZ order by NR_DOKUM"), (QStringList{"SP 1", "WB 12", "WB 13"}));
    // A quoted contractor keeps its quotes and its semicolon.
    QCOMPARE(m_s->one("select KONTRAHENT from TRANS where NR_DOKUM = 'FZ 7/2024'"),
             QString::fromUtf8("Żelazo \"Import\"; Sp. z o.o."));

    // Again: its invoices and loan are in the database already, and nothing is stored.
    std::tie(kod, out, err) = admin({"import-documents", "--config", ini, "--company", "Firma", przyklad});
    // A repeat fails the command with exit code 1; every repeated line is listed and nothing is
    // stored.
    QCOMPARE(kod, 1);
    QVERIFY2(err.contains(QStringLiteral("Błąd: Wiersz 2: Dokument FV 1/2024 od Hansa Logistik GmbH jest już w bazie z dnia "
                                         "04-03-2024.")),
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("Błąd: Wiersz 8: Dokument UK 5/2024 od Bank Śląski S.A. jest już w bazie")),
             qPrintable(err));
    QVERIFY(err.contains(QStringLiteral("nic nie zostało zapisane")));
    // Still 7 TRANS rows from the second run: six documents plus the deposit added at a
    // settlement.
    QCOMPARE(m_s->one("select count(*) from TRANS"), QStringLiteral("7"));

    // A path that cannot be read also exits with 1.
    std::tie(kod, out, err) = admin({"import-documents", "--config", ini, "--company", "Firma", dir.filePath("brak.csv")});
    QCOMPARE(kod, 1);
    QVERIFY(err.contains(QStringLiteral("Nie można odczytać pliku")));
}

QTEST_GUILESS_MAIN(TestImportDokumentow)
#include "tst_importdokumentow.moc"
