/*
 * Drives the e-invoice import dialog from the documents workspace against a program fixture. init
 * builds a company with a tax number, EUR and USD accounts, ten days of published rates and a ZIP
 * of the sample invoices, then starts the program. reviewUntickAndSave opens the dialog through
 * its button and reads the archive through a replaced file chooser. It captures the grid, the
 * status and the details text after reading, after saving and after reading again, and checks them
 * once the dialog has closed. companyWithoutNip clears the tax number and expects one error
 * message instead of a dialog.
 */
#include "app/windows/TOkna.h"
#include "db/Dataset.h"
#include "documents/ListyDokumentow.h"
#include "documents/windows/TDokumTbl.h"
#include "einvoices/windows/TImportEFakturFrm.h"
#include "support/EFakturyTestowe.h"
#include "support/ProgramTestCase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using einvoices::TImportEFakturFrm;

namespace {

// Folder of the sample invoice files; every file in it becomes a member of the test archive.
const QString Dane = QStringLiteral(DYFERON_EINVOICES_DATA);

// Each line of the review: file, tick (+ ticked, - unticked, blank none) and what happens.
QStringList wykaz(TImportEFakturFrm *f)
{
    QStringList out;
    for (int i = 0; i < f->Siatka->rowCount(); ++i) {
        const QTableWidgetItem *plik = f->Siatka->item(i, TImportEFakturFrm::kPlik);
        // A row whose file cell is not checkable (skipped, refused or already entered) gets a
        // space, so the expected lists show which rows Save would consider.
        const QString znak = !(plik->flags() & Qt::ItemIsUserCheckable) ? QStringLiteral(" ")
            : plik->checkState() == Qt::Checked                        ? QStringLiteral("+")
                                                                       : QStringLiteral("-");
        // The tooltip carries the full path inside the archive, while the cell text is only the
        // file name. The description is cut at 40 characters so long messages compare by their
        // start: the XML error ends at "dokumentem XML (", which is exactly 40 characters.
        out.append(znak + QLatin1Char(' ') + plik->toolTip() + QStringLiteral(": ")
                   + f->Siatka->item(i, TImportEFakturFrm::kOpis)->text().left(40));
    }
    return out;
}

// Finds the row whose file cell text (the bare name, not the tooltip path) equals the given name,
// or returns -1 when no row has it.
int wiersz(TImportEFakturFrm *f, const QString &koncowka)
{
    for (int i = 0; i < f->Siatka->rowCount(); ++i)
        if (f->Siatka->item(i, TImportEFakturFrm::kPlik)->text() == koncowka)
            return i;
    return -1;
}

} // namespace

// "Importuj e-faktury..." in the documents workspace: a ZIP archive chosen,
// its review, an invoice unticked, the rest stored, the same archive again
// storing nothing new.
class TestImportEFakturFrm : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reviewUntickAndSave();
    void companyWithoutNip();

private:
    // Belongs to the test object, so the archive written by init stays on disk while each test
    // reads it.
    QTemporaryDir m_dir;
    QString m_zip;
};

void TestImportEFakturFrm::init()
{
    // A fresh fixture per test, so the second test does not see the invoices stored by the first.
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Firma"));
    // The import refuses a company without a tax number (see companyWithoutNip), so init sets one.
    m_fixture->exec(QStringLiteral("UPDATE FIRMY SET NIP = '1234563218' WHERE FIRMA_ID = 11"));
    m_fixture->exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'EUR')"));
    m_fixture->exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'USD')"));
    // Rate ids start at 700 and advance twice a day, EUR first: day 2 takes 700 and 701, and day 5
    // takes 706 and 707. Days 7 and 8 have no table.
    int id = 700;
    for (int dzien : {2, 3, 4, 5, 6, 9, 10, 11, 12, 13}) {
        // Each day also gets a published-table row; its file column reuses the day's EUR id, e.g.
        // a706 for day 5.
        m_fixture->exec(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2026-03-%1', 'a%2')").arg(dzien).arg(id));
        // The rate is 4.25 followed by the two-digit day, so every day differs: day 5 gives 4.2505
        // for EUR and, below, 3.9405 for USD.
        m_fixture->exec(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (%1, '2026-03-%2', 'EUR', 1, 4.25%3)")
                            .arg(id++).arg(dzien).arg(dzien, 2, 10, QLatin1Char('0')));
        m_fixture->exec(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (%1, '2026-03-%2', 'USD', 1, 3.94%3)")
                            .arg(id++).arg(dzien).arg(dzien, 2, 10, QLatin1Char('0')));
    }
    QList<QPair<QString, QByteArray>> czlonki;
    // Members are added in name order under a "marzec/" folder, which is why every expected path
    // reads faktury.zip/marzec/ followed by the file name.
    for (const QString &n : QDir(Dane).entryList(QDir::Files, QDir::Name)) {
        QFile f(QDir(Dane).filePath(n));
        QVERIFY(f.open(QIODevice::ReadOnly));
        czlonki.append({QStringLiteral("marzec/") + n, f.readAll()});
    }
    m_zip = m_dir.filePath(QStringLiteral("faktury.zip"));
    QVERIFY(EFakturyTestowe::Zip(m_zip, czlonki));
    startProgram(11, QStringLiteral("Firma"));
}

void TestImportEFakturFrm::cleanup()
{
    stopProgram();
}

void TestImportEFakturFrm::reviewUntickAndSave()
{
    // The dialog belongs to the program's windows; the test only swaps its file chooser, so
    // PlikiBtn gets the prepared archive without showing a file dialog.
    TImportEFakturFrm *okno = &program().Okna().ImportEFakturFrm();
    okno->wyborPlikow = [this] { return QStringList{m_zip}; };
    QStringList przed, poZapisie, ponownie;
    QString tytul, statusPrzed, statusPo, statusPonownie, szczegoly;
    bool zapiszPusty = true, zapiszPonownie = true;
    int sprzedazeWLiscie = 0;
    // The first callback clicks the import button in the workspace, and the second handles the
    // modal dialog it opens. The list count is read after the click returns, so it counts the
    // sales saved through the dialog.
    otworzDokumenty(
        [&](documents::TDokumTbl *w) {
            w->ImportEFakturBtn->click();
            sprzedazeWLiscie = program().Okna().Dokumenty().qTrans.rowCount();
        },
        [&] {
        onModal<TImportEFakturFrm>([&](TImportEFakturFrm *f) {
            tytul = f->windowTitle();
            // Save starts disabled while nothing has been read.
            zapiszPusty = f->ZapiszBtn->isEnabled();
            f->PlikiBtn->click();
            przed = wykaz(f);
            statusPrzed = f->Status();
            // Selecting a cell of a row fills the details label with that file's state and its
            // warnings.
            f->Siatka->setCurrentCell(wiersz(f, QStringLiteral("sprzedaz_eur_kurs.xml")), TImportEFakturFrm::kNumer);
            szczegoly = f->SzczegolyLbl->text();
            // The correction is left for later.
            f->Siatka->item(wiersz(f, QStringLiteral("korekta_eur.xml")), TImportEFakturFrm::kPlik)->setCheckState(Qt::Unchecked);
            // Save enters only the ticked rows: four of the five to enter, because the correction
            // was unticked.
            f->ZapiszBtn->click();
            poZapisie = wykaz(f);
            statusPo = f->Status();
            // Reading the same selection again checks every invoice against the database.
            f->PonownieBtn->click();
            ponownie = wykaz(f);
            statusPonownie = f->Status();
            zapiszPonownie = f->ZapiszBtn->isEnabled();
            f->ZamknijBtn->click();
        });
        });

    // The title carries the name of the company that is logged in.
    QCOMPARE(tytul, QStringLiteral("Import e-faktur - Firma"));
    QVERIFY(!zapiszPusty);
    QCOMPARE(przed, (QStringList{
                        QString::fromUtf8("  faktury.zip/marzec/inny_dokument.xml: nie jest fakturą ustrukturyzowaną"),
                        QString::fromUtf8("+ faktury.zip/marzec/korekta_eur.xml: do wpisania"),
                        QString::fromUtf8("+ faktury.zip/marzec/nabywca_zagraniczny.xml: do wpisania (uwagi poniżej)"),
                        QString::fromUtf8("  faktury.zip/marzec/pln.xml: faktura w PLN – pominięta"),
                        QString::fromUtf8("+ faktury.zip/marzec/sprzedaz_eur.xml: do wpisania"),
                        QString::fromUtf8("+ faktury.zip/marzec/sprzedaz_eur_kurs.xml: do wpisania (uwagi poniżej)"),
                        QString::fromUtf8("  faktury.zip/marzec/uszkodzona.xml: plik nie jest poprawnym dokumentem XML ("),
                        QString::fromUtf8("+ faktury.zip/marzec/zakup_usd.xml: do wpisania (uwagi poniżej)"),
                        QString::fromUtf8("  faktury.zip/marzec/zaliczka.xml: faktura zaliczkowa (ZAL) – nie jest wpis")}));
    // The five to enter are 4 sales and 1 purchase; the four other rows are one PLN invoice, one
    // advance invoice, one non-invoice and one damaged file.
    QCOMPARE(statusPrzed, QString::fromUtf8("Do wpisania: 5 (sprzedaż 4, zakup 1). Pominięto: w PLN: 1, zaliczkowe i "
                                            "rozliczeniowe: 1, nie są fakturami ustrukturyzowanymi: 1. Błędy: 1. "
                                            "Zaznaczone faktury wpisuje „Zapisz”."));
    QCOMPARE(szczegoly, QString::fromUtf8("faktury.zip/marzec/sprzedaz_eur_kurs.xml: do wpisania\nUwaga: Kurs NBP dla EUR z "
                                          "dnia 05-03-2026 r. jest inny niż podany. Kontynuować mimo to?"));
    // Saving produces exactly one information message, with the count entered.
    QCOMPARE(messages.lines(), QStringList{QString::fromUtf8("Informacja: Wpisano faktur: 4.")});
    // After saving, the unticked row keeps its "-" and the entered rows lose their tick.
    QCOMPARE(poZapisie[1], QString::fromUtf8("- faktury.zip/marzec/korekta_eur.xml: nie zaznaczono – nie wpisano"));
    QCOMPARE(poZapisie[4], QString::fromUtf8("  faktury.zip/marzec/sprzedaz_eur.xml: wpisano"));
    QCOMPARE(statusPo, QString::fromUtf8("Wpisano: 4 (sprzedaż 3, zakup 1). Nie wpisano niezaznaczonych: 1. Pominięto: w "
                                         "PLN: 1, zaliczkowe i rozliczeniowe: 1, nie są fakturami ustrukturyzowanymi: 1. "
                                         "Błędy: 1."));
    // Read again: the four held already, the correction still to enter.
    QCOMPARE(ponownie[1], QString::fromUtf8("+ faktury.zip/marzec/korekta_eur.xml: do wpisania"));
    // A row already held in the database shows the duplicate message, cut here at 40 characters.
    QCOMPARE(ponownie[4], QString::fromUtf8("  faktury.zip/marzec/sprzedaz_eur.xml: Dokument FV 12/03/2026 od Kowalski „Ósem"));
    QVERIFY2(statusPonownie.startsWith(QString::fromUtf8("Do wpisania: 1 (sprzedaż 1, zakup 0). Pominięto: już w bazie: 4,")),
             qPrintable(statusPonownie));
    // Save is enabled again because the correction is ticked and still to enter.
    QVERIFY(zapiszPonownie);
    // Four TRANS rows: 3 sales and 1 purchase, without the correction.
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM TRANS WHERE FIRMA_ID = 11")), QStringLiteral("4"));
    // The workspace's sales list shows the three sales entered.
    QCOMPARE(sprzedazeWLiscie, 3);
}

void TestImportEFakturFrm::companyWithoutNip()
{
    // Runs after init has started the program, so only the company record changes.
    m_fixture->exec(QStringLiteral("UPDATE FIRMY SET NIP = NULL WHERE FIRMA_ID = 11"));
    otworzDokumenty([](documents::TDokumTbl *w) { w->ImportEFakturBtn->click(); });
    // No modal handler is given: the button must stop with a single error message before any
    // dialog opens.
    QCOMPARE(messages.lines().size(), 1);
    QVERIFY2(messages.lines().first().startsWith(QString::fromUtf8("Błąd: Firma „Firma” nie ma wpisanego numeru NIP")),
             qPrintable(messages.lines().first()));
}

QTEST_MAIN(TestImportEFakturFrm)
#include "tst_importefakturfrm.moc"
