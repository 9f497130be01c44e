/*
 * Lays out the account-lot report from an open dataset through UkladStron. A footer and a column
 * header are registered for every page, and the title and header are added once at the start.
 * Then, for each run of consecutive rows with the same currency, the code adds a group band, one
 * band per lot and a subtotal band. Grouping only looks at neighbouring rows, so the dataset must
 * be ordered by currency for each currency to appear once.
 */
#include "reports/RaportKonta.h"

#include "db/Dataset.h"
#include "reports/FormatyRaportu.h"
#include "reports/UkladStron.h"

using namespace core;

namespace reports {

DokumentRaportu RaportKonta::KontoRap(const db::Dataset &d, const QString &firma, const QDateTime &chwila)
{
    using Styl = Pasmo::Styl;
    UkladStron u(QStringLiteral("Stan konta - ") + firma);
    // The base style is copied through Styl(duzy) for each cell, so modifiers such as gruby or
    // prawo never change duzy itself.
    const Styl duzy = Styl().rozmiar(12).bezRamki();
    Pasmo naglowek(8);
    naglowek.komorka(0, 25, 0, 7, QStringLiteral("Data wpłaty"), Styl(duzy).gruby().lewo());
    naglowek.komorka(29, 67, 0, 7, QStringLiteral("Wpłacona kwota"), Styl(duzy).gruby().prawo());
    naglowek.komorka(84, 122, 0, 7, QStringLiteral("Dostępna kwota"), Styl(duzy).gruby().prawo());
    naglowek.komorka(130, 150, 0, 7, QStringLiteral("Kurs"), Styl(duzy).gruby().prawo());
    naglowek.komorka(156, 184, 0, 7, QStringLiteral("Kurs z dnia"), Styl(duzy).gruby().prawo());
    // A 2-point rule at y 7 runs under the 0–7 header texts in the 8 mm band.
    naglowek.linia(0, 190, 7, Pasmo::DwaPunkty);
    Pasmo stopka(7);
    stopka.linia(0, 190, 0, Pasmo::DwaPunkty);
    stopka.komorka(0, 95, 1.5, 5, QStringLiteral("[Date] [Time]"), Styl().bezRamki().lewo());
    stopka.komorka(95, 190, 1.5, 5, QStringLiteral("Page [Page#]"), Styl().bezRamki().prawo());
    u.stopkaStrony(stopka);

    u.dodaj(Pasmo::tytul(firma, QStringLiteral("Stan środków na koncie walutowym ")));
    // The column header opens every page; on the first one under the title.
    u.dodaj(naglowek);
    u.naglowekStrony(naglowek);

    // w is shared by both loops: the inner loop moves past a currency's run, and the outer loop
    // starts the next group at the first row of the new code. Rows EUR, EUR, USD give an EUR group
    // with two lines and a subtotal, then a USD group with one.
    int w = 0;
    while (w < d.recordCount()) {
        const QString kod = d.value(w, QStringLiteral("KOD_WAL")).asString().trimmed();
        Pasmo g(8);
        g.komorka(0, 25, 1, 6, kod, Styl(duzy).gruby());
        g.linia(0, 190, 7, Pasmo::Cienka);
        u.dodaj(g);
        Currency dostepne;
        // Both sides are trimmed, so the comparison matches the way kod was read.
        for (; w < d.recordCount() && d.value(w, QStringLiteral("KOD_WAL")).asString().trimmed() == kod; ++w) {
            Pasmo l(6);
            l.komorka(0, 25, 0, 6, d.displayText(w, QStringLiteral("DATA_TRANS")), duzy);
            l.komorka(29, 67, 0, 6, d.displayText(w, QStringLiteral("KWOTA_WAL")), Styl(duzy).prawo());
            l.komorka(84, 122, 0, 6, d.displayText(w, QStringLiteral("DOST_WAL")), Styl(duzy).prawo());
            l.komorka(112, 150, 0, 6, d.displayText(w, QStringLiteral("KURS")), Styl(duzy).prawo());
            l.komorka(152, 182, 0, 6, d.displayText(w, QStringLiteral("DATA_KURS")), Styl(duzy).prawo());
            u.dodaj(l);
            // The subtotal adds the raw DOST_WAL values rather than the displayed text; it
            // restarts at each currency because it is declared inside the outer loop.
            dostepne += d.value(w, QStringLiteral("DOST_WAL")).asCurrency();
        }
        Pasmo s(8);
        s.linia(84, 122, 0.5, Pasmo::Cienka);
        // The subtotal sits under the available-amount column (84–122), below a thin rule at y
        // 0.5.
        s.komorka(84, 122, 1, 6, FormatyRaportu::sumaN(dostepne), Styl(duzy).gruby().prawo());
        u.dodaj(s);
    }
    DokumentRaportu wynik = u.zakoncz(chwila);
    wynik.firma = firma;
    wynik.rodzaj = QStringLiteral("konto");
    return wynik;
}

} // namespace reports
