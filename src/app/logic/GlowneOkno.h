#pragma once

#include <QDate>
#include <QString>

namespace rates {
class KursyNbp;
}

namespace app {

class KartotekaFirm;

// What the main window shows and allows, worked out from the database and the
// state of the program passed in.
class GlowneOkno
{
public:
    // What the logged-in user may do with the current company.
    struct Uprawnienia
    {
        bool zarzadzaUzytkownikami = false; // "&Użytkownicy": the administrator only
        bool robiKopieZapasowe = false;     // "Kopia zapasowa bazy...": the administrator only
        bool moznaOdksiegowac = false;      // the company's last posting can be undone
    };

    // What can be opened: the choice of a company (there are companies and
    // one is current), the documents (there are companies).
    struct Czynnosci
    {
        bool wybierzFirme = false;
        bool dokumenty = false;
    };

    static Uprawnienia UprawnieniaUzytkownika(KartotekaFirm &firmy, const QString &uzytkownik, int firmaId);
    static Czynnosci DozwoloneCzynnosci(KartotekaFirm &firmy, int firmaId);
    // The date of the latest imported rate table, a dash when there is none.
    static QString OpiszDataPub(rates::KursyNbp &kursy);
    // The year the archive download fetches: the previous one, never before 2015.
    static int RokArchiwum(const QDate &dzis);
};

} // namespace app
