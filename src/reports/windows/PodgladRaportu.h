#pragma once

#include "reports/DokumentRaportu.h"

#include <QPrintPreviewDialog>

class QAction;
class QPrinter;

namespace reports {

// The preview of a report: pages, zoom, page set-up and printing, and
// "Zapisz PDF", which saves the report as a PDF file.
class PodgladRaportu : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    PodgladRaportu(DokumentRaportu dokument, QPrinter *drukarka, QWidget *parent = nullptr);

    // Shows the report modally.
    static void pokaz(const DokumentRaportu &dokument, QWidget *parent);

    const DokumentRaportu &dokument() const { return m_dokument; }
    QAction *ZapiszPdf;

    // "Zapisz PDF" into the file, without asking (tests, the tour).
    void zapiszPdf(const QString &sciezka);
    // The file name "Zapisz PDF" proposes (in the home folder).
    QString proponowanyPlik() const;

private:
    void ZapiszPdfClick();
    void ustawRozmiar();

    DokumentRaportu m_dokument;
};

} // namespace reports
