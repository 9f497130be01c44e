/*
 * Runs the program for company 11, while company 12 also has rows, and opens the two summary
 * dialogs from the documents workspace. Inside each modal handler the test reads the caption,
 * header titles, grid cells and labels, then closes the dialog. Two helpers flatten a QTableWidget
 * into "cell|cell" rows and into its header texts. The expected amounts use Polish formatting: a
 * non-breaking space between thousands and a comma before the decimals.
 */
#include "documents/windows/TDokumTbl.h"
#include "reports/windows/TPodsumowanieKontaFrm.h"
#include "reports/windows/TPodsumowanieMiesFrm.h"
#include "support/ProgramTestCase.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace core;
using namespace reports;

namespace {

// Every cell is read through item(), joined with '|', one string per row.
QStringList wiersze(const QTableWidget *t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList komorki;
        for (int c = 0; c < t->columnCount(); ++c)
            komorki.append(t->item(r, c)->text());
        out.append(komorki.join(QLatin1Char('|')));
    }
    return out;
}

QStringList tytuly(const QTableWidget *t)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out.append(t->horizontalHeaderItem(c)->text());
    return out;
}

} // namespace

// The two summaries opened from the documents workspace.
class TestPodsumowaniaFrm : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void monthsOfThePagesKind();
    void accountsOfTheCompany();
};

void TestPodsumowaniaFrm::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Inna"));
    // Purchases FZ 1 and FZ 2 give 4300 + 1290.25 = 5590.25 for March, and sale FV 1 has kind 'S'.
    // The USD '+' row has no NETTO_PLN, and KONTO 601 belongs to company 12.
    for (const char *s : {"INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, DATA_TRANS, KURS, "
                          "PRZEL, NETTO_PLN) VALUES (500, 11, 'Z', 'FZ 1', 'EUR', 1000, '2024-03-01', 4.3, 1, 4300)",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, DATA_TRANS, KURS, "
                          "PRZEL, NETTO_PLN) VALUES (501, 11, 'Z', 'FZ 2', 'EUR', 300, '2024-03-20', 4.3, 1, 1290.25)",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, DATA_TRANS, KURS, "
                          "PRZEL, NETTO_PLN) VALUES (502, 11, 'S', 'FV 1', 'EUR', 300, '2024-03-20', 4.3, 1, 1290)",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, DATA_TRANS, KURS, "
                          "PRZEL) VALUES (503, 11, '+', 'WB 1', 'USD', 2500, '2024-03-21', 3.9, 1)",
                          "INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, KWOTA_WAL, PRZEL, KURS, DOST_WAL) "
                          "VALUES (600, 11, '2024-02-01', 'EUR', 5000, 1, 4.3, 1234.5)",
                          "INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, KWOTA_WAL, PRZEL, KURS, DOST_WAL) "
                          "VALUES (601, 12, '2024-02-01', 'EUR', 5000, 1, 4.3, 77)"})
        m_fixture->exec(QString::fromUtf8(s));
    startProgram(11, QStringLiteral("Dąb"));
}

void TestPodsumowaniaFrm::cleanup()
{
    stopProgram();
}

void TestPodsumowaniaFrm::monthsOfThePagesKind()
{
    QString caption, opis, kod;
    QStringList kolumny, raport;
    otworzDokumenty([](documents::TDokumTbl *w) {
        // Choosing the purchases button makes the monthly summary use kind "Z", which the kod
        // check confirms.
        w->TransBtn[toZakupy]->click();
        w->SumaMiesBtn->click();
    }, [&] {
        onModal<TPodsumowanieMiesFrm>([&](TPodsumowanieMiesFrm *f) {
            caption = f->windowTitle();
            opis = f->Opis->text();
            kod = f->aKod_Oper;
            // Everything is read before ZamknijBtn closes the dialog.
            kolumny = tytuly(f->Siatka);
            raport = wiersze(f->Siatka);
            f->ZamknijBtn->click();
        });
    });
    QCOMPARE(caption, QStringLiteral("Dokumenty - podsumowanie"));
    QCOMPARE(opis, OpisOper[toZakupy]);
    QCOMPARE(kod, QStringLiteral("Z"));
    QCOMPARE(kolumny, (QStringList{"Rok", "Miesiąc", "Kwota PLN"}));
    // Only the two 'Z' documents count, so the row is 2024, month 3, 5 590,25.
    QCOMPARE(raport, QStringList{QString::fromUtf8("2024|3|5\u00a0590,25")});
}

void TestPodsumowaniaFrm::accountsOfTheCompany()
{
    QString caption;
    QStringList kolumny, raport, opisy;
    otworzDokumenty([](documents::TDokumTbl *w) { w->KontoSumaBtn->click(); }, [&] {
        onModal<TPodsumowanieKontaFrm>([&](TPodsumowanieKontaFrm *f) {
            caption = f->windowTitle();
            kolumny = tytuly(f->Siatka);
            raport = wiersze(f->Siatka);
            // The expected labels are compared in the order findChildren returns them.
            for (const QLabel *l : f->findChildren<QLabel *>())
                opisy.append(l->text());
            f->ZamknijBtn->click();
        });
    });
    QCOMPARE(caption, QStringLiteral("Konta walutowe - podsumowanie"));
    QCOMPARE(kolumny, (QStringList{"Kod waluty", "Na koncie", "Do zaksięgowania [+]", "Do zaksięgowania [-]"}));
    // EUR shows the DOST_WAL of company 11's own KONTO row. USD shows the 2500 deposit as pending
    // [+], and company 12's 77 appears nowhere.
    QCOMPARE(raport, (QStringList{QString::fromUtf8("EUR|1\u00a0234,50|0,00|0,00"), QString::fromUtf8("USD|0,00|2\u00a0500,00|0,00")}));
    QCOMPARE(opisy, (QStringList{"Na koncie  - środki dostępne na kontach walutowych",
                                 "Do zaksięgowania [+] - wpłaty na konto do zaksięgowania ",
                                 "Do zaksięgowania [-] - wypłaty z  konta do zaksięgowania "}));
}

QTEST_MAIN(TestPodsumowaniaFrm)
#include "tst_podsumowaniafrm.moc"
