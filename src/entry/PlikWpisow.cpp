/*
 * Parses UTF-8 text of semicolon-separated fields into lines keyed by column name. The first
 * non-blank line is the header. Its names are trimmed and lower-cased, must be among Kolumny, may
 * not repeat, and must include every column in Wymagane. Each later non-blank line becomes a
 * Wiersz, numbered by its line in the file, whose fields map to the header names by position.
 * Errors go into the caller's list. After a faulty header the scan goes on to report further
 * errors, but no lines are returned.
 */
#include "entry/PlikWpisow.h"

#include <QStringDecoder>

namespace entry {

// The header names that are recognized; this order appears only in the message for an unknown
// column.
const QStringList PlikWpisow::Kolumny{
    QStringLiteral("rodzaj"),     QStringLiteral("waluta"), QStringLiteral("kontrahent"), QStringLiteral("numer"),
    QStringLiteral("data"),       QStringLiteral("netto"),  QStringLiteral("vat"),        QStringLiteral("kurs"),
    QStringLiteral("data_kursu"), QStringLiteral("bez_roznic"), QStringLiteral("dokument"), QStringLiteral("wplata"),
};

const QStringList PlikWpisow::Wymagane{QStringLiteral("rodzaj"), QStringLiteral("numer"), QStringLiteral("data"),
                                       QStringLiteral("netto")};

namespace {

bool odstep(QChar c)
{
    // The blanks skipped around fields include the no-break space.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0);
}

// The fields of one line; false (and the reason) when a quote is not closed
// or something follows a closing quote.
bool pola(const QString &linia, QStringList &wynik, QString &blad)
{
    // Example: a; "b""c" ;d gives a, b"c and d. A trailing ";" adds an empty field, and every line
    // gives at least one field.
    const qsizetype n = linia.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && odstep(linia[i]))
            ++i;
        QString pole;
        if (i < n && linia[i] == QLatin1Char('"')) {
            ++i;
            bool zamkniety = false;
            while (i < n) {
                if (linia[i] == QLatin1Char('"')) {
                    if (i + 1 < n && linia[i + 1] == QLatin1Char('"')) {
                        pole += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    zamkniety = true;
                    break;
                }
                pole += linia[i++];
            }
            if (!zamkniety) {
                blad = QStringLiteral("cudzysłów otwarty w polu %1 nie jest zamknięty.").arg(wynik.size() + 1);
                return false;
            }
            while (i < n && odstep(linia[i]))
                ++i;
            if (i < n && linia[i] != QLatin1Char(';')) {
                blad = QStringLiteral("po zamykającym cudzysłowie pola %1 może być tylko \";\".").arg(wynik.size() + 1);
                return false;
            }
        } else {
            const qsizetype od = i;
            while (i < n && linia[i] != QLatin1Char(';'))
                ++i;
            // Unquoted fields are trimmed; quoted fields keep their inner spaces.
            pole = linia.mid(od, i - od).trimmed();
        }
        wynik.append(pole);
        if (i >= n)
            return true;
        ++i; // the ';'
    }
}

} // namespace

std::vector<PlikWpisow::Wiersz> PlikWpisow::Wczytaj(const QByteArray &dane, QStringList &bledy)
{
    std::vector<Wiersz> wiersze;
    QByteArray tekst = dane;
    // A UTF-8 byte order mark is dropped so that it does not become part of the first column's
    // name.
    if (tekst.startsWith("\xEF\xBB\xBF"))
        tekst.remove(0, 3);
    const QList<QByteArray> linie = tekst.split('\n');
    QStringList naglowek;
    const qsizetype bledyPrzed = bledy.size();
    bool naglowekBledny = false;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const int numer = static_cast<int>(i) + 1;
        QByteArray bajty = linie[i];
        // Lines ending in CRLF are accepted as well.
        if (bajty.endsWith('\r'))
            bajty.chop(1);
        // Each line is decoded on its own, so the error names the first line that is not valid
        // UTF-8. That error discards the whole file.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString linia = utf8.decode(bajty);
        if (utf8.hasError()) {
            bledy.append(QStringLiteral("Wiersz %1: plik nie jest zapisany w kodowaniu UTF-8.").arg(numer));
            return {};
        }
        if (linia.trimmed().isEmpty())
            continue;
        QStringList p;
        QString blad;
        if (!pola(linia, p, blad)) {
            bledy.append(QStringLiteral("Wiersz %1: %2").arg(numer).arg(blad));
            if (naglowek.isEmpty()) {
                // The header cannot be read: the lines below are not read as data.
                naglowekBledny = true;
                // The empty placeholder makes later lines count as data lines, and their errors
                // are still reported.
                naglowek.append(QString());
            }
            continue;
        }
        if (naglowek.isEmpty()) {
            if (p.isEmpty())
                continue;
            for (const QString &kolumna : p) {
                const QString nazwa = kolumna.trimmed().toLower();
                if (!Kolumny.contains(nazwa))
                    bledy.append(QStringLiteral("Wiersz %1: nieznana kolumna \"%2\" (znane: %3).")
                                     .arg(numer)
                                     .arg(kolumna, Kolumny.join(QStringLiteral(", "))));
                else if (naglowek.contains(nazwa))
                    bledy.append(QStringLiteral("Wiersz %1: kolumna \"%2\" występuje dwa razy.").arg(numer).arg(nazwa));
                // Appended even when unknown or repeated, so every later field keeps its position.
                naglowek.append(nazwa);
            }
            for (const QString &wymagana : Wymagane)
                if (!naglowek.contains(wymagana))
                    bledy.append(QStringLiteral("Wiersz %1: brak wymaganej kolumny \"%2\".").arg(numer).arg(wymagana));
            // Any error added since the call began, including a missing required column, marks the
            // header as faulty.
            naglowekBledny = bledy.size() > bledyPrzed;
            continue;
        }
        // More fields than columns is an error. Fewer is allowed: the missing columns are simply
        // absent from pola.
        if (p.size() > naglowek.size()) {
            bledy.append(QStringLiteral("Wiersz %1: %2 pól, a nagłówek ma tylko %3 kolumn.")
                             .arg(numer)
                             .arg(p.size())
                             .arg(naglowek.size()));
            continue;
        }
        Wiersz w;
        w.numer = numer;
        for (qsizetype k = 0; k < p.size(); ++k)
            w.pola.insert(naglowek[k], p[k]);
        wiersze.push_back(std::move(w));
    }
    // Also reached by a file made only of blank lines.
    if (naglowek.isEmpty())
        bledy.append(QStringLiteral("Plik jest pusty: brak wiersza nagłówka z nazwami kolumn."));
    // Without a sound header no line can be read.
    if (naglowekBledny)
        return {};
    return wiersze;
}

} // namespace entry
