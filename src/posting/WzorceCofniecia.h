#pragma once

#include <QString>
#include <vector>

namespace posting {

// The shapes of the undo log's restore statements, in one place: the posting
// run writes every statement from them (DziennikCofniecia), and un-posting
// accepts a stored line only when it has one of them (InstrukcjaCofniecia).
// A statement has one written form, byte for byte: its keywords, blanks and
// column names exactly as below, its values as the SQL literal builders write
// them. Logs stored by earlier runs have the same form.
class WzorceCofniecia
{
public:
    enum class Rodzaj {
        UsunRR,       // an RR record added by the run
        UsunSP,       // an SP record added by the run
        UsunKonto,    // a KONTO lot added by the run
        AktKonto,     // a KONTO lot's DOST_WAL changed by the run: its old value
        OznaczZaks,   // a settlement marked posted: its old ZAKS
        WstawKonto,   // a KONTO lot deleted by the run
        WstawTrans,   // a TRANS row deleted by the run
        WstawRozlicz, // a ROZLICZ row deleted by the run
    };

    // How a value is written.
    enum class Literal {
        Id,    // a row id, an integer: 123
        Firma, // the company's id, an integer; un-posting takes only its own company's
        Tekst, // 'text' with every quote inside doubled
        Kwota, // a decimal with a point and at most four decimals: 1000, 4.3215, -0.25
        Data,  // 'yyyy-mm-dd'
        Flaga, // 'T' or 'N'
        Jeden, // the literal 1 (PRZEL: rates are per one unit)
    };

    enum class Obecnosc {
        Zawsze,        // always written
        JesliJest,     // left out when empty (a date also when it is the zero date)
        JesliNiepusty, // a text left out when it is empty once trimmed
    };

    struct Kolumna
    {
        const char *nazwa; // as written; the row's field is the same name in upper case
        Literal literal;
        Obecnosc obecnosc = Obecnosc::Zawsze;
        // An empty value of an always written column is NULL; without this it
        // is written as 0, '' or 'N'.
        bool pustaJakoNull = false;

        QString pole() const { return QString::fromLatin1(nazwa).toUpper(); }
    };

    struct Wzor
    {
        Rodzaj rodzaj;
        const char *tabela; // as written (Konto); in the database in upper case
        // A statement of fixed text: %1, %2 stand for the values of `kolumny`
        // in their order. None for a re-inserted row, written as
        // "INSERT INTO " tabela "(" names ") VALUES(" values ");" with the
        // columns of `kolumny` in their order, names and values joined by ","
        // without blanks.
        const char *tekst;
        // What un-posting runs for a statement of fixed text: the same change
        // with its values as parameters (named after the columns), kept to
        // the company being un-posted (:FIRMA_ID).
        const char *wykonanie;
        std::vector<Kolumna> kolumny;

        bool wstawienie() const { return tekst == nullptr; }
        const Kolumna *kolumna(const QString &nazwa) const;
    };

    static const std::vector<Wzor> &Wszystkie();
    static const Wzor &Dla(Rodzaj rodzaj);
};

} // namespace posting
