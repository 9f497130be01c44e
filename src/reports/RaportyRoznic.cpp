/*
 * Builds four exchange-difference reports from datasets: general and detailed RR reports for
 * settlements, and general and detailed SP reports for own cash. Small accessors read a cell's
 * display text, trimmed string or currency value, and shared builders make page footers, headers,
 * rows and month summaries. Each report adds a footer and, when the dataset has rows, a title
 * taken from the first row's month, a header, one band per row (grouped by outflow day in the
 * detailed SP report) and a summary. Every report is named through nazwany.
 */
#include "reports/RaportyRoznic.h"

#include "db/Dataset.h"
#include "reports/FormatyRaportu.h"
#include "reports/UkladStron.h"

using namespace core;

namespace reports {

// The titles end with ": " so that the month added by tytul follows directly.
const QString RaportyRoznic::TytulRR = QStringLiteral("Rozliczenie różnic kursowych na rozrachunkach w m-cu: ");
const QString RaportyRoznic::TytulSP =
    QStringLiteral("Rozliczenie różnic kursowych od własnych środków pieniężnych w m-cu: ");

namespace {

using Styl = Pasmo::Styl;

// This is the dataset's formatted display text, used for printed cells; kwota reads raw values for
// arithmetic.
QString pole(const db::Dataset &d, int w, const char *kolumna)
{
    return d.displayText(w, QLatin1String(kolumna));
}

// Codes, document numbers and contractor names are printed as raw strings with padding trimmed.
QString tekst(const db::Dataset &d, int w, const char *kolumna)
{
    return d.value(w, QLatin1String(kolumna)).asString().trimmed();
}

Currency kwota(const db::Dataset &d, int w, const char *kolumna)
{
    return d.value(w, QLatin1String(kolumna)).asCurrency();
}

// Sums the column over every row, starting from a default-constructed Currency.
Currency suma(const db::Dataset &d, const char *kolumna)
{
    Currency s;
    for (int w = 0; w < d.recordCount(); ++w)
        s += kwota(d, w, kolumna);
    return s;
}

// The month comes from row 0 only, so callers use this only after checking that the dataset is not
// empty.
QString tytul(const QString &poczatek, const db::Dataset &d, const char *kolumnaDaty)
{
    return poczatek + FormatyRaportu::miesiac(d.value(0, QLatin1String(kolumnaDaty)).asDate());
}

// The report named for its file: the company, the kind, the month of its rows.
DokumentRaportu nazwany(DokumentRaportu d, const QString &firma, const char *rodzaj, const db::Dataset &dane,
                        const char *kolumnaDaty)
{
    d.firma = firma;
    d.rodzaj = QLatin1String(rodzaj);
    // Year and month are set only when there are rows, and they come from the same first-row date
    // column as the title. An empty report keeps the defaults for both.
    if (!dane.isEmpty()) {
        const QDate dzien = dane.value(0, QLatin1String(kolumnaDaty)).asDate().toQDate();
        d.rok = dzien.year();
        d.miesiac = dzien.month();
    }
    return d;
}

Pasmo stopkaStrona()
{
    Pasmo p(6);
    // General reports print "Strona x z y", and detailed ones only the page number (stopkaNumer);
    // tekst removes the frame.
    p.tekst(190, 1, 5, QStringLiteral("Strona [Page#] z [TotalPages#]"), Styl().prawo());
    return p;
}

Pasmo stopkaNumer()
{
    Pasmo p(6);
    p.tekst(190, 1, 5, QStringLiteral("[Page#]"), Styl().prawo());
    return p;
}

// "Kontrahent: <contractor>  Dokument: <number>", the names in bold.
QList<ElementStrony::Fragment> kontrahent(const QString &kontrahent, const QString &dokument = QString(),
                                          bool zDokumentem = false)
{
    // Each fragment pairs a text with a bold flag: the labels are plain and the values bold. The
    // document part is appended only when zDokumentem is set, and SP rows leave it out.
    QList<ElementStrony::Fragment> f{{QStringLiteral("Kontrahent: "), false}, {kontrahent, true}};
    if (zDokumentem)
        f += QList<ElementStrony::Fragment>{{QStringLiteral("  Dokument: "), false}, {dokument, true}};
    return f;
}

// The month summary of the RR reports: both sides' net, VAT and gross
// totals, the label over the columns from `x` to 104, the (-) side to `koniec`.
Pasmo podsumowanieRR(const db::Dataset &d, qreal x, qreal koniec)
{
    // The sums cover the whole dataset, so the summary totals every row of the report.
    const Currency np = suma(d, "NETTO_PLUS"), vp = suma(d, "VAT_PLUS");
    const Currency nm = suma(d, "NETTO_MINUS"), vm = suma(d, "VAT_MINUS");
    const Styl gruby = Styl().gruby().srodek(), liczba = Styl().prawo();
    Pasmo p(26);
    p.komorka(134, 162, 3, 5, QStringLiteral("Różnica (+)"), gruby);
    p.komorka(162, koniec, 3, 5, QStringLiteral("Różnica (-)"), gruby);
    // The label cell spans y 8–26, beside the three 6 mm lines. It starts at x 53 in the general
    // report and at 59 in the detailed one.
    p.komorka(x, 104, 8, 18, QStringLiteral("Podsumowanie miesiąca"), Styl(gruby).zawijaj());
    const QString etykiety[] = {QStringLiteral("Netto PLN"), QStringLiteral("VAT PLN"), QStringLiteral("Brutto PLN")};
    // Gross is computed on each side as net plus VAT rather than read from a column.
    const Currency plus[] = {np, vp, np + vp}, minus[] = {nm, vm, nm + vm};
    for (int i = 0; i < 3; ++i) {
        // The lines sit at y 8, 14 and 20, each 6 mm tall, so the last ends at 26, the band's
        // height.
        const qreal y = 8 + 6 * i;
        p.komorka(104, 134, y, 6, etykiety[i], Styl());
        p.komorka(134, 162, y, 6, FormatyRaportu::suma(plus[i]), liczba);
        p.komorka(162, koniec, y, 6, FormatyRaportu::suma(minus[i]), liczba);
    }
    return p;
}

} // namespace

DokumentRaportu RaportyRoznic::RR_GeneralReport(const db::Dataset &d, const QString &firma, const QDateTime &chwila)
{
    UkladStron u(QStringLiteral("Rozrachunki - ") + firma);
    u.stopkaStrony(stopkaStrona());
    // An empty dataset yields a document with only its footer, named "rr" but without a month.
    if (d.isEmpty())
        return nazwany(u.zakoncz(chwila), firma, "rr", d, "DATA_TRANS_B");
    u.dodaj(Pasmo::tytul(firma, tytul(TytulRR, d, "DATA_TRANS_B")));

    // The date columns are only 5 mm wide. Top alignment makes komorka inset the text vertically,
    // so it keeps the full 5 mm instead of 3.8.
    const Styl naglowek = Styl().srodek(), gruby = Styl().srodek().gruby(), data = Styl().srodek().doGory().rozmiar(9);
    Pasmo h(20);
    h.komorka(0, 84, 0, 5, QStringLiteral("Dokument"), gruby);
    h.komorka(84, 134, 0, 5, QStringLiteral("Rozliczenie"), gruby);
    h.komorka(134, 162, 0, 5, QStringLiteral("Różnica (+)"), gruby);
    h.komorka(162, 190, 0, 5, QStringLiteral("Różnica (-)"), gruby);
    // The date and rate cells span y 5–20, while the amount columns stack three 5 mm lines beside
    // them.
    h.komorka(0, 5, 5, 15, QStringLiteral("Data"), data);
    h.komorka(37, 54, 5, 15, QStringLiteral("Kurs"), naglowek);
    h.komorka(84, 89, 5, 15, QStringLiteral("Data"), data);
    h.komorka(89, 104, 5, 15, QStringLiteral("Kurs"), naglowek);
    const QString kwoty[] = {QStringLiteral("Kwota netto"), QStringLiteral("Kwota VAT"), QStringLiteral("Kwota brutto")};
    const QString pln[] = {QStringLiteral("Netto PLN"), QStringLiteral("VAT PLN"), QStringLiteral("Brutto PLN")};
    for (int i = 0; i < 3; ++i) {
        // The three lines are at y 5, 10 and 15.
        const qreal y = 5 + 5 * i;
        h.komorka(5, 37, y, 5, kwoty[i], naglowek);
        // The same PLN label heads all four PLN column pairs: document, settlement, plus
        // difference and minus difference.
        for (const auto &[x1, x2] : {std::pair{54, 84}, {104, 134}, {134, 162}, {162, 190}})
            h.komorka(x1, x2, y, 5, pln[i], naglowek);
    }
    u.dodaj(h);

    const Styl liczba = Styl().prawo();
    for (int w = 0; w < d.recordCount(); ++w) {
        Pasmo b(27);
        // The contractor and document line fills y 3–9, above the figures at 9–27 of the 27 mm
        // band.
        b.komorka(0, 190, 3, 6, kontrahent(tekst(d, w, "KONTRAHENT"), tekst(d, w, "NR_DOKUM"), true), Styl());
        b.komorka(0, 5, 9, 18, pole(d, w, "DATA_TRANS_A"), data);
        b.komorka(37, 54, 9, 18, pole(d, w, "KURS_A"), liczba);
        b.komorka(84, 89, 9, 18, pole(d, w, "DATA_TRANS_B"), data);
        b.komorka(89, 104, 9, 18, pole(d, w, "KURS_B"), liczba);
        // kolumny and xs share the index k, so each net/VAT column pair is drawn at its own edges.
        const char *kolumny[][2] = {{"NETTO_PLN_A", "VAT_PLN_A"}, {"NETTO_PLN_B", "VAT_PLN_B"},
                                    {"NETTO_PLUS", "VAT_PLUS"},   {"NETTO_MINUS", "VAT_MINUS"}};
        const qreal xs[][2] = {{54, 84}, {104, 134}, {134, 162}, {162, 190}};
        b.komorka(5, 37, 9, 6, pole(d, w, "NETTO_WAL_STR"), liczba);
        b.komorka(5, 37, 15, 6, pole(d, w, "VAT_WAL_STR"), liczba);
        b.komorka(5, 37, 21, 6, pole(d, w, "BRUTTO_WAL_STR"), liczba);
        for (int k = 0; k < 4; ++k) {
            b.komorka(xs[k][0], xs[k][1], 9, 6, pole(d, w, kolumny[k][0]), liczba);
            b.komorka(xs[k][0], xs[k][1], 15, 6, pole(d, w, kolumny[k][1]), liczba);
            // The third line is the gross amount, computed from the raw net and VAT values of that
            // pair and then formatted, rather than taken from display text.
            b.komorka(xs[k][0], xs[k][1], 21, 6,
                      FormatyRaportu::suma(kwota(d, w, kolumny[k][0]) + kwota(d, w, kolumny[k][1])), liczba);
        }
        u.dodaj(b);
    }
    // The summary label starts at x 53, and the minus column runs to 190 as in this report's
    // header.
    u.dodaj(podsumowanieRR(d, 53, 190));
    return nazwany(u.zakoncz(chwila), firma, "rr", d, "DATA_TRANS_B");
}

DokumentRaportu RaportyRoznic::RR_Report(const db::Dataset &d, const QString &firma, const QDateTime &chwila)
{
    UkladStron u(QStringLiteral("Rozrachunki - raport szczegółowy - ") + firma);
    u.stopkaStrony(stopkaNumer());
    if (d.isEmpty())
        return nazwany(u.zakoncz(chwila), firma, "rr-det", d, "DATA_TRANS_B");
    // The detailed title prints the company at 14 pt without bold.
    u.dodaj(Pasmo::tytul(firma, tytul(TytulRR, d, "DATA_TRANS_B"), 14, false));

    const Styl naglowek = Styl().srodek().rozmiar(9).zawijaj();
    Pasmo h(10);
    // In the 3 mm column, the header is stacked one letter per line at 6 pt.
    h.komorka(0, 3, 0, 10, QStringLiteral("R\no\nd\nz"), Styl().srodek().rozmiar(6));
    h.komorka(3, 60, 0, 10, QStringLiteral("Numer dokumentu\nKontrahent"), naglowek);
    h.komorka(60, 87, 0, 5, QStringLiteral("Data dokumentu"), naglowek);
    h.komorka(60, 87, 5, 5, QStringLiteral("Data rozliczenia"), naglowek);
    h.komorka(87, 117, 0, 10, QStringLiteral("Netto"), naglowek);
    h.komorka(117, 134, 0, 10, QStringLiteral("Kurs"), naglowek);
    h.komorka(134, 161, 0, 10, QStringLiteral("Netto w PLN"), naglowek);
    h.komorka(161, 189, 0, 5, QStringLiteral("Różnica PLN (+)"), naglowek);
    h.komorka(161, 189, 5, 5, QStringLiteral("Różnica PLN (-)"), naglowek);
    u.dodaj(h);

    const Styl liczba = Styl().prawo(), data = Styl().srodek();
    for (int w = 0; w < d.recordCount(); ++w) {
        Pasmo r(10);
        // The operation code goes in the same narrow 3 mm column at 6 pt.
        r.komorka(0, 3, 0, 10, tekst(d, w, "KOD_OPER"), Styl().srodek().rozmiar(6));
        r.komorka(3, 60, 0, 10, tekst(d, w, "NR_DOKUM") + QLatin1Char('\n') + tekst(d, w, "KONTRAHENT"), Styl().rozmiar(9));
        r.komorka(60, 87, 0, 5, pole(d, w, "DATA_TRANS_A"), data);
        r.komorka(60, 87, 5, 5, pole(d, w, "DATA_TRANS_B"), data);
        r.komorka(87, 117, 0, 10, pole(d, w, "NETTO_WAL_STR"), liczba);
        r.komorka(117, 134, 0, 5, pole(d, w, "KURS_A"), liczba);
        r.komorka(117, 134, 5, 5, pole(d, w, "KURS_B"), liczba);
        r.komorka(134, 161, 0, 5, pole(d, w, "NETTO_PLN_A"), liczba);
        r.komorka(134, 161, 5, 5, pole(d, w, "NETTO_PLN_B"), liczba);
        r.komorka(161, 189, 0, 5, pole(d, w, "NETTO_PLUS"), liczba);
        r.komorka(161, 189, 5, 5, pole(d, w, "NETTO_MINUS"), liczba);
        u.dodaj(r);
    }
    // The summary uses x 59 and ends at 189, matching the detailed report's last column.
    u.dodaj(podsumowanieRR(d, 59, 189));
    return nazwany(u.zakoncz(chwila), firma, "rr-det", d, "DATA_TRANS_B");
}

namespace {

// The header of the SP reports at the given column edges (eight of them).
Pasmo naglowekSP(const qreal (&x)[8])
{
    // Takes eight edges so the general and detailed SP layouts can share it, each passing its own
    // x array.
    const Styl s = Styl().srodek().zawijaj();
    Pasmo h(10);
    const QString tytuly[] = {QStringLiteral("Operacja"),     QStringLiteral("Dokument"), QStringLiteral("Data operacji"),
                              QStringLiteral("Kwota waluty"), QStringLiteral("Kurs"),     QStringLiteral("Wartość w PLN")};
    // The six titles fill the full 10 mm height; the last column is split into plus and minus
    // halves.
    for (int i = 0; i < 6; ++i)
        h.komorka(x[i], x[i + 1], 0, 10, tytuly[i], s);
    h.komorka(x[6], x[7], 0, 5, QStringLiteral("Różnica PLN (+)"), s);
    h.komorka(x[6], x[7], 5, 5, QStringLiteral("Różnica PLN (-)"), s);
    return h;
}

// The two lines of an SP row (inflow over outflow) from `y` at the column edges.
void wierszSP(Pasmo &p, const db::Dataset &d, int w, qreal y, const qreal (&x)[8])
{
    // Each row is 10 mm tall from y, with inflow values on the top line and outflow values on the
    // bottom.
    const Styl liczba = Styl().prawo(), data = Styl().srodek(), numer = Styl().rozmiar(9);
    p.komorka(x[0], x[1], y, 5, QStringLiteral("Wpływ"), Styl());
    p.komorka(x[0], x[1], y + 5, 5, QStringLiteral("Rozchód"), Styl());
    p.komorka(x[1], x[2], y, 5, tekst(d, w, "NR_DOKUM_WPL"), numer);
    p.komorka(x[1], x[2], y + 5, 5, tekst(d, w, "NR_DOKUM_WYP"), numer);
    p.komorka(x[2], x[3], y, 5, pole(d, w, "DATA_WPL"), data);
    p.komorka(x[2], x[3], y + 5, 5, pole(d, w, "DATA_WYP"), data);
    // The currency amount is shared by inflow and outflow, so it is one cell spanning both lines.
    p.komorka(x[3], x[4], y, 10, pole(d, w, "KWOTA_WAL_STR"), liczba);
    p.komorka(x[4], x[5], y, 5, pole(d, w, "KURS_WPL"), liczba);
    p.komorka(x[4], x[5], y + 5, 5, pole(d, w, "KURS_WYP"), liczba);
    p.komorka(x[5], x[6], y, 5, pole(d, w, "KWOTA_PLN_WPL"), liczba);
    p.komorka(x[5], x[6], y + 5, 5, pole(d, w, "KWOTA_PLN_WYP"), liczba);
    p.komorka(x[6], x[7], y, 5, pole(d, w, "ROZN_PLUS"), liczba);
    p.komorka(x[6], x[7], y + 5, 5, pole(d, w, "ROZN_MINUS"), liczba);
}

// "Podsumowanie miesiąca" from x1 to x2, the labels to x3, the sums to x4.
Pasmo podsumowanieSP(Currency plus, Currency minus, qreal x1, qreal x2, qreal x3, qreal x4, bool etykietyPogrubione)
{
    const Styl gruby = Styl().gruby();
    // The labels are bold only when etykietyPogrubione is set; the sums and the title are always
    // bold.
    const Styl etykieta = Styl().gruby(etykietyPogrubione);
    Pasmo p(12);
    p.komorka(x1, x2, 2, 10, QStringLiteral("Podsumowanie miesiąca"), Styl(gruby).srodek().zawijaj());
    p.komorka(x2, x3, 2, 5, QStringLiteral("Różnica PLN (+)"), etykieta);
    p.komorka(x2, x3, 7, 5, QStringLiteral("Różnica PLN (-)"), etykieta);
    p.komorka(x3, x4, 2, 5, FormatyRaportu::suma(plus), Styl(gruby).prawo());
    p.komorka(x3, x4, 7, 5, FormatyRaportu::suma(minus), Styl(gruby).prawo());
    return p;
}

} // namespace

DokumentRaportu RaportyRoznic::SP_GeneralReport(const db::Dataset &d, const QString &firma, const QDateTime &chwila)
{
    UkladStron u(QStringLiteral("Środki pieniężne - ") + firma);
    u.stopkaStrony(stopkaStrona());
    if (d.isEmpty())
        return nazwany(u.zakoncz(chwila), firma, "sp", d, "DATA_WYP");
    u.dodaj(Pasmo::tytul(firma, tytul(TytulSP, d, "DATA_WYP")));
    // The differences' column and the summary's bold labels hold "Różnica PLN (+)"
    // on one line as a printer measures it.
    static const qreal x[8] = {0, 16, 60, 80, 112, 129, 159, 190};
    // The same x array is passed to the header, the rows and the summary, so all their columns
    // line up.
    u.dodaj(naglowekSP(x));
    for (int w = 0; w < d.recordCount(); ++w) {
        Pasmo b(17);
        // SP rows name only the contractor. In the 17 mm band the contractor takes y 2–7 and the
        // two-line row 7–17.
        b.komorka(0, 190, 2, 5, kontrahent(tekst(d, w, "KONTRAHENT")), Styl());
        wierszSP(b, d, w, 7, x);
        u.dodaj(b);
    }
    // With these edges the label spans 80–129, the row labels 129–159 and the sums 159–190.
    u.dodaj(podsumowanieSP(suma(d, "ROZN_PLUS"), suma(d, "ROZN_MINUS"), x[3], x[5], x[6], x[7], true));
    return nazwany(u.zakoncz(chwila), firma, "sp", d, "DATA_WYP");
}

DokumentRaportu RaportyRoznic::SP_Report(const db::Dataset &d, const QString &firma, const QDateTime &chwila)
{
    UkladStron u(QStringLiteral("Środki pieniężne - raport szczegółowy - ") + firma);
    u.stopkaStrony(stopkaNumer());
    if (d.isEmpty())
        return nazwany(u.zakoncz(chwila), firma, "sp-det", d, "DATA_WYP");
    u.dodaj(Pasmo::tytul(firma, tytul(TytulSP, d, "DATA_WYP")));
    // These are the detailed layout's column edges; the day groups and the final summary below use
    // the same positions.
    static const qreal x[8] = {0, 21, 52, 73, 106, 125, 158, 190};
    u.dodaj(naglowekSP(x));
    const Styl liczba = Styl().prawo();
    int w = 0;
    // Consecutive rows with the same DATA_WYP form one day group, in the same way as the currency
    // grouping in the account report. The plus and minus totals restart for each day, so outflow
    // days D1, D1, D2 give two groups.
    while (w < d.recordCount()) {
        // One outflow day: its header, its rows, its sums.
        const Date dzien = d.value(w, QStringLiteral("DATA_WYP")).asDate();
        Pasmo g(7);
        g.tekst(190, 1, 6, pole(d, w, "DATA_WYP"), Styl().gruby());
        u.dodaj(g);
        Currency plus, minus;
        for (; w < d.recordCount() && d.value(w, QStringLiteral("DATA_WYP")).asDate() == dzien; ++w) {
            Pasmo r(10);
            wierszSP(r, d, w, 0, x);
            u.dodaj(r);
            plus += kwota(d, w, "ROZN_PLUS");
            minus += kwota(d, w, "ROZN_MINUS");
        }
        // The day totals sit in the last two columns, with labels at 125–158 (x[5]..x[6]) and sums
        // at 158–190.
        Pasmo s(10);
        s.komorka(125, 158, 0, 5, QStringLiteral("Różnica PLN (+)"), Styl());
        s.komorka(125, 158, 5, 5, QStringLiteral("Różnica PLN (-)"), Styl());
        s.komorka(158, 190, 0, 5, FormatyRaportu::suma(plus), liczba);
        s.komorka(158, 190, 5, 5, FormatyRaportu::suma(minus), liczba);
        u.dodaj(s);
    }
    // The month totals are summed again over all rows rather than added up from the day totals.
    // The edges equal x[3], x[5], x[6] and x[7], and here the labels are not bold.
    u.dodaj(podsumowanieSP(suma(d, "ROZN_PLUS"), suma(d, "ROZN_MINUS"), 73, 125, 158, 190, false));
    return nazwany(u.zakoncz(chwila), firma, "sp-det", d, "DATA_WYP");
}

} // namespace reports
