/*
 * Tests two printouts started from the documents window: the settlements report preview and the
 * PLN value printout of marked rows. Each test starts from a fixture with company 11, three EUR
 * sale transactions dated today and one RR row tied to the first of them, and then starts the
 * program. cleanup stops the program. Each test triggers an action in the documents window through
 * otworzDokumenty and handles the modal dialogs it opens with onModal callbacks. Values read
 * inside the callbacks go into locals and are checked only after the dialogs have closed.
 */
#include "core/MessageStyle.h"
#include "documents/windows/TDokumTbl.h"
#include "reports/ListaDoDruku.h"
#include "reports/windows/PodgladRaportu.h"
#include "reports/windows/TWartPLNDrukFrm.h"
#include "support/ProgramTestCase.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace core;
using namespace reports;

namespace {

// Collects every element text on every page that starts with "FV ", in page order and then element
// order. This gives the document numbers in the order they were printed.
QStringList numery(const DokumentRaportu &d)
{
    QStringList n;
    for (const StronaRaportu &s : d.strony)
        for (const ElementStrony &e : s.elementy)
            if (e.tekst.startsWith(QLatin1String("FV ")))
                n.append(e.tekst);
    return n;
}

} // namespace

// The workspace's printouts: the previews and the PLN value printout's choice.
class TestWydrukiFrm : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void monthsReportInThePreview();
    void plnPrintoutOfTheMarkedRows();
};

void TestWydrukiFrm::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    const QString dzis = QDate::currentDate().toString(Qt::ISODate);
    // Each "%1" becomes today's ISO date, so every row falls in the current month. The numbers FV
    // 9, FV 2 and FV 5 are entered in an order that differs from their number order, so sorting by
    // number changes the sequence. The RR row points at TRANS 500 through ORG_DOC_ID.
    for (const char *s : {"INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, DATA_TRANS, KURS, "
                          "PRZEL, NETTO_PLN, DATA_WPR) VALUES (500, 11, 'S', 'FV 9', 'EUR', 1234.5, '%1', 4.3215, 1, 5334.89, "
                          "'2024-01-03')",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, DATA_TRANS, KURS, "
                          "PRZEL, NETTO_PLN, DATA_WPR) VALUES (501, 11, 'S', 'FV 2', 'EUR', 10, '%1', 4.3, 1, 43, '2024-01-01')",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, DATA_TRANS, KURS, "
                          "PRZEL, NETTO_PLN, DATA_WPR) VALUES (502, 11, 'S', 'FV 5', 'EUR', 20, '%1', 4.3, 1, 86, '2024-01-02')",
                          "INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                          "VAT_WAL, DATA_TRANS_A, DATA_TRANS_B, KURS_A, KURS_B, NETTO_PLN_A, NETTO_PLN_B, VAT_PLN_A, "
                          "VAT_PLN_B, NETTO_MINUS, VAT_MINUS) VALUES (600, 11, 500, 'Kos', 'S', 'FV 9', 'EUR', 100, 23, "
                          "'%1', '%1', 4.3, 4.2, 430, 420, 98.9, 96.6, 10, 2.3)"})
        m_fixture->exec(QString::fromUtf8(s).arg(dzis));
    // Uses the same company id and name that the fixture added. The report title and the PDF file
    // name checked later are built from that name.
    startProgram(11, QStringLiteral("Dąb"));
}

void TestWydrukiFrm::cleanup()
{
    stopProgram();
}

void TestWydrukiFrm::monthsReportInThePreview()
{
    // The temporary directory and the PDF written into it are removed when the test function
    // returns.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rr.pdf"));
    QString tytul, plik;
    int strony = 0;
    bool zapiszPdf = false, caly = false, szerokosc = false;
    QSize rozmiar;
    // The first lambda runs the report action on the documents window. The second lambda registers
    // the handler for the preview dialog that the action opens modally.
    otworzDokumenty([](documents::TDokumTbl *w) { w->actDruk_RR_Og->trigger(); }, [&] {
        onModal<PodgladRaportu>([&](PodgladRaportu *p) {
            tytul = p->windowTitle();
            strony = static_cast<int>(p->dokument().strony.size());
            // The PDF action counts only when it is enabled and attached to at least one widget,
            // such as its tool bar button.
            zapiszPdf = p->ZapiszPdf->isEnabled() && !p->ZapiszPdf->associatedObjects().isEmpty();
            // The whole tool bar shows, "Zapisz PDF" not hidden behind its extension.
            auto *pasek = p->findChild<QToolBar *>();
            QWidget *przycisk = pasek ? pasek->widgetForAction(p->ZapiszPdf) : nullptr;
            // Maps the button's right edge into dialog coordinates. For example, a right edge at x
            // 800 in a dialog 780 wide fails, because the button is clipped or moved into the
            // extension menu.
            caly = przycisk && przycisk->isVisible()
                && przycisk->mapTo(p, QPoint(przycisk->width(), 0)).x() <= p->width();
            rozmiar = p->size();
            auto *podglad = p->findChild<QPrintPreviewWidget *>();
            auto *dopasuj = p->findChild<QAction *>(QStringLiteral("fitWidthAction"));
            szerokosc = podglad && podglad->zoomMode() == QPrintPreviewWidget::FitToWidth && dopasuj && dopasuj->isChecked();
            plik = p->proponowanyPlik();
            // The PDF is written while the dialog is still open, because reject() closes it and
            // ends the callback.
            p->zapiszPdf(pdf);
            p->reject();
        });
    });
    QCOMPARE(tytul, QStringLiteral("Rozrachunki - Dąb"));
    QCOMPARE(strony, 1);
    QVERIFY(zapiszPdf);
    QVERIFY(caly);
    QVERIFY2(rozmiar.width() >= 780 && rozmiar.height() >= 520,
             qPrintable(QStringLiteral("%1x%2").arg(rozmiar.width()).arg(rozmiar.height())));
    QVERIFY(szerokosc);
    // The suggested name is the company name, "_rr_", the current year and month as yyyy-MM, and
    // ".pdf".
    QCOMPARE(plik, QStringLiteral("Dąb_rr_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM")) + ".pdf");
    // More than 1000 bytes shows that real page content was written, not just an empty file.
    QVERIFY(QFile(pdf).size() > 1000);
}

void TestWydrukiFrm::plnPrintoutOfTheMarkedRows()
{
    QStringList wydrukowane;
    int sortowanie = -1;
    otworzDokumenty([](documents::TDokumTbl *w) { w->actDruk_Wylicz->trigger(); }, [&] {
        onModal<TWartPLNDrukFrm>([&](TWartPLNDrukFrm *f) {
            // Nothing marked: the message, no preview.
            f->OdznaczBtn->click();
            f->ReportBtn->click();
            // All marked, ordered by number, the second unmarked.
            f->ZaznaczBtn->click();
            // Emits the header signal directly, the same way a header click would, to sort the
            // list by document number.
            f->DbGrid->horizontalHeader()->sectionClicked(ListaDoDruku::kNrDokum);
            // After sorting by number the rows are FV 2, FV 5, FV 9. Unchecking row 1 removes FV
            // 5, so only FV 2 and FV 9 are expected in the preview.
            f->ListaDR().setData(f->ListaDR().index(1, ListaDoDruku::kZazn), Qt::Unchecked, Qt::CheckStateRole);
            f->ReportBtn->click();
            f->ZamknijBtn->click();
        });
        onModal<PodgladRaportu>([&](PodgladRaportu *p) {
            wydrukowane = numery(p->dokument());
            p->reject();
        });
    });
    // Exactly one message is expected: the warning from the first report click. The second click
    // opens the preview without any message.
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Uwaga: Nie zaznaczono żadnej pozycji do wydruku")});
    QCOMPARE(wydrukowane, (QStringList{"FV 2", "FV 9"}));
    // Opened again: every row marked, the order kept.
    QStringList zaznaczone;
    otworzDokumenty([](documents::TDokumTbl *w) { w->actDruk_Wylicz->trigger(); }, [&] {
        onModal<TWartPLNDrukFrm>([&](TWartPLNDrukFrm *f) {
            // Both the sort column and the marked rows are read from the freshly opened dialog's
            // list. This shows that the sort survives reopening while every row is marked again.
            sortowanie = f->ListaDR().kolumnaSortowania();
            for (const auto &p : f->ListaDR().zaznaczone())
                zaznaczone.append(p.nrDokum);
            f->ZamknijBtn->click();
        });
    });
    QCOMPARE(sortowanie, int(ListaDoDruku::kNrDokum));
    QCOMPARE(zaznaczone, (QStringList{"FV 2", "FV 5", "FV 9"}));
}

QTEST_MAIN(TestWydrukiFrm)
#include "tst_wydrukifrm.moc"
