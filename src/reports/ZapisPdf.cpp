/*
 * Renders a report to PDF in memory at 600 dpi on A4 with no margins. The qpdf library then
 * reopens it to set Subject and Author in its information dictionary, rewrites it, and returns the
 * bytes. An exception from qpdf becomes an AppError. zapisz writes those bytes through a
 * QSaveFile.
 */
#include "reports/ZapisPdf.h"

#include "core/AppError.h"
#include "reports/RysowanieRaportu.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <stdexcept>

namespace reports {

const QString ZapisPdf::Temat = QStringLiteral("Raport");
const QString ZapisPdf::Autor = QStringLiteral("Welmora");

namespace {

// The information dictionary Qt's writer leaves without an author and a
// subject, completed by the PDF library.
QByteArray uzupelnijInformacje(const QByteArray &pdf)
{
    QPDF dokument;
    dokument.processMemoryFile("raport", pdf.constData(), static_cast<size_t>(pdf.size()));
    QPDFObjectHandle trailer = dokument.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // When the trailer has no information dictionary, a new indirect one is made and linked.
    if (!info.isDictionary()) {
        info = dokument.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(ZapisPdf::Temat.toStdString()));
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(ZapisPdf::Autor.toStdString()));
    QPDFWriter zapis(dokument);
    zapis.setOutputMemory();
    zapis.write();
    // The caller owns the buffer getBuffer returns, so the unique_ptr frees it after copying.
    const std::unique_ptr<Buffer> bufor(zapis.getBuffer());
    return QByteArray(reinterpret_cast<const char *>(bufor->getBuffer()), static_cast<qsizetype>(bufor->getSize()));
}

} // namespace

QByteArray ZapisPdf::pdf(const DokumentRaportu &d)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pisz(&bufor);
        pisz.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // At 600 dpi the millimetre coordinates become 600/25.4 dots each.
        pisz.setResolution(600);
        pisz.setTitle(d.tytul);
        pisz.setCreator(QStringLiteral("Dyferon"));
        RysowanieRaportu::rysuj(d, pisz);
    }
    try {
        return uzupelnijInformacje(bufor.data());
    } catch (const std::exception &e) {
        throw core::AppError(QStringLiteral("Nie udało się przygotować pliku PDF: ") + QString::fromLocal8Bit(e.what()));
    }
}

void ZapisPdf::zapisz(const DokumentRaportu &d, const QString &sciezka)
{
    const QByteArray dane = pdf(d);
    QSaveFile plik(sciezka);
    // A failed open, a short write or a failed commit all count as failure. QSaveFile writes to a
    // temporary and replaces the target only on commit, so a failure leaves any existing file as
    // it was.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size() || !plik.commit())
        throw core::AppError(QStringLiteral("Nie można zapisać pliku %1 (%2).").arg(sciezka, plik.errorString()));
}

} // namespace reports
