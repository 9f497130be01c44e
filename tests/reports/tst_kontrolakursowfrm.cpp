/*
 * Drives the exchange-rate check window from start to finish. init gives company 11 an EUR
 * account, five days of published EUR rates and three rows at wrong rates or days, then starts the
 * program for that company. The test sets the documents workspace to April 2024 and triggers the
 * check. Inside the modal check window it double-clicks findings so that the entry dialogs correct
 * the rates, and it records the list after each step. The captured texts and the stored rates are
 * compared only after every dialog has closed.
 */
#include "documents/windows/TDokumTbl.h"
#include "documents/windows/TTransBankFrm.h"
#include "reports/windows/PodgladRaportu.h"
#include "reports/windows/TKontrolaKursowFrm.h"
#include "settlements/windows/TRozliczFrm.h"
#include "support/ProgramTestCase.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace reports;

namespace {

// The findings of the list: number and document.
QStringList lista(TKontrolaKursowFrm *f)
{
    // Builds one "number document" string per grid row, read from the kNr and kDokument columns,
    // so a whole list compares as one value.
    QStringList out;
    for (int i = 0; i < f->Siatka->rowCount(); ++i)
        out.append(f->Siatka->item(i, TKontrolaKursowFrm::kNr)->text() + QLatin1Char(' ') +
                   f->Siatka->item(i, TKontrolaKursowFrm::kDokument)->text());
    return out;
}

// Returns the first row whose document cell matches exactly, or -1 when none does.
int wiersz(TKontrolaKursowFrm *f, const QString &dokument)
{
    for (int i = 0; i < f->Siatka->rowCount(); ++i)
        if (f->Siatka->item(i, TKontrolaKursowFrm::kDokument)->text() == dokument)
            return i;
    return -1;
}

void dwuklik(TKontrolaKursowFrm *f, int w)
{
    // Emits the grid's signal directly rather than simulating the mouse, so the slot connected to
    // cellDoubleClicked runs for that row and the document column.
    emit f->Siatka->cellDoubleClicked(w, TKontrolaKursowFrm::kDokument);
}

} // namespace

// "Kontrola kursów" from the workspace: the findings of the chosen month,
// corrections through the entry dialogs, posted rows left alone, the printout.
class TestKontrolaKursowFrm : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void correctAndCheckAgain();
};

void TestKontrolaKursowFrm::init()
{
    // A fresh fixture per test, so each run starts from only the rows inserted below.
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'EUR')"));
    // Ids 700 to 704 serve both as KURSY ids and in the PLIK_XML text, one per publication day.
    int id = 700;
    for (const char *dzien : {"2024-04-08", "2024-04-09", "2024-04-10", "2024-04-11", "2024-04-12"}) {
        m_fixture->exec(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('%1', 'a%2')").arg(QLatin1String(dzien)).arg(id));
        // The rate text is "4.30" followed by id - 690, so id 700 gives 4.3010 and id 702, dated
        // the 10th, gives 4.3012.
        m_fixture->exec(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (%1, '%2', 'EUR', 1, 4.30%3)")
                            .arg(id)
                            .arg(QLatin1String(dzien))
                            .arg(id - 690));
        ++id;
    }
    // EUR: 4.3010 on the 8th ... 4.3014 on the 12th.
    const char *const s[] = {
        // A withdrawal at a wrong rate, a sale paid at a wrong rate, a posted payment on a wrong day.
        "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, DATA_TRANS, DATA_KURS, KURS, "
        "PRZEL, NETTO_PLN, NIE_LICZ_ROZN) VALUES (500, 11, 'Kasa', '-', 'KW 1', 'EUR', 100, '2024-04-11', '2024-04-10', 4.3100, 1, "
        "431, 'N')",
        "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_TRANS, "
        "DATA_KURS, KURS, PRZEL, NETTO_PLN, NETTO_ROZL, VAT_ROZL) VALUES (501, 11, 'Hansa', 'S', 'FV 1', 'EUR', 100, 0, "
        "'2024-04-09', '2024-04-08', 4.3010, 1, 430.1, 100, 0)",
        "INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, KOD_OPER, KOD_WAL, NETTO_WAL, NETTO_PLN, "
        "NETTO_PLUS, DATA_KURS, KURS, PRZEL, ZAKS, WPLATA_TRANS_ID) VALUES (502, 11, 501, 'WB 1', '2024-04-12', 'S', 'EUR', 60, "
        "258.6, 0.54, '2024-04-10', 4.3100, 1, 'N', 0)",
        "INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, KOD_OPER, KOD_WAL, NETTO_WAL, NETTO_PLN, "
        "NETTO_PLUS, DATA_KURS, KURS, PRZEL, ZAKS, WPLATA_TRANS_ID) VALUES (503, 11, 501, 'WB 2', '2024-04-12', 'S', 'EUR', 40, "
        "172.04, 0.0, '2024-04-10', 4.3012, 1, 'T', 0)",
    };
    // The inserts run in array order, so the sale with TRANS_ID 501 exists before the two ROZLICZ
    // rows that refer to it.
    for (const char *x : s)
        m_fixture->exec(QString::fromUtf8(x));
    // The program is started only after all rows are in place.
    startProgram(11, QStringLiteral("Dąb"));
}

void TestKontrolaKursowFrm::cleanup()
{
    stopProgram();
}

void TestKontrolaKursowFrm::correctAndCheckAgain()
{
    // These values are filled inside the dialog callbacks and checked only after otworzDokumenty
    // returns.
    QStringList przed, poWyplacie, poRozliczeniu, poZaksiegowanej;
    QString tytul, status, podglad, plik;
    // The first callback sets up the workspace and fires the check, and the second handles the
    // check window that this opens.
    otworzDokumenty(
        [](documents::TDokumTbl *w) {
            w->EdRok->setValue(2024);
            // Index 3 is April, as the expected title "04/2024" shows.
            w->MiesiacBtn[3]->click();
            QVERIFY(w->actKontrolaKursow->isEnabled());
            w->actKontrolaKursow->trigger();
        },
        [&] {
            onModal<TKontrolaKursowFrm>([&](TKontrolaKursowFrm *f) {
                tytul = f->TytulLbl->text();
                // Before any correction, KW 1 is listed once, WB 1 twice under numbers 2 and 3,
                // and WB 2 once.
                przed = lista(f);
                // The withdrawal: "Wstaw kurs NBP" and save.
                onModal<documents::TTransBankFrm>([](documents::TTransBankFrm *d) {
                    // The withdrawal dated the 11th takes the rate published on the 10th, 4.3012,
                    // which replaces 4.3100 in TRANS 500.
                    d->WstawKursBtn->click();
                    d->PostBtn->click();
                });
                // Each onModal is set up before the double-click that opens its dialog, so the
                // handler is waiting when that dialog appears.
                dwuklik(f, wiersz(f, QStringLiteral("KW 1")));
                poWyplacie = lista(f);
                // The payment: its rate typed anew.
                onModal<settlements::TRozliczFrm>([](settlements::TRozliczFrm *d) {
                    // The payment dated the 12th gets the rate of the 11th, which makes ROZLICZ
                    // 502 "2024-04-11 4.3013" and removes both WB 1 findings.
                    d->WstawKursBtn->click();
                    d->ZapiszBtn->click();
                });
                dwuklik(f, wiersz(f, QStringLiteral("WB 1 (FV 1)")));
                poRozliczeniu = lista(f);
                // The posted payment opens nothing.
                dwuklik(f, wiersz(f, QStringLiteral("WB 2 (FV 1)")));
                status = f->StatusLbl->text();
                poZaksiegowanej = lista(f);
                // The preview handler reads the title and the proposed file name, then rejects, so
                // no file is written.
                onModal<PodgladRaportu>([&](PodgladRaportu *p) {
                    podglad = p->windowTitle();
                    plik = p->proponowanyPlik();
                    p->reject();
                });
                f->DrukujBtn->click();
                f->ZamknijBtn->click();
            });
        });
    QCOMPARE(tytul, QStringLiteral("Kontrola kursów NBP w m-cu: 04/2024"));
    QCOMPARE(przed, (QStringList{"3 KW 1", "2 WB 1 (FV 1)", "3 WB 1 (FV 1)", "2 WB 2 (FV 1)"}));
    QCOMPARE(poWyplacie, (QStringList{"2 WB 1 (FV 1)", "3 WB 1 (FV 1)", "2 WB 2 (FV 1)"}));
    QCOMPARE(poRozliczeniu, (QStringList{"2 WB 2 (FV 1)"}));
    QCOMPARE(poZaksiegowanej, poRozliczeniu);
    QCOMPARE(status, QStringLiteral("Pozycja jest zaksięgowana – można ją poprawić dopiero po odksięgowaniu."));
    QCOMPARE(podglad, QStringLiteral("Kontrola kursów - Dąb"));
    QCOMPARE(plik, QStringLiteral("Dąb_kontrola-kursow_2024-04.pdf"));
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT KURS FROM TRANS WHERE TRANS_ID = 500")), QStringLiteral("4.3012"));
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT DATA_KURS || ' ' || KURS FROM ROZLICZ WHERE ROZLICZ_ID = 502")),
             QStringLiteral("2024-04-11 4.3013"));
    QVERIFY2(messages.lines().isEmpty(), qPrintable(messages.lines().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestKontrolaKursowFrm)
#include "tst_kontrolakursowfrm.moc"
