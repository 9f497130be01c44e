/*
 * A print preview dialog that holds its own copy of the report. It draws every page onto the
 * preview's printer whenever the preview asks for pages. It adds a "Zapisz PDF" action to the
 * dialog's built-in tool bar. pokaz sets up an A4 full-page printer and runs the dialog modally,
 * and the action asks for a file and writes the PDF through ZapisPdf.
 */
#include "reports/windows/PodgladRaportu.h"

#include "core/gui/UserAction.h"
#include "reports/FormatyRaportu.h"
#include "reports/RysowanieRaportu.h"
#include "reports/ZapisPdf.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace reports {

PodgladRaportu::PodgladRaportu(DokumentRaportu dokument, QPrinter *drukarka, QWidget *parent)
    : QPrintPreviewDialog(drukarka, parent), m_dokument(std::move(dokument))
{
    setObjectName(QStringLiteral("PodgladRaportu"));
    setWindowTitle(m_dokument.tytul);
    // The preview emits this each time it needs its pages, and the whole document is drawn again
    // every time.
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *p) { RysowanieRaportu::rysuj(m_dokument, *p); });
    ZapiszPdf = new QAction(QStringLiteral("Zapisz PDF"), this);
    ZapiszPdf->setObjectName(QStringLiteral("ZapiszPdf"));
    ZapiszPdf->setToolTip(QStringLiteral("Zapisuje raport w pliku PDF"));
    // The tool bar is looked up among the dialog's children. If none is found, the action exists
    // but is not shown.
    if (auto *pasek = findChild<QToolBar *>()) {
        pasek->addSeparator();
        pasek->addAction(ZapiszPdf);
    }
    connect(ZapiszPdf, &QAction::triggered, this, core::UserAction::slot(this, &PodgladRaportu::ZapiszPdfClick));
    ustawRozmiar();
}

void PodgladRaportu::ustawRozmiar()
{
    // The whole tool bar ("Zapisz PDF" at its end) and a page as wide as the
    // window, so that its text can be read, within the screen.
    QSize rozmiar(1000, 900);
    if (auto *pasek = findChild<QToolBar *>())
        rozmiar.setWidth(std::max(rozmiar.width(), pasek->sizeHint().width() + 40));
    if (const QScreen *ekran = screen()) {
        const QSize dostepny = ekran->availableGeometry().size();
        // On a screen with 1080 pixels of available height, the height is capped at 972.
        rozmiar = rozmiar.boundedTo(QSize(dostepny.width(), dostepny.height() * 9 / 10));
    }
    resize(rozmiar);
    if (auto *podglad = findChild<QPrintPreviewWidget *>())
        podglad->fitToWidth();
    // The tool bar's own choice follows.
    if (auto *szerokosc = findChild<QAction *>(QStringLiteral("fitWidthAction")))
        szerokosc->setChecked(true);
}

void PodgladRaportu::pokaz(const DokumentRaportu &dokument, QWidget *parent)
{
    QPrinter drukarka(QPrinter::HighResolution);
    // Full page with zero margins puts the painter's origin at the paper's corner, which is what
    // the drawing code expects.
    drukarka.setFullPage(true);
    drukarka.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    drukarka.setDocName(dokument.tytul);
    // The printer outlives the dialog, which runs modally on the stack.
    PodgladRaportu podglad(dokument, &drukarka, parent);
    podglad.exec();
}

QString PodgladRaportu::proponowanyPlik() const
{
    return FormatyRaportu::plikPdf(m_dokument);
}

void PodgladRaportu::zapiszPdf(const QString &sciezka)
{
    ZapisPdf::zapisz(m_dokument, sciezka);
}

void PodgladRaportu::ZapiszPdfClick()
{
    const QString sciezka = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz PDF"),
                                                         QDir::home().filePath(proponowanyPlik()),
                                                         QStringLiteral("Dokument PDF (*.pdf)"));
    // A cancelled dialog returns an empty path, and then nothing is written.
    if (!sciezka.isEmpty())
        zapiszPdf(sciezka);
}

} // namespace reports
