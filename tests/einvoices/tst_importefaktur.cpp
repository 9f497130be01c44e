/*
 * Tests the import of structured e-invoices into TRANS, end to end. Each test gets a fresh
 * session: the company has a NIP, EUR and USD accounts, and NBP tables for the working days of
 * early March 2026. ImportEFaktur::Wczytaj reads XML files, folders or ZIP archives into one
 * Pozycja per file, each with a Stan, a description, amounts, a proposed rate and notes. Importuj
 * then either only checks (third argument true) or writes rows and sets zapisano, optionally
 * honouring a tick per position. Stored rows are compared with rows the invoice dialog's own save
 * path writes, with a repeated import, and with the admin command's output and exit codes.
 */
#include "core/AppError.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/SqlLiterals.h"
#include "core/Wpisy.h"
#include "documents/PolaDokumentu.h"
#include "documents/ZapisDokumentu.h"
#include "einvoices/ImportEFaktur.h"
#include "einvoices/KursyFaktur.h"
#include "rates/KursyNbp.h"
#include "rates/PropozycjaKursu.h"
#include "support/EFakturyTestowe.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace core;
using namespace einvoices;
using Stan = ImportEFaktur::Stan;

namespace {

// Fixture folder whose path comes from the build. Files found in it are reported with the folder
// prefix "data/", as fixtures checks.
const QString Dane = QStringLiteral(DYFERON_EINVOICES_DATA);
// Written into the company in init. Per the refusal messages, the import matches this NIP against
// seller and buyer to choose sale or purchase.
const QString NipFirmy = QStringLiteral("1234563218");

Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

// Turns dotted text such as "4.2530" or "-200" into a Currency for the dialog fields of
// sameRowsAsTheDialog. The same precision argument serves amounts and rates.
Currency c(const char *s)
{
    return WpisanaKwota(QLatin1String(s), 4);
}

// Everything an invoice entry writes, ids left out.
const QString SqlTrans = QStringLiteral(
    "select KOD_OPER, NR_DOKUM, KONTRAHENT, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_TRANS, DATA_KURS, KURS, PRZEL, NETTO_PLN, "
    "VAT_PLN, NETTO_ROZL, VAT_ROZL, ROZLICZONE, NIE_LICZ_ROZN, DATA_WPR from TRANS order by KOD_OPER, NR_DOKUM");

// Returns an empty array when the fixture cannot be opened, so a missing file becomes an empty ZIP
// member instead of failing here.
QByteArray plik(const QString &nazwa)
{
    QFile f(QDir(Dane).filePath(nazwa));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written; a short write counts as failure.
bool zapisz(const QString &sciezka, const QByteArray &dane)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

// Returns the first position whose path ends with the suffix, or null. The pointer aims into
// w.pozycje, so it is valid only while w lives unchanged. Passing a leading '/' or folder keeps a
// suffix from matching another file's name.
const ImportEFaktur::Pozycja *znajdz(const ImportEFaktur::Wynik &w, const QString &koncowka)
{
    for (const ImportEFaktur::Pozycja &p : w.pozycje)
        if (p.plik.endsWith(koncowka))
            return &p;
    return nullptr;
}

// Builds one "path: state-number description" line per position, used as the failure message of
// QVERIFY2.
QStringList stany(const ImportEFaktur::Wynik &w)
{
    QStringList s;
    for (const ImportEFaktur::Pozycja &p : w.pozycje)
        s.append(p.plik + QStringLiteral(": ") + QString::number(static_cast<int>(p.stan)) + QStringLiteral(" ") + p.opis);
    return s;
}

} // namespace

// Structured e-invoices entered through the batch entry: what each file
// means for the company, the rows stored, archives, repeats and refusals.
class TestImportEFaktur : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fixtures_data();
    void fixtures();
    void sameRowsAsTheDialog();
    void zipReadsAsTheFolder();
    void importedAgainStoresNothing();
    void sameInvoiceTwiceInOneImport();
    void untickedNotStored();
    void companyWithoutNipCannotImport();
    void refusals_data();
    void refusals();
    void ratesTheInvoiceStates_data();
    void ratesTheInvoiceStates();
    void amountsOfTheInvoiceCurrency();
    void correctionWithoutAmounts();
    void command();
    void ratesOfThePeriodAsTheDatabase();

private:
    // Reads the paths for the test company. With sprawdz, it runs Importuj in checking mode, which
    // stores nothing: fixtures asserts TRANS is still empty afterwards.
    ImportEFaktur::Wynik wczytaj(const QStringList &sciezki, bool sprawdz = true);
    // Writes the generated invoice as faktura.xml in the temporary folder, replacing any earlier
    // one. It returns an empty result if writing fails, so the caller's size check fails.
    ImportEFaktur::Wynik jedna(const EFakturyTestowe::Faktura &f);

    // Recreated in init and dropped in cleanup, so no rows or rates carry from one test to the
    // next.
    std::unique_ptr<TestSession> m_s;
    // Shared by all tests of the run; files written here are overwritten by name, not removed
    // between tests.
    QTemporaryDir m_dir;
};

void TestImportEFaktur::init()
{
    // Each test starts from its own database; everything below is set up again every time.
    m_s = std::make_unique<TestSession>();
    m_s->exec(QStringLiteral("UPDATE FIRMY SET NIP = '%1' WHERE FIRMA_ID = %2").arg(NipFirmy).arg(m_s->firmaId()));
    // Only EUR and USD get accounts, which is why a GBP invoice is refused in refusals.
    for (const char *w : {"EUR", "USD"})
        m_s->exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (%1, '%2')").arg(m_s->firmaId()).arg(QLatin1String(w)));
    // The tables of the working days of 2-13 March 2026, as a download
    // leaves them: EUR 4.25 + day/1000, USD 3.94 + day/1000.
    QStringList tabele;
    // KURS_ID values are given explicitly and counted up, one per currency and day.
    int id = 5000;
    for (int dzien : {2, 3, 4, 5, 6, 9, 10, 11, 12, 13}) {
        const QString data = sqlDate(d(2026, 3, dzien));
        // Each table day gets a WCZYTANE row as well as its KURSY rows, matching what a download
        // leaves.
        tabele.append(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES (%1, 'a%2')").arg(data).arg(dzien));
        // Worked example: on 3 March, EUR is raw 42500 + 30 = 42530, that is 4.2530. This is the
        // rate fixtures expects for sprzedaz_eur.xml, whose rate date is 03-03-2026.
        for (const auto &[wal, kurs] : {std::pair{"EUR", 42500}, std::pair{"USD", 39400}})
            tabele.append(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (%1, %2, '%3', 1, %4)")
                              .arg(id++)
                              .arg(data, QLatin1String(wal), sqlCurr(Currency::fromRaw(kurs + 10 * dzien))));
    }
    // All inserts run as one batch after the loop, not one statement at a time.
    m_s->sesja().ExecuteSQLs(tabele);
}

void TestImportEFaktur::cleanup()
{
    // Destroys the session so the next init starts with an empty database.
    m_s.reset();
}

ImportEFaktur::Wynik TestImportEFaktur::wczytaj(const QStringList &sciezki, bool sprawdz)
{
    ImportEFaktur import(m_s->sesja());
    ImportEFaktur::Wynik w = import.Wczytaj(m_s->firmaId(), sciezki);
    if (sprawdz)
        import.Importuj(m_s->firmaId(), w, true);
    return w;
}

ImportEFaktur::Wynik TestImportEFaktur::jedna(const EFakturyTestowe::Faktura &f)
{
    const QString sciezka = m_dir.filePath(QStringLiteral("faktura.xml"));
    if (!zapisz(sciezka, EFakturyTestowe::Xml(f)))
        return {};
    return wczytaj({sciezka});
}

void TestImportEFaktur::fixtures_data()
{
    QTest::addColumn<QString>("plik");
    QTest::addColumn<int>("stan");
    QTest::addColumn<QString>("kodOper");
    QTest::addColumn<QString>("numer");
    QTest::addColumn<QString>("kontrahent");
    QTest::addColumn<QString>("waluta");
    QTest::addColumn<QString>("netto");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("dataKursu");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<QStringList>("uwagi");

    // Only the first five rows end in this state; the others are skipped kinds or errors with no
    // rate.
    const int doWpisania = static_cast<int>(Stan::DoWpisania);
    QTest::newRow("sale in EUR, the NBP rate of the day before delivery")
        << "sprzedaz_eur.xml" << doWpisania << "S" << "FV 12/03/2026" << QString::fromUtf8("Kowalski „Ósemka” Sp. z o.o.")
        << "EUR" << "1100,00" << "238,00" << "4,2530" << "03-03-2026" << "do wpisania" << QStringList();
    // The invoice's own 4.3000 differs from the 5 March table, 4.2550. It is kept, and the
    // dialog's confirmation question is recorded under pytania.
    QTest::newRow("sale in EUR at the invoice's own rate, asked as the dialog asks")
        << "sprzedaz_eur_kurs.xml" << doWpisania << "S" << "FV 13/03/2026" << "Nowak Transport Sp.j." << "EUR" << "500,50"
        << "115,12" << "4,3000" << "05-03-2026" << "do wpisania"
        << QStringList{"Kurs NBP dla EUR z dnia 05-03-2026 r. jest inny niż podany.\rKontynuować mimo to?"};
    // Kind Z because the company is the buyer here. 3.9488 differs from the 6 March USD table,
    // 3.9460, so the question appears again.
    QTest::newRow("purchase in USD at the rate all its lines state")
        << "zakup_usd.xml" << doWpisania << "Z" << "FZ/2026/0457" << "Amber Trade Sp. z o.o." << "USD" << "845,25"
        << "184,00" << "3,9488" << "06-03-2026" << "do wpisania"
        << QStringList{"Kurs NBP dla USD z dnia 06-03-2026 r. jest inny niż podany.\rKontynuować mimo to?"};
    // Negative net and VAT pass through unchanged; the rate is the 10 March table, 4.2500 +
    // 0.0100.
    QTest::newRow("correction with negative amounts")
        << "korekta_eur.xml" << doWpisania << "S" << "FK 2/03/2026" << QString::fromUtf8("Kowalski „Ósemka” Sp. z o.o.")
        << "EUR" << "-200,00" << "-46,00" << "4,2600" << "10-03-2026" << "do wpisania" << QStringList();
    // The buyer name is cut to 50 characters, and the cut is reported as a note, not an error.
    QTest::newRow("buyer abroad without NIP, name cut to the column")
        << "nabywca_zagraniczny.xml" << doWpisania << "S" << "FV 15/03/2026"
        << QString::fromUtf8("Hansa Logistik Gesellschaft für Spedition und Lage") << "EUR" << "2450,75" << "0,00" << "4,2590"
        << "09-03-2026" << "do wpisania"
        << QStringList{QString::fromUtf8("nazwę kontrahenta skrócono do 50 znaków: „Hansa Logistik Gesellschaft für "
                                         "Spedition und Lage”.")};
    // PLN and skipped rows have no rate, so their rate and date columns are empty strings.
    QTest::newRow("invoice in PLN skipped") << "pln.xml" << static_cast<int>(Stan::WPln) << "Z" << "12/2026"
                                            << "Biuro Rachunkowe Saldo" << "PLN" << "1500,00" << "345,00" << "" << ""
                                            << QString::fromUtf8("faktura w PLN – pominięta") << QStringList();
    QTest::newRow("advance invoice listed with its kind")
        << "zaliczka.xml" << static_cast<int>(Stan::NieWpisywana) << "S" << "FZAL 1/03/2026" << "Nowak Transport Sp.j."
        << "EUR" << "300,00" << "69,00" << "" << "" << QString::fromUtf8("faktura zaliczkowa (ZAL) – nie jest wpisywana")
        << QStringList();
    // Only the start of the description is compared, because the XML parser's own message follows
    // the position.
    QTest::newRow("malformed file is an error of that file")
        << "uszkodzona.xml" << static_cast<int>(Stan::Blad) << "" << "" << "" << "" << "0,00" << "0,00" << "" << ""
        << "plik nie jest poprawnym dokumentem XML (wiersz 15, kolumna 0): " << QStringList();
    QTest::newRow("another XML document") << "inny_dokument.xml" << static_cast<int>(Stan::NieFaktura) << "" << "" << ""
                                          << "" << "0,00" << "0,00" << "" << ""
                                          << QString::fromUtf8("nie jest fakturą ustrukturyzowaną") << QStringList();
}

// Every row reads the whole folder again and looks up its own file, so each row also checks the
// shared count of nine.
void TestImportEFaktur::fixtures()
{
    QFETCH(QString, plik);
    QFETCH(int, stan);
    QFETCH(QString, kodOper);
    QFETCH(QString, numer);
    QFETCH(QString, kontrahent);
    QFETCH(QString, waluta);
    QFETCH(QString, netto);
    QFETCH(QString, vat);
    QFETCH(QString, kurs);
    QFETCH(QString, dataKursu);
    QFETCH(QString, opis);
    QFETCH(QStringList, uwagi);

    // The whole folder at once, checked without storing.
    const ImportEFaktur::Wynik w = wczytaj({Dane});
    // Every file of the folder gets a position, errors and non-invoices included.
    QCOMPARE(w.pozycje.size(), size_t(9));
    QCOMPARE(m_s->rows(SqlTrans), QStringList());
    // The leading '/' keeps "sprzedaz_eur.xml" from matching another file ending the same way.
    const ImportEFaktur::Pozycja *p = znajdz(w, QLatin1Char('/') + plik);
    QVERIFY(p);
    // Paths are reported relative to the folder's parent, so they start with the folder name
    // "data/".
    QCOMPARE(p->plik, QStringLiteral("data/") + plik);
    QVERIFY2(p->opis.startsWith(opis), qPrintable(p->opis));
    QCOMPARE(static_cast<int>(p->stan), stan);
    QCOMPARE(p->kodOper, kodOper);
    QCOMPARE(p->numer, numer);
    QCOMPARE(p->kontrahent, kontrahent);
    QCOMPARE(p->kodWal, waluta);
    QCOMPARE(FormatKwota(p->netto, 2, false), netto);
    QCOMPARE(FormatKwota(p->vat, 2, false), vat);
    // A zero rate means none was proposed and is compared as an empty string, as in the PLN row.
    QCOMPARE(p->kurs.isZero() ? QString() : FormatKurs(p->kurs), kurs);
    QCOMPARE(DataNaStr(p->dataKursu), dataKursu);
    // Notes come first, then rate questions; the expected list is written in that order.
    QCOMPARE(p->uwagi + p->pytania, uwagi);
}

void TestImportEFaktur::sameRowsAsTheDialog()
{
    ImportEFaktur import(m_s->sesja());
    // False here stores; positions that were not blocked are written even though one file of the
    // folder is malformed.
    ImportEFaktur::Wynik w = import.Wczytaj(m_s->firmaId(), {Dane});
    import.Importuj(m_s->firmaId(), w, false);
    // On failure, the message lists every position's state and description.
    QVERIFY2(w.zapisano, qPrintable(stany(w).join('\n')));
    QCOMPARE(w.liczba(Stan::Wpisana), 5);
    // 5 entered + 1 PLN + 1 advance + 1 non-invoice + 1 error accounts for all nine files.
    QCOMPARE(w.Podsumowanie(),
             QString::fromUtf8("Wpisano: 5 (sprzedaż 4, zakup 1). Pominięto: w PLN: 1, zaliczkowe i rozliczeniowe: 1, "
                               "nie są fakturami ustrukturyzowanymi: 1. Błędy: 1."));
    // Each entered position carries the TRANS_ID of its row, checked through the number stored
    // there.
    for (const ImportEFaktur::Pozycja &p : w.pozycje)
        if (p.stan == Stan::Wpisana)
            QCOMPARE(m_s->one(QStringLiteral("select NR_DOKUM from TRANS where TRANS_ID = %1").arg(p.transId)), p.numer);
    const QStringList zEFaktur = m_s->rows(SqlTrans);

    // The same invoices typed in the invoice dialog (its rate question answered yes), in a second database.
    TestSession drugi;
    for (const char *w : {"EUR", "USD"})
        drugi.exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (%1, '%2')").arg(drugi.firmaId()).arg(QLatin1String(w)));
    // Fills the fields as the invoice dialog would. It requires Sprawdz to return no message, then
    // saves through the same writer the dialog uses.
    auto dokument = [&](TOperacja o, const char *wal, const char *kontrahent, const char *nr, Date data, const char *netto,
                        const char *vat, const char *kurs, Date dataKursu) {
        documents::PolaDokumentu p;
        p.firmaId = drugi.firmaId();
        p.operacja = o;
        p.kodWal = QLatin1String(wal);
        p.kontrahent = QString::fromUtf8(kontrahent);
        p.nrDokum = QLatin1String(nr);
        p.dataDokumentu = data;
        p.netto = c(netto);
        p.vat = c(vat);
        p.kurs = c(kurs);
        p.dataKursu = dataKursu;
        QCOMPARE(documents::ZapisDokumentu::Sprawdz(p), QString());
        documents::ZapisDokumentu::Zapisz(drugi.sesja(), p);
    };
    // Invoice dates one working day after each rate date, as in the fixtures, so every derived
    // column can match.
    dokument(toSprzedaz, "EUR", "Kowalski „Ósemka” Sp. z o.o.", "FV 12/03/2026", d(2026, 3, 4), "1100", "238", "4.2530",
             d(2026, 3, 3));
    dokument(toSprzedaz, "EUR", "Nowak Transport Sp.j.", "FV 13/03/2026", d(2026, 3, 6), "500.50", "115.12", "4.3",
             d(2026, 3, 5));
    dokument(toZakupy, "USD", "Amber Trade Sp. z o.o.", "FZ/2026/0457", d(2026, 3, 9), "845.25", "184", "3.9488",
             d(2026, 3, 6));
    dokument(toSprzedaz, "EUR", "Kowalski „Ósemka” Sp. z o.o.", "FK 2/03/2026", d(2026, 3, 11), "-200", "-46", "4.26",
             d(2026, 3, 10));
    dokument(toSprzedaz, "EUR", "Hansa Logistik Gesellschaft für Spedition und Lage", "FV 15/03/2026", d(2026, 3, 10),
             "2450.75", "0", "4.2590", d(2026, 3, 9));
    // Every column of SqlTrans, for every row in number order, must be identical between the two
    // databases.
    QCOMPARE(zEFaktur, drugi.rows(SqlTrans));
}

void TestImportEFaktur::zipReadsAsTheFolder()
{
    // An explicit directory member, which must not become a position.
    QList<QPair<QString, QByteArray>> czlonki{{QStringLiteral("2026/"), QByteArray()}};
    // Files are added in name order under 2026/03/, so the archive lists them as the folder does.
    for (const QString &n : QDir(Dane).entryList(QDir::Files, QDir::Name))
        czlonki.append({QStringLiteral("2026/03/") + n, plik(n)});
    // A text file and a PDF are not invoices; they are counted in inne rather than listed as
    // positions.
    czlonki.append({QStringLiteral("2026/opis.txt"), QByteArray("Faktury z marca.\n")});
    czlonki.append({QStringLiteral("2026/FV_12_03_2026.pdf"), QByteArray("%PDF-1.4\n")});
    const QString zip = m_dir.filePath(QStringLiteral("faktury.zip"));
    QVERIFY(EFakturyTestowe::Zip(zip, czlonki));

    const ImportEFaktur::Wynik zFolderu = wczytaj({Dane});
    const ImportEFaktur::Wynik zArchiwum = wczytaj({zip});
    QCOMPARE(zArchiwum.inne, 2);
    QCOMPARE(zArchiwum.pozycje.size(), zFolderu.pozycje.size());
    // Positions are compared index by index, so the archive must yield them in the folder's order.
    for (size_t i = 0; i < zArchiwum.pozycje.size(); ++i) {
        const ImportEFaktur::Pozycja &a = zArchiwum.pozycje[i];
        const ImportEFaktur::Pozycja &f = zFolderu.pozycje[i];
        // The folder path minus its "data/" prefix, e.g. "data/pln.xml".mid(5) = "pln.xml", is
        // placed under the archive name and inner folders.
        QCOMPARE(a.plik, QStringLiteral("faktury.zip/2026/03/") + f.plik.mid(5));
        QCOMPARE(a.stan, f.stan);
        QCOMPARE(a.opis, f.opis);
        QCOMPARE(a.kurs, f.kurs);
        QCOMPARE(a.kontrahent, f.kontrahent);
    }
}

void TestImportEFaktur::importedAgainStoresNothing()
{
    const QString zip = m_dir.filePath(QStringLiteral("faktury.zip"));
    QList<QPair<QString, QByteArray>> czlonki;
    // Two foreign-currency invoices and one in PLN; only the first two can be entered.
    for (const char *n : {"sprzedaz_eur.xml", "zakup_usd.xml", "pln.xml"})
        czlonki.append({QLatin1String(n), plik(QLatin1String(n))});
    QVERIFY(EFakturyTestowe::Zip(zip, czlonki));
    ImportEFaktur import(m_s->sesja());
    ImportEFaktur::Wynik w = import.Wczytaj(m_s->firmaId(), {zip});
    import.Importuj(m_s->firmaId(), w, false);
    QCOMPARE(w.liczba(Stan::Wpisana), 2);
    const QStringList poPierwszym = m_s->rows(SqlTrans);
    QCOMPARE(poPierwszym.size(), 2);

    // The same ImportEFaktur object reads again. The two rows now in TRANS turn both invoices into
    // JuzWBazie.
    ImportEFaktur::Wynik znowu = import.Wczytaj(m_s->firmaId(), {zip});
    import.Importuj(m_s->firmaId(), znowu, false);
    // zapisano is still true when there was nothing new to write.
    QVERIFY(znowu.zapisano);
    QCOMPARE(znowu.liczba(Stan::Wpisana), 0);
    QCOMPARE(znowu.liczba(Stan::JuzWBazie), 2);
    // The description names the number, the counterparty and the stored document's date,
    // 04-03-2026.
    QCOMPARE(znajdz(znowu, QStringLiteral("sprzedaz_eur.xml"))->opis, QString::fromUtf8("Dokument FV 12/03/2026 od Kowalski „Ósemka” Sp. z o.o. jest już w "
                                                      "bazie z dnia 04-03-2026."));
    QCOMPARE(znowu.Podsumowanie(), QString::fromUtf8("Wpisano: 0. Pominięto: już w bazie: 2, w PLN: 1."));
    // The second import changed no row.
    QCOMPARE(m_s->rows(SqlTrans), poPierwszym);
}

void TestImportEFaktur::sameInvoiceTwiceInOneImport()
{
    // The folder, and one of its files named again: read twice, entered once.
    ImportEFaktur import(m_s->sesja());
    // The single file is listed before the folder. Positions follow argument order, so it is
    // position 0.
    ImportEFaktur::Wynik w = import.Wczytaj(m_s->firmaId(), {QDir(Dane).filePath("zakup_usd.xml"), Dane});
    import.Importuj(m_s->firmaId(), w, false);
    // A file named directly is reported by its own path, not under "data/".
    QCOMPARE(w.pozycje[0].plik, QStringLiteral("zakup_usd.xml"));
    QCOMPARE(w.pozycje[0].stan, Stan::Wpisana);
    // The folder prefix skips position 0, whose path has no "data/".
    const ImportEFaktur::Pozycja *drugi = znajdz(w, QStringLiteral("data/zakup_usd.xml"));
    QVERIFY(drugi);
    // The second copy of the same invoice in one import is caught as already stored, not written
    // twice.
    QCOMPARE(drugi->stan, Stan::JuzWBazie);
    QCOMPARE(w.liczba(Stan::Wpisana), 5);
    QCOMPARE(m_s->one("select count(*) from TRANS where NR_DOKUM = 'FZ/2026/0457'"), QStringLiteral("1"));
}

void TestImportEFaktur::untickedNotStored()
{
    ImportEFaktur import(m_s->sesja());
    ImportEFaktur::Wynik w = import.Wczytaj(m_s->firmaId(), {Dane});
    import.Importuj(m_s->firmaId(), w, true);
    // One flag per position, in the same order as w.pozycje.
    std::vector<bool> zaznaczone;
    for (const ImportEFaktur::Pozycja &p : w.pozycje)
        zaznaczone.push_back(p.doWpisania() && !p.plik.endsWith(QLatin1String("korekta_eur.xml")));
    import.Importuj(m_s->firmaId(), w, false, zaznaczone);
    QVERIFY(w.zapisano);
    QCOMPARE(w.liczba(Stan::Wpisana), 4);
    QCOMPARE(znajdz(w, QStringLiteral("korekta_eur.xml"))->opis, QString::fromUtf8("nie zaznaczono – nie wpisano"));
    QVERIFY(w.Podsumowanie().contains(QString::fromUtf8("Nie wpisano niezaznaczonych: 1.")));
    QCOMPARE(m_s->one("select count(*) from TRANS where NR_DOKUM = 'FK 2/03/2026'"), QStringLiteral("0"));
    QCOMPARE(m_s->one("select count(*) from TRANS"), QStringLiteral("4"));
}

void TestImportEFaktur::companyWithoutNipCannotImport()
{
    // Clears the NIP of every company, so the test company has none.
    m_s->exec(QStringLiteral("UPDATE FIRMY SET NIP = NULL"));
    ImportEFaktur import(m_s->sesja());
    try {
        import.Wczytaj(m_s->firmaId(), {Dane});
        QFAIL("a company without NIP imported");
    } catch (const AppError &e) {
        // The message explains why the NIP is needed and where to enter it; \r separates its two
        // parts.
        QCOMPARE(e.message(), QString::fromUtf8("Firma „Firma” nie ma wpisanego numeru NIP, a po nim rozpoznaje się, czy "
                                                "e-faktura jest sprzedażą, czy zakupem.\rNIP należy wpisać w danych firmy: "
                                                "w oknie głównym „Firmy - kartoteka, parametry”, potem „Popraw”."));
    }
}

void TestImportEFaktur::refusals_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("opis");
    // Appended to every refusal caused by missing or outdated NBP tables.
    const QString pobierz = QString::fromUtf8("\rNależy pobrać aktualne kursy walut („Pobierz aktualne kursy walut” w oknie głównym).");
    // The generated invoice's buyer has no NIP, so changing only the seller's NIP leaves the
    // company on neither side.
    QTest::newRow("neither party is the company")
        << "nipSprzedawcy" << "7770001111"
        << QString::fromUtf8("faktura nie dotyczy firmy „Firma” (NIP 1234563218): sprzedawca NIP 7770001111, nabywca bez NIP.");
    QTest::newRow("currency without an account") << "waluta" << "GBP"
                                                 << "kolumna \"waluta\": firma nie ma rachunku w walucie \"GBP\".";
    // The newest EUR table is from 13 March, which counts as too old for an invoice of 20 April.
    QTest::newRow("rates out of date") << "p1" << "2026-04-20"
                                       << QString::fromUtf8("Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w bazie "
                                                            "sprzed dnia 20-04-2026 r. jest z dnia 13-03-2026 r.") + pobierz;
    // The own rate does not avoid the refusal; refusals moves this row's date to 20 April.
    QTest::newRow("rates out of date, the invoice's own rate too")
        << "kursWalutyZ" << "4.3000"
        << QString::fromUtf8("Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w bazie sprzed dnia 20-04-2026 r. jest "
                             "z dnia 13-03-2026 r.") + pobierz;
    // The earliest table is 2 March itself, and a rate from before the document date is needed, so
    // there is none.
    QTest::newRow("no rates before the date") << "p1" << "2026-03-02"
                                              << QString::fromUtf8("Brak aktualnego kursu NBP dla EUR: w bazie nie ma kursu EUR "
                                                                   "sprzed dnia 02-03-2026 r.") + pobierz;
    QTest::newRow("date before 2018") << "p1" << "2017-12-29"
                                      << QString::fromUtf8("Data dokumentu nie może być wcześniejsza niż 01-01-2018 r.");
    QTest::newRow("no number") << "numer" << "" << "Numer dokumentu nie podany.";
    QTest::newRow("number too long") << "numer" << QString(41, QLatin1Char('7'))
                                     << QString::fromUtf8("Numer dokumentu może mieć najwyżej 40 znaków (wpisano 41).");
    // Only the start is compared; the rest of the message about characters outside WIN1250 is not
    // checked.
    QTest::newRow("name outside WIN1250") << "nazwaNabywcy" << QString::fromUtf8("北京贸易有限公司")
                                          << "Nazwa kontrahenta";
    // Only a VAT field is given, so the net total is missing.
    QTest::newRow("no net amount") << "kwoty" << "P_14_1=23.00"
                                   << "Kwota netto transakcji walutowej nie podana.";
    QTest::newRow("amount with a comma") << "kwoty" << "P_13_1=12,50"
                                         << QString::fromUtf8("Fa/P_13_1: \"12,50\" nie jest poprawną liczbą.");
    QTest::newRow("amount with three decimals")
        << "kwoty" << "P_13_1=12.505" << QString::fromUtf8("Fa/P_13_1: \"12.505\" ma więcej niż 2 miejsca po przecinku.");
    QTest::newRow("date written the Polish way")
        << "p1" << "05-03-2026" << QString::fromUtf8("Fa/P_1: \"05-03-2026\" nie jest poprawną datą (rrrr-mm-dd).");
    // An impossible day fails as a date, but only the field prefix is compared.
    QTest::newRow("day that does not exist") << "p1" << "2026-02-30" << "Fa/P_1: ";
    QTest::newRow("rate not a number") << "kursWalutyZ" << "4,30"
                                       << QString::fromUtf8("Fa/KursWalutyZ: \"4,30\" nie jest poprawnym kursem.");
    QTest::newRow("unknown kind") << "rodzaj" << "FOO" << QString::fromUtf8("nieznany rodzaj faktury „FOO” (Fa/RodzajFaktury).");
    QTest::newRow("no currency") << "waluta" << "" << "faktura nie podaje waluty (Fa/KodWaluty).";
}

void TestImportEFaktur::refusals()
{
    QFETCH(QString, pole);
    QFETCH(QString, wartosc);
    QFETCH(QString, opis);
    // Defaults of the generator give a valid EUR sale to the company; only the field named by the
    // row is changed.
    EFakturyTestowe::Faktura f;
    // 5 March has tables before it, so rates never cause a refusal unless the row moves the date.
    f.p1 = QStringLiteral("2026-03-05");
    if (pole == QLatin1String("nipSprzedawcy"))
        f.nipSprzedawcy = wartosc;
    else if (pole == QLatin1String("waluta"))
        f.waluta = wartosc;
    else if (pole == QLatin1String("p1"))
        f.p1 = wartosc;
    else if (pole == QLatin1String("kursWalutyZ"))
        f.kursWalutyZ = wartosc;
    else if (pole == QLatin1String("numer"))
        f.numer = wartosc;
    else if (pole == QLatin1String("nazwaNabywcy"))
        f.nazwaNabywcy = wartosc;
    else if (pole == QLatin1String("rodzaj"))
        f.rodzaj = wartosc;
    else if (pole == QLatin1String("kwoty"))
        f.kwoty = {{wartosc.section('=', 0, 0), wartosc.section('=', 1)}};
    // This row already uses the rate field, so its out-of-date day is set here.
    if (QTest::currentDataTag() == QLatin1String("rates out of date, the invoice's own rate too"))
        f.p1 = QStringLiteral("2026-04-20");
    const ImportEFaktur::Wynik w = jedna(f);
    QCOMPARE(w.pozycje.size(), size_t(1));
    QCOMPARE(w.pozycje[0].stan, Stan::Blad);
    QVERIFY2(w.pozycje[0].opis.startsWith(opis), qPrintable(w.pozycje[0].opis));
    // bledy() counts positions in the Blad state; exactly one file means exactly one error.
    QCOMPARE(w.bledy(), 1);
}

void TestImportEFaktur::ratesTheInvoiceStates_data()
{
    QTest::addColumn<QString>("kursWalutyZ");
    QTest::addColumn<QStringList>("kursyWierszy");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QStringList>("uwagi");
    QTest::addColumn<QString>("zapisany");
    // An invoice dated 5 March takes the table of the day before, 4 March; the expected question
    // names that day.
    const QString pytanie = QString::fromUtf8("Kurs NBP dla EUR z dnia 04-03-2026 r. jest inny niż podany.\rKontynuować mimo to?");
    // The NBP table of 04-03-2026 holds 4.2540.
    QTest::newRow("none: the NBP proposal") << "" << QStringList() << "4,2540" << QStringList() << "4.254";
    // Six decimals equal to the NBP value compare as the same rate, so no question is asked.
    QTest::newRow("the NBP rate itself: no question") << "4.254000" << QStringList() << "4,2540" << QStringList() << "4.254";
    QTest::newRow("KursWalutyZ") << "4.31" << QStringList() << "4,3100" << QStringList{pytanie} << "4.31";
    // 4.312350 to four places is 4.3124, the half rounded up. Both the rounding note and the
    // question are recorded.
    QTest::newRow("six decimals rounded half away from zero")
        << "4.312350" << QStringList() << "4,3124"
        << QStringList{QString::fromUtf8("Fa/KursWalutyZ: kurs 4.312350 zaokrąglono do 4,3124."), pytanie} << "4.3124";
    // "4.3" and "4.3000" are the same value, so the lines count as alike and their rate is used.
    QTest::newRow("every line alike") << "" << QStringList{"4.3", "4.3000"} << "4,3000" << QStringList{pytanie} << "4.3";
    // KursWalutyZ wins over line rates, even when all the lines agree on another value.
    QTest::newRow("KursWalutyZ before the lines") << "4.29" << QStringList{"4.3", "4.3"} << "4,2900" << QStringList{pytanie} << "4.29";
    // With KursWalutyZ present, differing lines produce no note about differing rates.
    QTest::newRow("KursWalutyZ before lines that differ") << "4.29" << QStringList{"4.3", "4.31"} << "4,2900"
                                                          << QStringList{pytanie} << "4.29";
    const QString rozne = QString::fromUtf8("wiersze faktury podają różne kursy waluty (FaWiersz/KursWaluty) – wpisano kurs NBP.");
    // Without KursWalutyZ, differing line rates fall back to the NBP proposal, with a note and no
    // question.
    QTest::newRow("lines differ: the NBP proposal") << "" << QStringList{"4.3", "4.31"} << "4,2540" << QStringList{rozne} << "4.254";
    // A line without a rate counts as differing.
    QTest::newRow("a line without one: the NBP proposal") << "" << QStringList{"4.3", ""} << "4,2540" << QStringList{rozne} << "4.254";
}

void TestImportEFaktur::ratesTheInvoiceStates()
{
    QFETCH(QString, kursWalutyZ);
    QFETCH(QStringList, kursyWierszy);
    QFETCH(QString, kurs);
    QFETCH(QStringList, uwagi);
    QFETCH(QString, zapisany);
    EFakturyTestowe::Faktura f;
    f.p1 = QStringLiteral("2026-03-05");
    f.kursWalutyZ = kursWalutyZ;
    f.kursyWierszy = kursyWierszy;
    ImportEFaktur import(m_s->sesja());
    const QString sciezka = m_dir.filePath(QStringLiteral("faktura.xml"));
    QVERIFY(zapisz(sciezka, EFakturyTestowe::Xml(f)));
    // Read and stored directly, without the checking pass of wczytaj.
    ImportEFaktur::Wynik w = import.Wczytaj(m_s->firmaId(), {sciezka});
    import.Importuj(m_s->firmaId(), w, false);
    QVERIFY2(w.zapisano, qPrintable(stany(w).join('\n')));
    const ImportEFaktur::Pozycja &p = w.pozycje[0];
    QCOMPARE(FormatKurs(p.kurs), kurs);
    // Even when the invoice's own rate is used, the rate date is the proposal's, 4 March.
    QCOMPARE(p.dataKursu, d(2026, 3, 4));
    QCOMPARE(p.uwagi + p.pytania, uwagi);
    // As stored: the rate with the proposal's day.
    QCOMPARE(m_s->rows("select KURS, DATA_KURS from TRANS"), QStringList{zapisany + QStringLiteral(" 2026-03-04")});
}

void TestImportEFaktur::amountsOfTheInvoiceCurrency()
{
    // Every net amount of the rates and procedures; the VAT of rates 1-5,
    // never its PLN counterpart (P_14_xW) nor the gross total.
    EFakturyTestowe::Faktura f;
    f.p1 = QStringLiteral("2026-03-05");
    // Drops the generator's default amounts so only the fields below count.
    f.kwoty.clear();
    const char *pola[] = {"P_13_1", "P_14_1", "P_14_1W", "P_13_2", "P_14_2", "P_14_2W", "P_13_3", "P_14_3", "P_13_4",
                          "P_14_4", "P_13_5", "P_14_5", "P_13_6_1", "P_13_6_2", "P_13_6_3", "P_13_7", "P_13_8", "P_13_9",
                          "P_13_10", "P_13_11", "P_15"};
    int i = 0;
    for (const char *p : pola)
        f.kwoty.append({QLatin1String(p), QStringLiteral("%1.01").arg(++i)});
    // A second P_13_1 is summed too, and a leading '+' is accepted.
    f.kwoty.append({QStringLiteral("P_13_1"), QStringLiteral("+0.5")});
    const ImportEFaktur::Wynik w = jedna(f);
    const ImportEFaktur::Pozycja &p = w.pozycje[0];
    QVERIFY2(p.stan == Stan::DoWpisania, qPrintable(p.opis));
    // Net: 1 + 4 + 7 + 9 + 11 + 13..20 (+0.5); VAT: 2 + 5 + 8 + 10 + 12.
    QCOMPARE(FormatKwota(p.netto, 2, false), QStringLiteral("164,63"));
    // 2+5+8+10+12 = 37, plus five times 0.01, gives 37.05. Positions 3, 6 and 21 are left out.
    QCOMPARE(FormatKwota(p.vat, 2, false), QStringLiteral("37,05"));
}

void TestImportEFaktur::correctionWithoutAmounts()
{
    // A correction of the buyer's data alone: nothing for the records, and
    // no error that would stop the import.
    EFakturyTestowe::Faktura f;
    f.rodzaj = QStringLiteral("KOR");
    // Every amount is zero, which for a KOR invoice means nothing changes in the records.
    f.kwoty = {{QStringLiteral("P_13_1"), QStringLiteral("0.00")}, {QStringLiteral("P_14_1"), QStringLiteral("0.00")}};
    const ImportEFaktur::Wynik w = jedna(f);
    QCOMPARE(w.pozycje[0].stan, Stan::BezKwot);
    QCOMPARE(w.pozycje[0].opis, QString::fromUtf8("korekta bez zmiany kwot – nie jest wpisywana"));
    // BezKwot is a skip, not an error, so it would not block the other files.
    QCOMPARE(w.bledy(), 0);
    // jedna only checks, so the summary begins "Do wpisania" rather than "Wpisano".
    QCOMPARE(w.Podsumowanie(), QString::fromUtf8("Do wpisania: 0. Pominięto: korekty bez zmiany kwot: 1."));
}

void TestImportEFaktur::command()
{
    const QString ini = m_dir.filePath(QStringLiteral("Dyferon.ini"));
    // A minimal config pointing the admin tool at this test's database file.
    QVERIFY(zapisz(ini, QStringLiteral("[Baza]\nPlik=%1\n").arg(m_s->database().name()).toUtf8()));
    // Runs the admin tool for the test company with the given options and paths. It returns exit
    // code, stdout and stderr.
    auto admin = [&](const QStringList &sciezki, const QStringList &opcje = {}) {
        QProcess p;
        p.start(QStringLiteral(DYFERON_ADMIN_PATH),
                QStringList{"import-invoices", "--config", ini, "--company", "Firma"} + opcje + sciezki);
        p.waitForFinished(60000);
        // A crash or timeout is reported as exit code -1, so it can never pass as 0 or 1.
        return std::tuple{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };

    // The folder with its malformed file: every line, the error by its file, nothing stored.
    auto [kod, out, err] = admin({Dane});
    // With one malformed file, the command writes nothing and exits 1, unlike Importuj in
    // sameRowsAsTheDialog.
    QCOMPARE(kod, 1);
    // One line per file with fields separated by " | ", and the rate printed as "rate z date".
    QVERIFY2(out.contains(QString::fromUtf8("data/sprzedaz_eur.xml | sprzedaż | FV 12/03/2026 | Kowalski „Ósemka” Sp. z o.o. "
                                            "| EUR | 1100,00 | 238,00 | 4,2530 z 03-03-2026 | do wpisania\n")),
             qPrintable(out));
    // Notes and questions follow on indented lines, with the question's \r printed as a space.
    QVERIFY2(out.contains(QString::fromUtf8("data/sprzedaz_eur_kurs.xml | sprzedaż | FV 13/03/2026 | Nowak Transport Sp.j. | "
                                            "EUR | 500,50 | 115,12 | 4,3000 z 05-03-2026 | do wpisania\n    uwaga: Kurs NBP "
                                            "dla EUR z dnia 05-03-2026 r. jest inny niż podany. Kontynuować mimo to?\n")),
             qPrintable(out));
    // A non-invoice gets only its path and description.
    QVERIFY(out.contains(QString::fromUtf8("data/inny_dokument.xml | nie jest fakturą ustrukturyzowaną\n")));
    // A skipped kind keeps its parties and amounts but leaves the rate column empty.
    QVERIFY(out.contains(QString::fromUtf8("data/zaliczka.xml | sprzedaż | FZAL 1/03/2026 | Nowak Transport Sp.j. | EUR | "
                                           "300,00 | 69,00 |  | faktura zaliczkowa (ZAL) – nie jest wpisywana\n")));
    // Errors go to stderr, prefixed "Błąd: " and the file's path.
    QVERIFY2(err.startsWith(QString::fromUtf8("Błąd: data/uszkodzona.xml: plik nie jest poprawnym dokumentem XML (wiersz 15")),
             qPrintable(err));
    QVERIFY(err.endsWith(QString::fromUtf8("E-faktury zawierają błędy; nic nie zostało zapisane.\n")));
    QCOMPARE(m_s->one("select count(*) from TRANS"), QStringLiteral("0"));

    // The good files: checked, stored, then nothing new.
    QStringList dobre;
    for (const QString &n : QDir(Dane).entryList(QDir::Files, QDir::Name))
        if (n != QLatin1String("uszkodzona.xml"))
            dobre.append(QDir(Dane).filePath(n));
    // --dry-run reports what would be entered, exits 0 and writes nothing.
    std::tie(kod, out, err) = admin(dobre, {"--dry-run"});
    QVERIFY2(kod == 0, qPrintable(err));
    QVERIFY(out.endsWith(QString::fromUtf8("Do wpisania: 5 (sprzedaż 4, zakup 1). Pominięto: w PLN: 1, zaliczkowe i "
                                           "rozliczeniowe: 1, nie są fakturami ustrukturyzowanymi: 1.\n"
                                           "Sprawdzono bez błędów (nic nie zapisano, --dry-run).\n")));
    QCOMPARE(m_s->one("select count(*) from TRANS"), QStringLiteral("0"));
    std::tie(kod, out, err) = admin(dobre);
    QVERIFY2(kod == 0, qPrintable(err));
    // Only a real run ends with the company it was stored in.
    QVERIFY2(out.endsWith(QString::fromUtf8("Wpisano: 5 (sprzedaż 4, zakup 1). Pominięto: w PLN: 1, zaliczkowe i "
                                            "rozliczeniowe: 1, nie są fakturami ustrukturyzowanymi: 1.\n"
                                            "Zapisano w firmie Firma.\n")),
             qPrintable(out));
    QVERIFY(out.contains(QString::fromUtf8("zakup_usd.xml | zakup | FZ/2026/0457 | Amber Trade Sp. z o.o. | USD | 845,25 | "
                                           "184,00 | 3,9488 z 06-03-2026 | wpisano\n")));
    QCOMPARE(m_s->one("select count(*) from TRANS"), QStringLiteral("5"));
    // A third run finds all five stored and ends with nothing new, still exiting 0.
    std::tie(kod, out, err) = admin(dobre);
    QVERIFY2(kod == 0, qPrintable(err));
    QVERIFY(out.contains(QString::fromUtf8("zakup_usd.xml | zakup | FZ/2026/0457 | Amber Trade Sp. z o.o. | USD | 845,25 | "
                                           "184,00 | 3,9488 z 06-03-2026 | Dokument FZ/2026/0457 od Amber Trade Sp. z o.o. "
                                           "jest już w bazie z dnia 09-03-2026.\n")));
    QVERIFY(out.endsWith(QString::fromUtf8("Nic nowego do wpisania do firmy Firma.\n")));
    QCOMPARE(m_s->one("select count(*) from TRANS"), QStringLiteral("5"));

    // Without the company's NIP, or without paths: refused with the reason.
    m_s->exec(QStringLiteral("UPDATE FIRMY SET NIP = NULL"));
    std::tie(kod, out, err) = admin(dobre);
    QCOMPARE(kod, 1);
    QVERIFY2(err.startsWith(QString::fromUtf8("Błąd: Firma „Firma” nie ma wpisanego numeru NIP")), qPrintable(err));
    // No paths at all is refused before any database work, with the exact message compared.
    std::tie(kod, out, err) = admin({});
    QCOMPARE(kod, 1);
    QCOMPARE(err, QString::fromUtf8("Błąd: Należy podać pliki XML, archiwa ZIP albo foldery e-faktur.\n"));
}

void TestImportEFaktur::ratesOfThePeriodAsTheDatabase()
{
    // Tables besides in January and in late March with a gap after them.
    m_s->sesja().ExecuteSQLs({"INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2026-01-15', 'a115')",
                              "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (9001, '2026-01-15', 'EUR', 1, 4.21)",
                              "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2026-03-20', 'a320')",
                              "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (9002, '2026-03-20', 'USD', 1, 3.99)"});
    // KursyNbp serves as the reference, read straight from the database.
    rates::KursyNbp baza(m_s->sesja());
    // Periods of one day, of the tables' days, and past them.
    const std::pair<Date, Date> okresy[] = {{d(2026, 3, 5), d(2026, 3, 5)}, {d(2026, 3, 9), d(2026, 3, 12)},
                                            {d(2026, 3, 16), d(2026, 4, 30)}, {Date(), Date()}};
    for (const auto &[od, doDnia] : okresy) {
        KursyFaktur okres(m_s->sesja(), od, doDnia);
        // Days around and after the January table, one in May, and every day from 27 February to
        // 31 March.
        QList<Date> dni{d(2026, 1, 14), d(2026, 1, 15), d(2026, 1, 16), d(2026, 1, 23), d(2026, 5, 4)};
        for (Date dzien = d(2026, 2, 27); dzien <= d(2026, 3, 31); ++dzien)
            dni.append(dzien);
        for (const Date dzien : dni) {
            const QString opis = DataNaStr(dzien) + QStringLiteral(" w okresie ") + DataNaStr(od) + QStringLiteral("..") + DataNaStr(doDnia);
            // DataPop must give the same date as KursyNbp for every day, whatever period the cache
            // was built for.
            QVERIFY2(okres.DataPop(dzien) == baza.DataPop(dzien), qPrintable(opis));
            // CHF has no tables at all, so both sources must agree on the empty case too.
            for (const QString &wal : {QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("CHF")}) {
                QVERIFY2(okres.KursWAL(dzien, wal) == baza.KursWAL(dzien, wal), qPrintable(opis + wal));
                QVERIFY2(okres.OstatniDzienKursu(wal, dzien) == baza.OstatniDzienKursu(wal, dzien), qPrintable(opis + wal));
                // The proposal built from the cache must match the database one in warning, rate
                // and rate date.
                const rates::PropozycjaKursu a = rates::PropozycjaKursu::Dokumentu(okres, dzien, wal);
                const rates::PropozycjaKursu b = rates::PropozycjaKursu::Dokumentu(baza, dzien, wal);
                QVERIFY2(a.ostrzezenie == b.ostrzezenie && a.kurs == b.kurs && a.dataKursu == b.dataKursu, qPrintable(opis + wal));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestImportEFaktur)
#include "tst_importefaktur.moc"
