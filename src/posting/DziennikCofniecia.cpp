/*
 * Builds and reads the undo log of a posting run. A restore statement comes from one of two
 * helpers: staly fills the numbered placeholders of a fixed shape from WzorceCofniecia with
 * written literals, and wstaw builds an INSERT from a row's columns in the shape's order through
 * SqlKolumny. Statements are kept oldest first and Tekst writes them out reversed, so running the
 * stored text top to bottom undoes the newest change first. Wiersze and Instrukcje split a stored
 * text back into statements, and Wiersze keeps the line numbers for messages.
 */
#include "posting/DziennikCofniecia.h"

#include "core/SqlKolumny.h"
#include "core/SqlLiterals.h"
#include "posting/WzorceCofniecia.h"

#include <QRegularExpression>

using namespace core;

namespace posting {

namespace {

using Rekord = db::Dataset::Record;
using W = WzorceCofniecia;

// A value as the log writes it.
QString literal(W::Literal l, const db::Value &v)
{
    // Each kind of column has one written form. Id and Firma are bare integers, Jeden is the
    // constant 1 whatever the value holds, and texts are trimmed before they go to sqlStr.
    switch (l) {
    case W::Literal::Id:
    case W::Literal::Firma:
        return QString::number(v.asInt());
    case W::Literal::Tekst:
        return sqlStr(v.asString().trimmed());
    case W::Literal::Kwota:
        return sqlCurr(v.asCurrency());
    case W::Literal::Data:
        return sqlDate(v.asDate());
    case W::Literal::Flaga:
        return sqlBool(v.asString());
    case W::Literal::Jeden:
        return QStringLiteral("1");
    }
    Q_UNREACHABLE();
}

// Decides whether a column counts as empty, which drives the NULL and left-out choices in wstaw.
bool pusta(W::Literal l, const db::Value &v)
{
    // The zero date is no date.
    return l == W::Literal::Data ? v.asDate().isNull() : v.isNull();
}

// A statement of fixed text with its values.
QString staly(W::Rodzaj rodzaj, const std::vector<db::Value> &wartosci)
{
    // The i-th value fills %<i+1> with the literal kind of the shape's i-th column, so each caller
    // must pass its values in the shape's column order; wartosci.at throws when there are fewer
    // values than columns.
    const W::Wzor &w = W::Dla(rodzaj);
    QString tekst = QString::fromLatin1(w.tekst);
    for (size_t i = 0; i < w.kolumny.size(); ++i)
        tekst.replace(QLatin1Char('%') + QString::number(i + 1), literal(w.kolumny[i].literal, wartosci.at(i)));
    return tekst;
}

// The INSERT that puts the row back; empty when there is no row.
QString wstaw(W::Rodzaj rodzaj, const Rekord &r)
{
    // A row that is no longer there gives an empty statement, and DopiszSQL then adds nothing.
    if (r.isEmpty())
        return QString();
    const W::Wzor &w = W::Dla(rodzaj);
    SqlKolumny l;
    for (const W::Kolumna &k : w.kolumny) {
        const db::Value v = r.value(k.pole());
        // Zawsze columns are always written, as NULL when pustaJakoNull is set and the value is
        // empty. JesliJest columns are left out when empty, and JesliNiepusty columns when their
        // text is blank after trimming.
        switch (k.obecnosc) {
        case W::Obecnosc::Zawsze:
            l.dodaj(QLatin1String(k.nazwa),
                    k.pustaJakoNull && pusta(k.literal, v) ? QStringLiteral("NULL") : literal(k.literal, v));
            break;
        case W::Obecnosc::JesliJest:
            if (!pusta(k.literal, v))
                l.dodaj(QLatin1String(k.nazwa), literal(k.literal, v));
            break;
        case W::Obecnosc::JesliNiepusty:
            if (!v.asString().trimmed().isEmpty())
                l.dodaj(QLatin1String(k.nazwa), literal(k.literal, v));
            break;
        }
    }
    // The columns follow the shape's order, and InstrukcjaCofniecia demands that order when it
    // reads the line back.
    return l.insert(QLatin1String(w.tabela));
}

} // namespace

void DziennikCofniecia::DopiszSQL(const QString &sql)
{
    if (!sql.isEmpty())
        m_instrukcje.push_back(sql);
}

QString DziennikCofniecia::Tekst() const
{
    QStringList linie;
    linie.reserve(static_cast<qsizetype>(m_instrukcje.size() * 2));
    // Walks from newest to oldest and puts an empty entry after each statement. Example: A logged
    // before B gives the list B, "", A, "", which joins to B, CR LF, CR LF, A, CR LF.
    for (auto it = m_instrukcje.rbegin(); it != m_instrukcje.rend(); ++it) {
        linie.append(*it);
        linie.append(QString());
    }
    return linie.join(QStringLiteral("\r\n"));
}

QString DziennikCofniecia::rev_DopiszRR(int wpisId)
{
    return staly(W::Rodzaj::UsunRR, {wpisId});
}

QString DziennikCofniecia::rev_DopiszSP(int wpisId)
{
    return staly(W::Rodzaj::UsunSP, {wpisId});
}

QString DziennikCofniecia::rev_DopiszWplate(int wpisId)
{
    return staly(W::Rodzaj::UsunKonto, {wpisId});
}

QString DziennikCofniecia::rev_AktWplate(Currency staraDostWal, int wpisId)
{
    return staly(W::Rodzaj::AktKonto, {staraDostWal, wpisId});
}

QString DziennikCofniecia::rev_UsunWplate(const Rekord &k)
{
    return wstaw(W::Rodzaj::WstawKonto, k);
}

QString DziennikCofniecia::rev_OznaczJakoZAKS(const QString &staryZaks, int rozliczId)
{
    return staly(W::Rodzaj::OznaczZaks, {staryZaks, rozliczId});
}

QString DziennikCofniecia::rev_UsunTrans(const Rekord &t)
{
    return wstaw(W::Rodzaj::WstawTrans, t);
}

QString DziennikCofniecia::rev_UsunRozlicz(const Rekord &r)
{
    return wstaw(W::Rodzaj::WstawRozlicz, r);
}

QString DziennikCofniecia::LiniaRap(const QString &sql)
{
    static const std::pair<const char *, const char *> Linie[] = {
        {"INSERT INTO Trans", "Transakcje - dopisanie pozycji"},
        {"INSERT INTO Rozlicz", "Rozliczenia - dopisanie pozycji"},
        {"DELETE FROM SP", "Środki pieniężne - usunięcie pozycji"},
        {"DELETE FROM RR", "Rozrachunki - usunięcie pozycji"},
        {"UPDATE Rozlicz SET", "Rozliczenia - aktualizacja pozycji"},
        {"UPDATE Konto SET", "Konto - aktualizacja pozycji"},
        {"DELETE FROM Konto", "Konto - usunięcie pozycji"},
    };
    // The first case-sensitive prefix that matches wins; a statement that matches none gets an
    // empty line.
    for (const auto &[poczatek, linia] : Linie)
        if (sql.startsWith(QLatin1String(poczatek)))
            return QString::fromUtf8(linia);
    return QString();
}

std::vector<DziennikCofniecia::Wiersz> DziennikCofniecia::Wiersze(const QString &tekst)
{
    // Accepts CR LF, a lone CR and a lone LF, so the numbering holds whichever line ends the text
    // has.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    std::vector<Wiersz> wiersze;
    int numer = 0;
    for (const QString &linia : tekst.split(koniecLinii)) {
        ++numer;
        if (!linia.trimmed().isEmpty())
            wiersze.push_back({numer, linia});
    }
    return wiersze;
}

QStringList DziennikCofniecia::Instrukcje(const QString &tekst)
{
    QStringList instrukcje;
    for (const Wiersz &w : Wiersze(tekst))
        instrukcje.append(w.tekst);
    return instrukcje;
}

} // namespace posting
