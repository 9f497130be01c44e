#pragma once

class QCoreApplication;

namespace core {

// Qt's own texts in Polish: the file choice, printing and page set-up, the
// report preview's tool tips, the standard buttons. They come from the Qt
// translations installed with the system (Debian's qt6-translations-l10n);
// without them those texts stay English and nothing else changes.
class TlumaczeniaQt
{
public:
    // Installs the translations in the application once; false when they
    // are not installed on this computer.
    static bool zainstaluj(QCoreApplication &aplikacja);
};

} // namespace core
