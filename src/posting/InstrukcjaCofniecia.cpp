/*
 * Reads one undo-log line strictly against the known shapes and turns it into a parameterised
 * statement. wzorLinii picks the shape from the leading command and table name. Czytaj then walks
 * the line with a Czytnik cursor: fixed text must match exactly, and each value is read and then
 * checked and converted by wartoscKolumny according to its column's kind. For UPDATE and DELETE
 * shapes the fixed text around the placeholders is matched piece by piece and the shape's own
 * executable SQL is used. For INSERT shapes the named columns must follow the shape's order and a
 * new INSERT with named parameters is built. Any mismatch throws core::AppError with a 1-based
 * character position.
 */
#include "posting/InstrukcjaCofniecia.h"

#include "core/AppError.h"
#include "core/Currency.h"
#include "core/Date.h"

#include <QDate>
#include <QRegularExpression>

namespace posting {

namespace {

using W = WzorceCofniecia;

// Marked noreturn, so the branches that call it need no value after it.
[[noreturn]] void odrzuc(const QString &powod)
{
    throw core::AppError(powod);
}

// A piece of the line, quoted for a message.
QString cytat(QStringView s)
{
    // Quotes at most 40 characters and adds an ellipsis when the text is cut, so a long line still
    // gives a short message.
    constexpr qsizetype Najwyzej = 40;
    return QStringLiteral("„") + s.left(Najwyzej).toString() + (s.size() > Najwyzej ? QStringLiteral("…") : QString())
        + QStringLiteral("”");
}

// A value as written in the line, before its column decides what it means.
struct Wartosc
{
    // The number form keeps its minus sign and point in tresc; the column kind decides later
    // whether these are allowed.
    enum class Rodzaj { Null, Liczba, Tekst } rodzaj = Rodzaj::Null;
    QString tresc; // the digits of a number, a text without its quotes
    QString zapis; // as written
};

// A cursor over one line. It holds a reference, so the line must outlive it; m_i is the next
// character counted from 0, and messages add 1.
class Czytnik
{
public:
    explicit Czytnik(const QString &linia) : m_s(linia) {}

    bool koniec() const { return m_i >= m_s.size(); }
    QString reszta(qsizetype od) const
    {
        return od >= m_s.size() ? QStringLiteral("koniec wiersza") : cytat(QStringView(m_s).mid(od));
    }

    bool czytaj(QLatin1String tekst)
    {
        // Consumes the text only on an exact match at the cursor; on a mismatch the cursor stays
        // where it was, so callers can try alternatives.
        if (!QStringView(m_s).mid(m_i).startsWith(tekst))
            return false;
        m_i += tekst.size();
        return true;
    }

    // The fixed text, exactly; else the line is refused where it differs.
    void wymagaj(const QString &tekst)
    {
        qsizetype k = 0;
        // Counts matching characters so the message can name the first one that differs. Example:
        // the cursor is at 10 and " WHERE" is expected, but the line ends after " WHER". k stops
        // at 5, and the message names character 16 and says the line ends there.
        while (k < tekst.size() && m_i + k < m_s.size() && m_s.at(m_i + k) == tekst.at(k))
            ++k;
        if (k < tekst.size())
            odrzuc(QStringLiteral("znak %1: oczekiwano %2, jest %3")
                       .arg(m_i + k + 1)
                       .arg(cytat(QStringView(tekst).mid(k)), reszta(m_i + k)));
        m_i += k;
    }

    void wymagajKonca()
    {
        if (!koniec())
            odrzuc(QStringLiteral("znak %1: po poleceniu jest jeszcze %2").arg(m_i + 1).arg(reszta(m_i)));
    }

    // A table or column name: ASCII letters, digits and underscores.
    QString nazwa()
    {
        const qsizetype od = m_i;
        // The check for a code below 128 keeps out non-ASCII letters, which isLetterOrNumber alone
        // would accept.
        while (!koniec() && m_s.at(m_i).unicode() < 128
               && (m_s.at(m_i).isLetterOrNumber() || m_s.at(m_i) == QLatin1Char('_')))
            ++m_i;
        return m_s.mid(od, m_i - od);
    }

    QString nazwaKolumny()
    {
        const QString n = nazwa();
        if (n.isEmpty())
            odrzuc(QStringLiteral("znak %1: oczekiwano nazwy kolumny, jest %2").arg(m_i + 1).arg(reszta(m_i)));
        return n;
    }

    Wartosc wartosc()
    {
        const qsizetype od = m_i;
        Wartosc w;
        // NULL is matched as a prefix. At NULLX only NULL is consumed, and the fixed text that
        // must follow then fails to match.
        if (czytaj(QLatin1String("NULL"))) {
            w.rodzaj = Wartosc::Rodzaj::Null;
        } else if (!koniec() && m_s.at(m_i) == QLatin1Char('\'')) {
            w.rodzaj = Wartosc::Rodzaj::Tekst;
            ++m_i;
            // Reads up to the closing apostrophe. Example: 'a''b' gives the text a'b; a line that
            // ends inside the quotes is refused at the opening apostrophe.
            for (;;) {
                if (koniec())
                    odrzuc(QStringLiteral("znak %1: tekst w apostrofach nie ma końca").arg(od + 1));
                const QChar c = m_s.at(m_i++);
                if (c == QLatin1Char('\'')) {
                    // A doubled quote stands for one inside the text.
                    if (koniec() || m_s.at(m_i) != QLatin1Char('\''))
                        break;
                    ++m_i;
                }
                w.tresc.append(c);
            }
        } else {
            // Only the form is checked here: an optional minus, digits, and optionally a point
            // followed by at least one digit. -.5 is refused because cyfry counts only the digits
            // before the point.
            w.rodzaj = Wartosc::Rodzaj::Liczba;
            czytaj(QLatin1String("-"));
            const qsizetype cyfry = cyfr();
            if (czytaj(QLatin1String(".")) && cyfr() == 0)
                odrzuc(QStringLiteral("znak %1: po kropce liczby brak cyfr").arg(m_i + 1));
            if (cyfry == 0)
                odrzuc(QStringLiteral("znak %1: oczekiwano wartości, jest %2").arg(od + 1).arg(reszta(od)));
            w.tresc = m_s.mid(od, m_i - od);
        }
        w.zapis = m_s.mid(od, m_i - od);
        return w;
    }

private:
    qsizetype cyfr()
    {
        const qsizetype od = m_i;
        while (!koniec() && m_s.at(m_i) >= QLatin1Char('0') && m_s.at(m_i) <= QLatin1Char('9'))
            ++m_i;
        return m_i - od;
    }

    const QString &m_s;
    qsizetype m_i = 0;
};

QString opis(W::Literal l)
{
    switch (l) {
    case W::Literal::Id:
        return QStringLiteral("liczby całkowitej");
    case W::Literal::Firma:
        return QStringLiteral("identyfikatora firmy");
    case W::Literal::Tekst:
        return QStringLiteral("tekstu w apostrofach");
    case W::Literal::Kwota:
        return QStringLiteral("kwoty (najwyżej cztery miejsca po kropce)");
    case W::Literal::Data:
        return QStringLiteral("daty 'rrrr-mm-dd'");
    case W::Literal::Flaga:
        return QStringLiteral("'T' albo 'N'");
    case W::Literal::Jeden:
        return QStringLiteral("1");
    }
    Q_UNREACHABLE();
}

// The value of a column, of the kind the column takes.
db::Value wartoscKolumny(const Wartosc &w, const W::Kolumna &k, int firmaId)
{
    // Always throws, naming the column, the kind it takes and the value as written.
    const auto zla = [&]() {
        odrzuc(QStringLiteral("kolumna %1: oczekiwano %2, jest %3")
                   .arg(QLatin1String(k.nazwa), opis(k.literal), cytat(w.zapis)));
    };
    // NULL is accepted only where the column writes an empty value as NULL; the result is then a
    // null db::Value.
    if (w.rodzaj == Wartosc::Rodzaj::Null) {
        if (!k.pustaJakoNull)
            zla();
        return db::Value();
    }
    const bool liczba = w.rodzaj == Wartosc::Rodzaj::Liczba;
    switch (k.literal) {
    case W::Literal::Id:
    case W::Literal::Firma: {
        bool ok = false;
        // Takes integers without a point that fit in 32 bits. toLongLong fails on a number too
        // long for 64 bits, and the range test catches the rest. Example: 2147483648 parses but is
        // above INT32_MAX, so it is refused.
        const qint64 v = liczba && !w.tresc.contains(QLatin1Char('.')) ? w.tresc.toLongLong(&ok) : 0;
        if (!ok || v < INT32_MIN || v > INT32_MAX)
            zla();
        // A company id in the line must be the company being un-posted.
        if (k.literal == W::Literal::Firma && v != firmaId)
            odrzuc(QStringLiteral("kolumna %1: wiersz innej firmy (identyfikator %2, a cofane jest księgowanie firmy %3)")
                       .arg(QLatin1String(k.nazwa))
                       .arg(v)
                       .arg(firmaId));
        return db::Value(static_cast<int>(v));
    }
    case W::Literal::Kwota: {
        if (!liczba)
            zla();
        // A scaled 64-bit integer, as the amount is kept.
        const bool ujemna = w.tresc.startsWith(QLatin1Char('-'));
        // The sign and magnitude are handled apart. With no point, ulamek is empty and pads to
        // 0000.
        const QStringList czesci = w.tresc.mid(ujemna ? 1 : 0).split(QLatin1Char('.'));
        const QString ulamek = czesci.value(1);
        bool ok = false;
        const quint64 calosc = czesci[0].toULongLong(&ok);
        ok = ok && ulamek.size() <= 4;
        // The limit is one higher for a negative amount, so the most negative 64-bit value can
        // still be read. The test calosc > (granica - czworki) / Scale ensures that calosc * Scale
        // + czworki does not pass the limit.
        const quint64 granica = static_cast<quint64>(INT64_MAX) + (ujemna ? 1 : 0);
        // The fraction is padded on the right to four digits. Example: 12.5 gives calosc 12 and
        // czworki 5000, so raw is 12 * Scale + 5000.
        const quint64 czworki = ulamek.leftJustified(4, QLatin1Char('0')).toULongLong();
        if (!ok || calosc > (granica - czworki) / core::Currency::Scale)
            zla();
        const quint64 raw = calosc * core::Currency::Scale + czworki;
        // The negation is done in unsigned arithmetic, so the largest magnitude does not overflow
        // a signed value.
        return db::Value(core::Currency::fromRaw(ujemna ? static_cast<qint64>(0 - raw) : static_cast<qint64>(raw)));
    }
    case W::Literal::Tekst:
        if (liczba)
            zla();
        return db::Value(w.tresc);
    case W::Literal::Data: {
        static const QRegularExpression rrrrMmDd(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        // The pattern demands the exact four-two-two digit form, and isValid refuses days that do
        // not exist, such as the thirtieth of February.
        const QDate d = QDate::fromString(w.tresc, QStringLiteral("yyyy-MM-dd"));
        // The zero date is never written: an empty date is NULL or left out.
        if (liczba || !rrrrMmDd.match(w.tresc).hasMatch() || !d.isValid() || core::Date::fromQDate(d).isNull())
            zla();
        return db::Value(core::Date::fromQDate(d));
    }
    case W::Literal::Flaga:
        // A flag is the text T or N in apostrophes, kept as text.
        if (liczba || (w.tresc != QLatin1String("T") && w.tresc != QLatin1String("N")))
            zla();
        return db::Value(w.tresc);
    case W::Literal::Jeden:
        // Only the bare number 1 is accepted; a quoted '1' is refused.
        if (!liczba || w.tresc != QLatin1String("1"))
            zla();
        return db::Value(1);
    }
    Q_UNREACHABLE();
}

// The words a shape begins with, up to its table.
QLatin1String polecenie(const W::Wzor &w)
{
    // Shapes that are not inserts are told apart by their fixed text: DELETE FROM, and otherwise
    // UPDATE.
    if (w.wstawienie())
        return QLatin1String("INSERT INTO ");
    return QLatin1String(w.tekst).startsWith(QLatin1String("DELETE FROM ")) ? QLatin1String("DELETE FROM ")
                                                                             : QLatin1String("UPDATE ");
}

const W::Wzor &wzorLinii(const QString &linia)
{
    // Each command is matched together with its trailing blank. The table that follows must be
    // that of a shape with the same command, compared case-sensitively. A line that starts with
    // none of the three commands is refused, quoting its first 20 characters.
    for (QLatin1String p : {QLatin1String("INSERT INTO "), QLatin1String("DELETE FROM "), QLatin1String("UPDATE ")}) {
        if (!linia.startsWith(p))
            continue;
        Czytnik c(linia);
        c.czytaj(p);
        const QString tabela = c.nazwa();
        for (const W::Wzor &w : W::Wszystkie())
            if (polecenie(w) == p && tabela == QLatin1String(w.tabela))
                return w;
        odrzuc(QStringLiteral("polecenie %1 nie jest żadnym z tych, które zapisuje księgowanie")
                   .arg(cytat(QString(p + tabela))));
    }
    odrzuc(QStringLiteral("polecenie %1 nie jest żadnym z tych, które zapisuje księgowanie").arg(cytat(linia.left(20))));
}

} // namespace

InstrukcjaCofniecia InstrukcjaCofniecia::Czytaj(const QString &linia, int firmaId)
{
    const W::Wzor &w = wzorLinii(linia);
    InstrukcjaCofniecia ins;
    ins.m_rodzaj = w.rodzaj;
    ins.m_tekst = linia;
    Czytnik c(linia);
    if (!w.wstawienie()) {
        static const QRegularExpression miejsce(QStringLiteral("%\\d"));
        // Splitting at placeholders of one digit gives one more piece than there are columns.
        // Piece i comes before value i, and the last piece closes the statement.
        const QStringList kawalki = QString::fromLatin1(w.tekst).split(miejsce);
        for (size_t i = 0; i < w.kolumny.size(); ++i) {
            c.wymagaj(kawalki.at(static_cast<qsizetype>(i)));
            ins.m_parametry.insert(w.kolumny[i].pole(), wartoscKolumny(c.wartosc(), w.kolumny[i], firmaId));
        }
        c.wymagaj(kawalki.last());
        c.wymagajKonca();
        // The shape's executable SQL gets the company id as a parameter alongside the values read
        // from the line.
        ins.m_parametry.insert(QStringLiteral("FIRMA_ID"), firmaId);
        ins.m_sql = QString::fromLatin1(w.wykonanie);
        return ins;
    }

    // The opening must be exact, with no blank before the parenthesis.
    c.wymagaj(QStringLiteral("INSERT INTO ") + QLatin1String(w.tabela) + QLatin1Char('('));
    QStringList nazwy;
    do
        nazwy.append(c.nazwaKolumny());
    while (c.czytaj(QLatin1String(",")));
    c.wymagaj(QStringLiteral(") VALUES("));
    std::vector<Wartosc> wartosci;
    do
        wartosci.push_back(c.wartosc());
    while (c.czytaj(QLatin1String(",")));
    c.wymagaj(QStringLiteral(");"));
    c.wymagajKonca();
    // Checked only after the whole line has parsed, so any syntax error is reported first.
    if (static_cast<size_t>(nazwy.size()) != wartosci.size())
        odrzuc(QStringLiteral("kolumn jest %1, a wartości %2").arg(nazwy.size()).arg(wartosci.size()));

    // The columns of the shape in its order; those written only when set may
    // be missing, no other.
    const auto brak = [&nazwy](const W::Kolumna &k) {
        // Called for each shape column that the line skips. Only Zawsze columns may not be
        // skipped; if a skipped one appears later in the line, the message says it is out of place
        // rather than missing.
        if (k.obecnosc != W::Obecnosc::Zawsze)
            return;
        if (nazwy.contains(QLatin1String(k.nazwa)))
            odrzuc(QStringLiteral("kolumna %1 nie na swoim miejscu").arg(QLatin1String(k.nazwa)));
        odrzuc(QStringLiteral("brak kolumny %1").arg(QLatin1String(k.nazwa)));
    };
    QStringList pola;
    size_t nastepna = 0;
    // nastepna is the index of the next shape column expected. Example: the shape has A (Zawsze),
    // B (JesliJest) and C (Zawsze), and the line names A and C. A is at 0, so nastepna becomes 1;
    // C is at 2, so B is passed over, which is allowed, and nastepna becomes 3.
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        const W::Kolumna *k = w.kolumna(nazwy[i]);
        if (!k)
            odrzuc(QStringLiteral("kolumna %1 nie należy do tych, które księgowanie zapisuje w tabeli %2")
                       .arg(cytat(nazwy[i]), QLatin1String(w.tabela)));
        // The index comes from pointer arithmetic, so w.kolumna must return a pointer into
        // w.kolumny.
        const size_t ktora = static_cast<size_t>(k - w.kolumny.data());
        // A column before nastepna was either already named or comes too early.
        if (ktora < nastepna)
            odrzuc(QStringLiteral("kolumna %1 powtórzona albo nie na swoim miejscu").arg(QLatin1String(k->nazwa)));
        for (; nastepna < ktora; ++nastepna)
            brak(w.kolumny[nastepna]);
        ++nastepna;
        pola.append(k->pole());
        ins.m_parametry.insert(k->pole(), wartoscKolumny(wartosci[static_cast<size_t>(i)], *k, firmaId));
    }
    // Shape columns after the last named one must also be ones that may be left out.
    for (; nastepna < w.kolumny.size(); ++nastepna)
        brak(w.kolumny[nastepna]);
    // Only the names of the columns that were read become parameters, and the table is
    // upper-cased. Example: fields A and B on table t give INSERT INTO T (A, B), a line break,
    // then VALUES (:A, :B).
    ins.m_sql = QStringLiteral("INSERT INTO ") + QString::fromLatin1(w.tabela).toUpper() + QStringLiteral(" (")
        + pola.join(QStringLiteral(", ")) + QStringLiteral(")\nVALUES (:") + pola.join(QStringLiteral(", :"))
        + QLatin1Char(')');
    return ins;
}

} // namespace posting
