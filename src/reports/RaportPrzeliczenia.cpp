/*
 * Builds the PLN recalculation printout. For each Pozycja it adds one 42 mm band holding a
 * six-column header row with a value row beneath it, in input order, to a UkladStron that has no
 * page header or footer. Only the document's kind is set afterwards; company, year and month are
 * left unset.
 */
#include "reports/RaportPrzeliczenia.h"

#include "core/Daty.h"
#include "reports/FormatyRaportu.h"
#include "reports/UkladStron.h"

namespace reports {

DokumentRaportu RaportPrzeliczenia::frxFaktury(const std::vector<Pozycja> &pozycje)
{
    using Styl = Pasmo::Styl;
    UkladStron u(QStringLiteral("Przeliczenie"));
    // Both base styles are copied for each cell, so the alignment modifiers stay local to that
    // cell.
    const Styl naglowek = Styl().gruby().srodek(), wartosc = Styl().gruby();
    for (const Pozycja &p : pozycje) {
        // Header cells span y 0–13 and value cells 13–40, which leaves 2 mm of the 42 mm band
        // below the table.
        Pasmo b(42);
        b.komorka(2, 27, 0, 13, QStringLiteral("Data\ndokumentu"), naglowek);
        b.komorka(27, 64, 0, 13, QStringLiteral("Numer\ndokumentu"), naglowek);
        // The currency code is placed in the column titles, so each block names its own currency.
        b.komorka(64, 97, 0, 13, QStringLiteral("Wartość w\n") + p.kodWal, naglowek);
        b.komorka(97, 117, 0, 13, QStringLiteral("Data\npublikacji\nkursu"), naglowek);
        b.komorka(117, 148, 0, 13, QStringLiteral("Kurs\n") + p.kodWal, naglowek);
        b.komorka(148, 188, 0, 13, QStringLiteral("Wartość w\nPLN"), naglowek);
        b.komorka(2, 27, 13, 27, core::DataNaStr(p.dataDokumentu), Styl(wartosc).srodek());
        b.komorka(27, 64, 13, 27, p.nrDokum, Styl(wartosc).lewo());
        b.komorka(64, 97, 13, 27, FormatyRaportu::suma(p.netto), Styl(wartosc).prawo());
        // Because the date is top-aligned, komorka insets it at the top and bottom instead of the
        // sides, giving it the full width of the narrow 97–117 column.
        b.komorka(97, 117, 13, 27, core::DataNaStr(p.dataKursu), Styl(wartosc).srodek().doGory());
        b.komorka(117, 148, 13, 27, FormatyRaportu::kurs(p.kurs), Styl(wartosc).prawo());
        b.komorka(148, 188, 13, 27, FormatyRaportu::suma(p.nettoPln), Styl(wartosc).prawo());
        u.dodaj(b);
    }
    DokumentRaportu wynik = u.zakoncz();
    wynik.rodzaj = QStringLiteral("przeliczenie");
    return wynik;
}

} // namespace reports
