/*
 * Renders the result of a rate check as a paged document. Helper functions build the bands: an
 * eight-column header, one 10 mm row per finding and a closing summary with the count and a
 * legend. Raport assembles these through UkladStron with a footer on every page, then sets the
 * document's company, kind, year and month. The header and rows both use the X edges, so their
 * columns line up.
 */
#include "reports/RaportKontroliKursow.h"

#include "core/Daty.h"
#include "reports/FormatyRaportu.h"
#include "reports/UkladStron.h"

using namespace core;

namespace reports {

namespace {

using Styl = Pasmo::Styl;

// The column edges, millimetres from the left margin.
constexpr qreal X[] = {0, 7, 33, 75, 92, 101, 119, 137, 190};

QString kurs(Currency k, Date d)
{
    // The first line is the rate, or "-" when the rate is zero, and the second is the rate's date.
    // A zero rate therefore prints as "-" over the date.
    return (k.isZero() ? QStringLiteral("-") : FormatyRaportu::kurs(k)) + QLatin1Char('\n') + DataNaStr(d);
}

Pasmo naglowek()
{
    // Word wrap lets the two-line and longer titles break inside their narrow columns.
    const Styl s = Styl().srodek().rozmiar(8).gruby().zawijaj();
    Pasmo h(10);
    const QString tytuly[] = {QStringLiteral("Nr"),
                              QStringLiteral("Rodzaj"),
                              QStringLiteral("Numer dokumentu\nKontrahent"),
                              QStringLiteral("Data"),
                              QStringLiteral("Wal."),
                              QStringLiteral("Kurs\nz dnia"),
                              QStringLiteral("Kurs NBP\nz dnia"),
                              QStringLiteral("Nieprawidłowość")};
    // The eight titles use the nine edges X[0]..X[8]; title i spans X[i] to X[i+1], so "Nr" runs
    // from 0 to 7 and "Nieprawidłowość" from 137 to 190.
    for (int i = 0; i < 8; ++i)
        h.komorka(X[i], X[i + 1], 0, 10, tytuly[i], s);
    return h;
}

Pasmo wiersz(const KontrolaKursow::Uchybienie &u)
{
    const KontrolaKursow::Pozycja &p = u.pozycja;
    const Styl s = Styl().rozmiar(8), srodek = Styl(s).srodek(), liczba = Styl(s).prawo();
    Pasmo r(10);
    // The printed number is the underlying value of the enum blad, and it is read against the
    // legend in podsumowanie.
    r.komorka(X[0], X[1], 0, 10, QString::number(static_cast<int>(u.blad)), Styl(srodek).gruby().rozmiar(9));
    r.komorka(X[1], X[2], 0, 10,
              KontrolaKursow::Rodzaj(p) + (p.zaksiegowana ? QStringLiteral("\nzaksięgowane") : QString()),
              Styl(s).zawijaj());
    r.komorka(X[2], X[3], 0, 10, KontrolaKursow::Dokument(p) + QLatin1Char('\n') + p.kontrahent, s);
    r.komorka(X[3], X[4], 0, 10, DataNaStr(p.data), srodek);
    r.komorka(X[4], X[5], 0, 10, p.kodWal, srodek);
    r.komorka(X[5], X[6], 0, 10, kurs(p.kurs, p.dataKursu), liczba);
    // The NBP cell stays empty when no NBP day was found, and otherwise shows the NBP rate over
    // that day.
    r.komorka(X[6], X[7], 0, 10, u.dzienNbp.isNull() ? QString() : kurs(u.kursNbp, u.dzienNbp), liczba);
    r.komorka(X[7], X[8], 0, 10, u.opis, Styl(s).zawijaj());
    return r;
}

// The count, and what the numbers of the first column mean.
Pasmo podsumowanie(const KontrolaKursow::Wynik &w)
{
    const Styl s = Styl().rozmiar(8).bezRamki();
    Pasmo p(40);
    // %1 is filled with the number of items checked and %2 with the number of findings.
    p.komorka(0, 190, 3, 6,
              QStringLiteral("Sprawdzono pozycji: %1. Nieprawidłowości: %2.").arg(w.sprawdzone).arg(w.uchybienia.size()),
              Styl().gruby().bezRamki());
    const char *const znaczenia[] = {
        "1 – brak daty kursu",
        "2 – kurs nie z ostatniej tabeli NBP przed datą dokumentu (zapłaty)",
        "3 – kurs inny niż w tabeli NBP z dnia kursu (z dokładnością do czterech miejsc)",
        "4 – data kursu późniejsza niż data dokumentu (zapłaty)",
        "5 – brak tabeli NBP z potrzebnego dnia roboczego (kursy nie zostały pobrane)",
        "6 – kurs kredytu lub spłaty różni się o ponad 5% od kursu NBP z poprzedniego dnia",
    };
    // The legend starts at y 11 with 4.5 mm per line, so its six lines end at 38, inside the 40 mm
    // band.
    qreal y = 11;
    for (const char *z : znaczenia) {
        // The literals are narrow char strings holding UTF-8 bytes for the Polish letters and
        // dashes, so they are decoded with fromUtf8.
        p.komorka(0, 190, y, 4.5, QString::fromUtf8(z), s);
        y += 4.5;
    }
    return p;
}

} // namespace

DokumentRaportu RaportKontroliKursow::Raport(const KontrolaKursow::Wynik &w, const QString &firma, const QDateTime &chwila)
{
    UkladStron u(QStringLiteral("Kontrola kursów - ") + firma);
    Pasmo stopka(7);
    stopka.linia(0, 190, 0, Pasmo::Cienka);
    stopka.komorka(0, 95, 1.5, 5, QStringLiteral("[Date] [Time]"), Styl().bezRamki().lewo().rozmiar(8));
    stopka.komorka(95, 190, 1.5, 5, QStringLiteral("Strona [Page#] z [TotalPages#]"), Styl().bezRamki().prawo().rozmiar(8));
    u.stopkaStrony(stopka);

    u.dodaj(Pasmo::tytul(firma, KontrolaKursow::Tytul(w.rok, w.mies)));
    Pasmo opis(8);
    opis.tekst(190, 0, 6,
               QStringLiteral("Kurs NBP: średni kurs z tabeli ostatniego dnia roboczego przed datą dokumentu "
                              "albo zapłaty."),
               Styl().rozmiar(9));
    u.dodaj(opis);
    // Without findings, a message takes the place of the header and rows. The summary is added
    // afterwards in both branches, so the count and legend are printed either way.
    if (w.uchybienia.empty()) {
        Pasmo nic(10);
        nic.tekst(190, 2, 6, QStringLiteral("Nie znaleziono nieprawidłowości."), Styl().gruby());
        u.dodaj(nic);
    } else {
        // One header band opens the body on the first page, and a second, separate band is
        // registered as the header repeated on later pages.
        u.dodaj(naglowek());
        u.naglowekStrony(naglowek());
        for (const KontrolaKursow::Uchybienie &x : w.uchybienia)
            u.dodaj(wiersz(x));
    }
    u.dodaj(podsumowanie(w));
    DokumentRaportu d = u.zakoncz(chwila);
    d.firma = firma;
    d.rodzaj = QStringLiteral("kontrola-kursow");
    // Year and month come from the result rather than from the findings, so a month without
    // findings is still named.
    d.rok = w.rok;
    d.miesiac = w.mies;
    return d;
}

} // namespace reports
