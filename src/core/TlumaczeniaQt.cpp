#include "core/TlumaczeniaQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace core {

bool TlumaczeniaQt::zainstaluj(QCoreApplication &aplikacja)
{
    // qtbase holds every text of the Qt modules the program uses (Widgets,
    // PrintSupport); the catalogue "qt" would only add modules it does not use.
    static const QString Nazwa = QStringLiteral("qtbase_pl");
    if (aplikacja.findChild<QTranslator *>(Nazwa, Qt::FindDirectChildrenOnly))
        return true;
    auto *tlumacz = new QTranslator(&aplikacja);
    tlumacz->setObjectName(Nazwa);
    if (!tlumacz->load(Nazwa, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete tlumacz;
        return false;
    }
    QCoreApplication::installTranslator(tlumacz);
    return true;
}

} // namespace core
