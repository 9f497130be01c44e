#pragma once

#include "core/Date.h"
#include "core/Operacja.h"

#include <QList>
#include <QString>

namespace core {
class MessageSink;
}
namespace db {
class Dataset;
class DbSession;
}

namespace documents {

// What the documents workspace decides: the state of its buttons and
// printouts, the layout of the documents grid for a kind, the settlement
// month, the texts of the detail panels, and the deletion of a document.
class ObszarRoboczy
{
public:
    struct Przyciski
    {
        bool dopisz = false;
        bool popraw = false;
        bool usun = false;
        bool rozlicz = false;
        bool podsumowanie = false;
        bool wylicz = false; // the printout "Przeliczenie"
    };

    // The documents grid: whether the unsettled column (0) shows, the titles
    // of columns 4, 7 and 1, whether the rate day column (6) shows.
    struct UkladTrans
    {
        bool kolNierozl = true;
        QString tytulKwoty = QStringLiteral("Kwota netto");
        QString tytulPLN = QStringLiteral("Netto PLN");
        QString tytulKontrahenta = QStringLiteral("Kontrahent");
        bool kolDataKursu = true;
        bool operator==(const UkladTrans &) const = default;
    };

    struct Okres
    {
        core::Date pierwszy;
        core::Date ostatni;
        QString tytul; // "Miesiąc rozliczeniowy: Marzec 2020"
    };

    // The detail panel under the RR or SP grid: the amount heading and the
    // cells of the two rows (empty when the list has no row).
    struct Szczegoly
    {
        QString naglowek = QStringLiteral("Kwota");
        QString kwota, dataA, dataKursuA, kursA, plnA, roznica;
        QString dataB, dataKursuB, kursB, plnB;
    };

    struct Wydruki
    {
        bool wylicz = false;
        bool rrOgolny = false;
        bool spOgolny = false;
        bool rrSzczegolowy = false;
        bool spSzczegolowy = false;
        bool kontoRap = false;
    };

    static Przyciski UstawPrzyciski(bool jestFirma, bool listaMaWiersz, core::TOperacja operacja);
    // For a loan only columns 1 and 6 change; the others stay as they were.
    static UkladTrans UstawTransGrid(core::TOperacja operacja, const UkladTrans &poprzedni);
    // The first month whose button is down, 1 when none is.
    static int WyznMiesRozlicz(const QList<bool> &wcisniete);
    static Okres Zakres(int rok, int mies);
    static Szczegoly OpiszTabeleRR(const db::Dataset &qRR);
    static Szczegoly OpiszTabeleSP(const db::Dataset &qSP);
    static Wydruki StanWydrukow(bool dokumenty, bool rr, bool sp, bool konto);

    // "&Usuń" of a document: refused with its message while any of its
    // settlements is posted; else the question "Usunąć zaznaczoną pozycję z
    // wykazu?" (naming the settlements that go with the document, then with
    // the default answer No) and the deletion. Whether it was deleted.
    static bool Usun(db::DbSession &sesja, int transId, core::MessageSink &komunikaty);
    // The document and all its settlements, in one transaction: both go or
    // neither; refused (AppError with the message) while a settlement is
    // posted. Posted differences in RR, SP and KONTO stay.
    static void UsunDokument(db::DbSession &sesja, int transId);
    // The document the list is positioned on after the row is deleted: the
    // next one, or the new last one (0 when none is left).
    static int IdPoUsunieciu(const db::Dataset &qTrans, int wiersz);
};

} // namespace documents
