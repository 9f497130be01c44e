#include "reports/windows/PodgladRaportu.h"

#include "core/gui/UserAction.h"
#include "reports/FormatyRaportu.h"
#include "reports/RysowanieRaportu.h"
#include "reports/ZapisPdf.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPrinter>
#include <QToolBar>

namespace reports {

PodgladRaportu::PodgladRaportu(DokumentRaportu dokument, QPrinter *drukarka, QWidget *parent)
    : QPrintPreviewDialog(drukarka, parent), m_dokument(std::move(dokument))
{
    setObjectName(QStringLiteral("PodgladRaportu"));
    setWindowTitle(m_dokument.tytul);
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *p) { RysowanieRaportu::rysuj(m_dokument, *p); });
    ZapiszPdf = new QAction(QStringLiteral("Zapisz PDF"), this);
    ZapiszPdf->setObjectName(QStringLiteral("ZapiszPdf"));
    ZapiszPdf->setToolTip(QStringLiteral("Zapisuje raport w pliku PDF"));
    if (auto *pasek = findChild<QToolBar *>()) {
        pasek->addSeparator();
        pasek->addAction(ZapiszPdf);
    }
    connect(ZapiszPdf, &QAction::triggered, this, core::UserAction::slot(this, &PodgladRaportu::ZapiszPdfClick));
}

void PodgladRaportu::pokaz(const DokumentRaportu &dokument, QWidget *parent)
{
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setFullPage(true);
    drukarka.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    drukarka.setDocName(dokument.tytul);
    PodgladRaportu podglad(dokument, &drukarka, parent);
    podglad.exec();
}

void PodgladRaportu::zapiszPdf(const QString &sciezka)
{
    ZapisPdf::zapisz(m_dokument, sciezka);
}

void PodgladRaportu::ZapiszPdfClick()
{
    const QString nazwa = FormatyRaportu::nazwaPliku(m_dokument.plik.isEmpty() ? m_dokument.tytul : m_dokument.plik);
    const QString sciezka = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz PDF"),
                                                         QDir::home().filePath(nazwa + QStringLiteral(".pdf")),
                                                         QStringLiteral("Dokument PDF (*.pdf)"));
    if (!sciezka.isEmpty())
        zapiszPdf(sciezka);
}

} // namespace reports
