/*
 * Parses one XML stream in a single pass. Czytaj checks the root's name and namespace, then tracks
 * the path of local element names below the root. For paths listed in PolaTekstowe it reads the
 * element's text and passes it to zapisz, which converts it into the EFaktura fields. The
 * conversion helpers throw ZlaWartosc on a value they cannot parse; Czytaj catches it and returns
 * its text as the file's error, so the first bad value ends the reading. Rates that had to be
 * rounded are noted in the result's uwagi.
 */
#include "einvoices/CzytnikEFaktury.h"

#include "core/ConversionError.h"
#include "core/Kwoty.h"
#include "core/Wpisy.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

using namespace core;

namespace einvoices {

const QString CzytnikEFaktury::NamespaceFa3 = QStringLiteral("http://crd.gov.pl/wzor/2025/06/25/13775/");
const QString CzytnikEFaktury::NamespaceFa2 = QStringLiteral("http://crd.gov.pl/wzor/2023/06/29/12648/");

namespace {

// A value of the file that the schema does not allow: the element and why.
struct ZlaWartosc
{
    // The whole message, already prefixed with the element's path and a colon.
    QString tekst;
};

// The net amounts of the tax rates and procedures, and their VAT amounts,
// all in the invoice currency (P_14_xW are the same VAT in PLN).
const QSet<QString> &PolaNetto()
{
    static const QSet<QString> pola{
        QStringLiteral("Fa/P_13_1"),   QStringLiteral("Fa/P_13_2"),   QStringLiteral("Fa/P_13_3"),
        QStringLiteral("Fa/P_13_4"),   QStringLiteral("Fa/P_13_5"),   QStringLiteral("Fa/P_13_6_1"),
        QStringLiteral("Fa/P_13_6_2"), QStringLiteral("Fa/P_13_6_3"), QStringLiteral("Fa/P_13_7"),
        QStringLiteral("Fa/P_13_8"),   QStringLiteral("Fa/P_13_9"),   QStringLiteral("Fa/P_13_10"),
        QStringLiteral("Fa/P_13_11")};
    return pola;
}

const QSet<QString> &PolaVat()
{
    static const QSet<QString> pola{QStringLiteral("Fa/P_14_1"), QStringLiteral("Fa/P_14_2"), QStringLiteral("Fa/P_14_3"),
                                    QStringLiteral("Fa/P_14_4"), QStringLiteral("Fa/P_14_5")};
    return pola;
}

// The elements whose text is read; every other one is only walked through.
const QSet<QString> &PolaTekstowe()
{
    // Built once. Every path here that zapisz does not name falls to its last branch and is parsed
    // as a rate, so a new text path needs its own branch there too.
    static const QSet<QString> pola = [] {
        QSet<QString> p{QStringLiteral("Podmiot1/DaneIdentyfikacyjne/NIP"), QStringLiteral("Podmiot1/DaneIdentyfikacyjne/Nazwa"),
                        QStringLiteral("Podmiot2/DaneIdentyfikacyjne/NIP"), QStringLiteral("Podmiot2/DaneIdentyfikacyjne/Nazwa"),
                        QStringLiteral("Fa/KodWaluty"),  QStringLiteral("Fa/P_1"), QStringLiteral("Fa/P_2"),
                        QStringLiteral("Fa/P_6"),        QStringLiteral("Fa/RodzajFaktury"),
                        QStringLiteral("Fa/KursWalutyZ"), QStringLiteral("Fa/FaWiersz/KursWaluty")};
        return p + PolaNetto() + PolaVat();
    }();
    return pola;
}

// An amount of the invoice: xs:decimal with at most two decimals that count.
Currency kwota(const QString &pole, const QString &tekst)
{
    // Optional sign, integer digits, then an optional fraction whose trailing zeros the lazy group
    // leaves out. "-12.5000" gives "-12.5", "7." gives "7" and "+3" gives "3". ".5" and "1e3" do
    // not match. A third significant decimal, as in "1.234", is passed on for WpisanaKwota to
    // judge.
    static const QRegularExpression wzor(QStringLiteral("^([+-]?)(\\d+)(?:\\.(\\d*?)0*)?$"));
    const QRegularExpressionMatch m = wzor.match(tekst);
    try {
        if (!m.hasMatch())
            throw ConversionError(QLatin1Char('"') + tekst + QStringLiteral("\" nie jest poprawną liczbą."));
        // Only a "-" sign is carried over; a "+" is dropped.
        const QString liczba = (m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString()) + m.captured(2)
            + (m.captured(3).isEmpty() ? QString() : QLatin1Char('.') + m.captured(3));
        return WpisanaKwota(liczba, 2);
    } catch (const ConversionError &e) {
        // WpisanaKwota's error is thrown again with the element's path, so Czytaj reports which
        // field was wrong.
        throw ZlaWartosc{pole + QStringLiteral(": ") + e.message()};
    }
}

// A rate of the invoice (up to six decimals in the schema), rounded to the
// four the program keeps, halves away from zero; `zaokraglony` tells whether
// anything was lost.
Currency kurs(const QString &pole, const QString &tekst, bool *zaokraglony)
{
    // A sign other than "+" does not match, so a negative rate is refused.
    static const QRegularExpression wzor(QStringLiteral("^\\+?(\\d+)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = wzor.match(tekst);
    if (!m.hasMatch())
        throw ZlaWartosc{pole + QStringLiteral(": \"") + tekst + QStringLiteral("\" nie jest poprawnym kursem.")};
    QString ulamek = m.captured(2);
    // Zeros beyond the fourth decimal are trimmed first, so "4.123400" counts as exact and is not
    // noted as rounded.
    while (ulamek.size() > 4 && ulamek.endsWith(QLatin1Char('0')))
        ulamek.chop(1);
    *zaokraglony = ulamek.size() > 4;
    try {
        Currency k = WpisanaKwota(m.captured(1) + QLatin1Char('.') + ulamek.left(4), 4);
        // Only the fifth decimal decides the rounding. "4.12345" becomes 4.1235 and is noted;
        // "4.12344" and "4.123449" both become 4.1234.
        if (*zaokraglony && ulamek.at(4) >= QLatin1Char('5'))
            k += Currency::fromRaw(1);
        return k;
    } catch (const ConversionError &e) {
        throw ZlaWartosc{pole + QStringLiteral(": ") + e.message()};
    }
}

// xs:date, possibly with a time zone.
Date data(const QString &pole, const QString &tekst)
{
    // The date may carry "Z" or "+hh:mm"/"-hh:mm", which is ignored: "2024-03-01+02:00" is read as
    // 2024-03-01. WpisanaData judges whether the day itself exists.
    static const QRegularExpression wzor(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(?:Z|[+-]\\d{2}:\\d{2})?$"));
    const QRegularExpressionMatch m = wzor.match(tekst);
    try {
        if (!m.hasMatch())
            throw ConversionError(QLatin1Char('"') + tekst + QStringLiteral("\" nie jest poprawną datą (rrrr-mm-dd)."));
        return WpisanaData(m.captured(1));
    } catch (const ConversionError &e) {
        throw ZlaWartosc{pole + QStringLiteral(": ") + e.message()};
    }
}

// Amounts are added, so every element present counts, each time it occurs. Text fields are
// overwritten, so a repeated element keeps its last value. Names are simplified from the raw text,
// collapsing inner runs of blanks, and the currency code is upper-cased.
void zapisz(EFaktura &f, const QString &pole, const QString &surowy, QStringList &uwagi)
{
    const QString tekst = surowy.trimmed();
    if (PolaNetto().contains(pole)) {
        f.netto += kwota(pole, tekst);
    } else if (PolaVat().contains(pole)) {
        f.vat += kwota(pole, tekst);
    } else if (pole == QLatin1String("Podmiot1/DaneIdentyfikacyjne/NIP")) {
        f.nipSprzedawcy = tekst;
    } else if (pole == QLatin1String("Podmiot1/DaneIdentyfikacyjne/Nazwa")) {
        f.nazwaSprzedawcy = surowy.simplified();
    } else if (pole == QLatin1String("Podmiot2/DaneIdentyfikacyjne/NIP")) {
        f.nipNabywcy = tekst;
    } else if (pole == QLatin1String("Podmiot2/DaneIdentyfikacyjne/Nazwa")) {
        f.nazwaNabywcy = surowy.simplified();
    } else if (pole == QLatin1String("Fa/KodWaluty")) {
        f.kodWaluty = tekst.toUpper();
    } else if (pole == QLatin1String("Fa/P_1")) {
        f.dataWystawienia = data(pole, tekst);
    } else if (pole == QLatin1String("Fa/P_2")) {
        f.numer = tekst;
    } else if (pole == QLatin1String("Fa/P_6")) {
        f.dataDostawy = data(pole, tekst);
    } else if (pole == QLatin1String("Fa/RodzajFaktury")) {
        f.rodzaj = tekst;
    } else {
        // Only the two rate paths are left here. Line rates are appended in document order, one
        // for each FaWiersz that states a rate.
        bool zaokraglony = false;
        const Currency k = kurs(pole, tekst, &zaokraglony);
        if (zaokraglony)
            uwagi.append(pole + QStringLiteral(": kurs ") + tekst + QStringLiteral(" zaokrąglono do ") + FormatKurs(k) + QLatin1Char('.'));
        if (pole == QLatin1String("Fa/KursWalutyZ"))
            f.kursWalutyZ = k;
        else
            f.kursyWierszy.append(k);
    }
}

// The line and column are where the reader stopped, which is where the XML fault was found.
QString bladXml(const QXmlStreamReader &r)
{
    // The commonest fault, a file cut short, in Polish whether or not Qt's
    // own texts are translated.
    const QString powod = r.error() == QXmlStreamReader::PrematureEndOfDocumentError
        ? QStringLiteral("dokument urywa się przed końcem.")
        : r.errorString();
    return QStringLiteral("plik nie jest poprawnym dokumentem XML (wiersz %1, kolumna %2): %3")
        .arg(r.lineNumber())
        .arg(r.columnNumber())
        .arg(powod);
}

} // namespace

CzytnikEFaktury::Wynik CzytnikEFaktury::Czytaj(QIODevice &plik)
{
    Wynik w;
    QXmlStreamReader r(&plik);
    // Skips the prolog, comments and anything else before the first element.
    while (!r.atEnd() && !r.isStartElement())
        r.readNext();
    if (r.hasError() || !r.isStartElement()) {
        // An offset of 0 means not a character was read, so an empty file gets its own message
        // instead of the parser's.
        w.blad = r.characterOffset() == 0 ? QStringLiteral("plik jest pusty.") : bladXml(r);
        return w;
    }
    const QString ns = r.namespaceUri().toString();
    // Any other root or namespace is NieFaktura, not an error, so other XML files can be passed
    // over rather than failed.
    if (r.name() != QLatin1String("Faktura") || (ns != NamespaceFa3 && ns != NamespaceFa2)) {
        w.stan = Stan::NieFaktura;
        return w;
    }
    EFaktura &f = w.faktura;
    f.schemat = ns == NamespaceFa3 ? QStringLiteral("FA(3)") : QStringLiteral("FA(2)");
    // The path below the root by local names ("Fa/P_2"), and where each
    // level of it begins.
    QString sciezka;
    // A stack of path lengths: popping one and truncating to it restores the parent's path.
    // Entering "P_2" under "Fa" pushes 2 and gives "Fa/P_2"; its end pops 2 and leaves "Fa". A
    // child of the root pushes 0 and gets no leading '/'.
    QList<qsizetype> poziomy;
    try {
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                poziomy.append(sciezka.size());
                if (!sciezka.isEmpty())
                    sciezka += QLatin1Char('/');
                sciezka += r.name();
                if (PolaTekstowe().contains(sciezka)) {
                    // readElementText consumes the element up to its end tag, so that end never
                    // reaches the isEndElement branch; the level is therefore popped right here.
                    // IncludeChildElements joins nested text instead of failing on a child
                    // element.
                    const QString tekst = r.readElementText(QXmlStreamReader::IncludeChildElements);
                    const QString pole = sciezka;
                    sciezka.truncate(poziomy.takeLast());
                    // An XML fault inside the element is reported after the loop by bladXml, and
                    // its partial text is not stored.
                    if (r.hasError())
                        break;
                    zapisz(f, pole, tekst, w.uwagi);
                } else if (sciezka == QLatin1String("Fa/FaWiersz")) {
                    ++f.wiersze;
                }
            } else if (r.isEndElement() && !poziomy.isEmpty()) {
                sciezka.truncate(poziomy.takeLast());
            }
        }
    } catch (const ZlaWartosc &z) {
        w.blad = z.tekst;
        // The fields read so far stay in faktura, but stan remains Blad.
        return w;
    }
    if (r.hasError()) {
        w.blad = bladXml(r);
        return w;
    }
    w.stan = Stan::Faktura;
    return w;
}

} // namespace einvoices
