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
    struct Menu
    {
        bool uzytkownicyWidoczne = false; // "&Użytkownicy": the administrator only
        bool kopiaZapasowaWidoczna = false; // "Kopia zapasowa bazy...": the administrator only
        bool odksiegowanieAktywne = false; // the company's last posting can be undone
    };

    struct Przyciski
    {
        bool wybierzFirme = false;
        bool dokumenty = false;
    };

    static Menu UstawMenu(KartotekaFirm &firmy, const QString &uzytkownik, int firmaId);
    static Przyciski UstawPrzyciski(KartotekaFirm &firmy, int firmaId);
    // The date of the latest imported rate table, a dash when there is none.
    static QString OpiszDataPub(rates::KursyNbp &kursy);
    // The year the archive download fetches: the previous one, never before 2015.
    static int RokArchiwum(const QDate &dzis);
};

} // namespace app
