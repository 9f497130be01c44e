#pragma once

#include <QDate>
#include <QString>

class Tdm;

// What the main window shows and allows, worked out from the database and the
// program-wide state.
class GlowneOkno
{
public:
    struct Menu
    {
        bool uzytkownicyWidoczne = false; // "&Użytkownicy": the administrator only
        bool odksiegowanieAktywne = false; // the company's last posting can be undone
    };

    struct Przyciski
    {
        bool wybierzFirme = false;
        bool dokumenty = false;
    };

    static Menu UstawMenu(Tdm &dm);
    static Przyciski UstawPrzyciski(Tdm &dm);
    // The date of the latest imported rate table, a dash when there is none.
    static QString OpiszDataPub(Tdm &dm);
    // The year the archive download fetches: the previous one, never before 2015.
    static int RokArchiwum(const QDate &dzis);
};
