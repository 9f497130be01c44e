#pragma once

#include "core/Currency.h"
#include "core/Kwoty.h"
#include "settlements/PolaRozliczenia.h"

#include <QString>

namespace core {
class MessageSink;
}

namespace settlements {

class SumyRozliczen;

// The rules of the settlement dialog of an invoice: the largest amounts, the
// PLN amounts and the exchange differences, the deposit, the checks of
// "Zapisz" in their order and the statements.
class Rozliczenie
{
public:
    struct Maksima
    {
        core::Currency netto;
        core::Currency vat;
    };

    struct Roznice
    {
        core::Currency netto; // favourable when not below zero
        core::Currency vat;
    };

    // A new settlement: the document minus everything settled, never below 0.
    static Maksima NoweMaksima(SumyRozliczen &sumy, int transId);
    // A correction: the document minus the other settlements, not clamped.
    static Maksima MaksimaPoprawy(SumyRozliczen &sumy, int transId, int rozliczId);

    static core::KwotyPLN Przelicz(core::Currency netto, core::Currency vat, core::Currency kurs)
    {
        return core::PrzeliczKwoty(netto, vat, kurs);
    }
    // Sale: the payment valued at its rate minus the document's value;
    // purchase: the other way round; each term rounded to grosze.
    static Roznice PrzeliczRoznice(const PolaRozliczenia &p);

    // The deposit box: shown for a sale (new, or a correction of a
    // settlement with its deposit), with its caption.
    struct PoleWplaty
    {
        bool widoczne = false;
        QString podpis;
    };
    static PoleWplaty UstawCheckBox(const PolaRozliczenia &p);
    // Whether saving writes (or rewrites) the deposit: a sale, the box
    // shown and ticked, and money received (a refund is never a deposit).
    static bool ZapisujeWplate(const PolaRozliczenia &p);

    // The question and the checks of "Zapisz": false when nothing may be
    // written (a warning was shown, or the question was answered no).
    static bool Zatwierdz(const PolaRozliczenia &p, const Maksima &m, core::MessageSink &komunikaty);
    // The warning of the first failing check (the question aside), or empty.
    static QString Sprawdz(const PolaRozliczenia &p, const Maksima &m);
    // The question when the payment is dated before the document, or empty.
    static QString Pytanie(const PolaRozliczenia &p);

    static QString sqlDopiszRozlicz(const PolaRozliczenia &p, int newRozliczId, int newWplataTransId);
    static QString sqlDopiszWplate(const PolaRozliczenia &p, int newWplataTransId);
    static QString sqlModyfRozlicz(const PolaRozliczenia &p);
    static QString sqlModyfWplate(const PolaRozliczenia &p);
};

} // namespace settlements
