#pragma once

#include "reports/DokumentRaportu.h"

#include <QByteArray>
#include <QString>

namespace reports {

// A report as a PDF file: A4 pages, the report's title and creator, and in
// its information dictionary the subject "Raport" and the author "Welmora".
class ZapisPdf
{
public:
    static QByteArray pdf(const DokumentRaportu &d);
    // Written whole or not at all; an AppError with a Polish message when
    // the file cannot be written.
    static void zapisz(const DokumentRaportu &d, const QString &sciezka);

    static const QString Temat;
    static const QString Autor;
};

} // namespace reports
