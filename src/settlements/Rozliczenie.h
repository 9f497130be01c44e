#pragma once

#include "core/Currency.h"
#include "core/Kwoty.h"
#include "db/Dataset.h"
#include "settlements/PolaRozliczenia.h"
#include "settlements/RoznicaKursowa.h"

#include <QString>
#include <optional>

namespace core {
class MessageSink;
class TTransakcja;
struct TPara;
}
namespace rates {
struct PropozycjaKursu;
class ZrodloKursow;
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

    // A new settlement: the document minus everything settled, never below 0.
    static Maksima NoweMaksima(SumyRozliczen &sumy, int transId);
    // A correction: the document minus the other settlements, not clamped.
    static Maksima MaksimaPoprawy(SumyRozliczen &sumy, int transId, int rozliczId);

    static core::KwotyPLN Przelicz(core::Currency netto, core::Currency vat, core::Currency kurs)
    {
        return core::PrzeliczKwoty(netto, vat, kurs);
    }
    // The PLN values and the differences of the settlement against the
    // document's rate (the one rule of RoznicaKursowa).
    static RoznicaKursowa PrzeliczRoznice(const PolaRozliczenia &p);
    // The columns of a settlement that follow the rates, as the statements
    // below write them: NETTO_PLN and VAT_PLN (NULL for 0), and of each
    // PLUS/MINUS pair the one that holds the difference (the other NULL).
    static db::Dataset::Record KolumnyRoznic(const RoznicaKursowa &r);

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

    // Whether a new settlement may be added: something of the document (net
    // or VAT) remains unsettled. A fully settled document takes none.
    static bool MoznaDopisac(const core::TTransakcja &dokument, const core::TPara &rozliczone);
    // "Dokument jest rozliczony w całości."
    static QString Rozliczony();

    // The rate after the payment date moved from `poprzednia` to `nowa`: the
    // proposal for the new date while the rate fields hold the proposal of
    // the previous one (or nothing); nothing when the rate was typed, which
    // then stays.
    static std::optional<rates::PropozycjaKursu> KursPoZmianieDaty(rates::ZrodloKursow &kursy, const QString &kodWal,
                                                                    core::Date poprzednia, core::Date nowa,
                                                                    core::Date dataKursu, core::Currency kurs);

    // The checks, the questions and the checks of "Zapisz": false when
    // nothing may be written (a warning was shown, or a question was
    // answered no).
    static bool Zatwierdz(const PolaRozliczenia &p, const Maksima &m, rates::ZrodloKursow &kursy,
                          core::MessageSink &komunikaty);
    // What is checked before the question about the date: a payment date
    // given, a number that fits its column. The warning, or empty.
    static QString SprawdzPola(const PolaRozliczenia &p);
    // The warning of the first failing check (the questions aside), or empty.
    static QString Sprawdz(const PolaRozliczenia &p, const Maksima &m);
    // The question when the payment is dated before the document, or empty.
    static QString Pytanie(const PolaRozliczenia &p);
    // With a rate day: the question when the typed rate differs from the
    // table's rate of that day (a missing one counts as 0), as the invoice
    // dialog asks it; else empty.
    static QString PytanieOKurs(const PolaRozliczenia &p, rates::ZrodloKursow &kursy);

    // NR_DOKUM of ROZLICZ (and of the deposit in TRANS).
    static constexpr int MaxNrDokum = 40;

    static QString sqlDopiszRozlicz(const PolaRozliczenia &p, int newRozliczId, int newWplataTransId);
    static QString sqlDopiszWplate(const PolaRozliczenia &p, int newWplataTransId);
    static QString sqlModyfRozlicz(const PolaRozliczenia &p);
    static QString sqlModyfWplate(const PolaRozliczenia &p);
};

} // namespace settlements
