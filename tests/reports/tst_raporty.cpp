/*
 * Builds report documents from a TestSession database and checks them as laid-out pages. Each
 * DokumentRaportu has pages of ElementStrony items, each with a kind, a text, a rectangle in
 * millimetres and font flags. The helpers read a page in reading order, read one column from a
 * given label down, or list the texts that a PDF font would overflow. rr and sp insert RR and SP
 * rows with ids counted by m_id, and ListyDokumentow opens the month queries that the report
 * builders read. Further tests cover the print list's marks and order, PDF file names and
 * metadata, and the admin command that writes one month's PDFs.
 */
#include "core/AppError.h"
#include "core/SqlLiterals.h"
#include "documents/ListyDokumentow.h"
#include "reports/FormatyRaportu.h"
#include "reports/ListaDoDruku.h"
#include "reports/ListaKontaRap.h"
#include "reports/Pasmo.h"
#include "reports/RaportKonta.h"
#include "reports/RaportPrzeliczenia.h"
#include "reports/RaportyRoznic.h"
#include "reports/RysowanieRaportu.h"
#include "reports/ZapisPdf.h"
#include "support/TestSession.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace core;
using namespace reports;

namespace {

// A fixed moment is passed to every builder, so printed timestamps are predictable, such as
// "02-04-2024 09:15:30".
const QDateTime Chwila(QDate(2024, 4, 2), QTime(9, 15, 30));

// The texts of a page from top to bottom, left to right.
QStringList teksty(const StronaRaportu &s)
{
    // Only text elements are kept. Tops within 0.01 mm count as one line read left to right, and
    // the stable sort keeps the page order of exact ties.
    std::vector<const ElementStrony *> t;
    for (const ElementStrony &e : s.elementy)
        if (e.rodzaj == ElementStrony::Rodzaj::Tekst)
            t.push_back(&e);
    std::stable_sort(t.begin(), t.end(), [](const ElementStrony *a, const ElementStrony *b) {
        if (qAbs(a->prostokat.top() - b->prostokat.top()) > 0.01)
            return a->prostokat.top() < b->prostokat.top();
        return a->prostokat.left() < b->prostokat.left();
    });
    QStringList out;
    for (const ElementStrony *e : t)
        out.append(e->tekst);
    return out;
}

// The texts of the cells starting at x (from the left margin), from the
// element with the given text downwards.
QStringList kolumna(const StronaRaportu &s, qreal x, const QString &od)
{
    // The column starts at the highest element whose text is od. If no element has that text, y
    // stays at 1e9 and the result is empty.
    qreal y = 1e9;
    for (const ElementStrony &e : s.elementy)
        if (e.tekst == od)
            y = std::min(y, e.prostokat.top());
    std::vector<const ElementStrony *> t;
    // A cell belongs to the column when its left edge is 10 mm of margin plus x plus
    // Pasmo::Odstep; x = 134 puts it at 144 mm plus Odstep.
    for (const ElementStrony &e : s.elementy)
        if (e.rodzaj == ElementStrony::Rodzaj::Tekst && e.prostokat.top() >= y - 0.01
            && qAbs(e.prostokat.left() - (10 + x + Pasmo::Odstep)) < 0.01)
            t.push_back(&e);
    std::stable_sort(t.begin(), t.end(),
                     [](const ElementStrony *a, const ElementStrony *b) { return a->prostokat.top() < b->prostokat.top(); });
    QStringList out;
    for (const ElementStrony *e : t)
        out.append(e->tekst);
    return out;
}

// The texts of a report that do not fit their cells as a PDF (or a printer)
// measures them: a line wider than its cell, or wrapped lines taller than it.
QStringList zaDuze(const DokumentRaportu &d)
{
    // The PDF goes into a memory buffer, so nothing reaches the disk, and it serves only as the
    // device the font metrics measure on.
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bufor);
    pdf.setResolution(1200);
    // At 1200 dpi, one millimetre is 1200 / 25.4, about 47.24 device units, which scales each cell
    // from mm.
    const qreal mm = pdf.logicalDpiX() / 25.4;
    QStringList wynik;
    for (const StronaRaportu &s : d.strony)
        for (const ElementStrony &e : s.elementy) {
            if (e.rodzaj != ElementStrony::Rodzaj::Tekst || e.wGore)
                continue;
            const QFontMetricsF m(RysowanieRaportu::czcionka(e.punkty, e.pogrubiony, e.podkreslony), &pdf);
            const QRectF r(0, 0, e.prostokat.width() * mm, e.prostokat.height() * mm);
            // A text is multi-line when it holds a newline or its alignment asks for word wrap.
            // Other texts are measured on one line, and only their width is checked.
            const bool wiersze = e.tekst.contains(QLatin1Char('\n')) || (e.wyrownanie & Qt::TextWordWrap);
            const QRectF potrzebny = m.boundingRect(r, e.wyrownanie | (wiersze ? 0 : Qt::TextSingleLine), e.tekst);
            // Half a device unit of slack absorbs rounding in the measurement.
            if (potrzebny.width() > r.width() + 0.5 || (wiersze && potrzebny.height() > r.height() + 0.5))
                wynik.append(e.tekst);
        }
    return wynik;
}

} // namespace

// The printed reports as laid-out pages: what is on which page, where.
class TestRaporty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rrSummaryOfTheMinusSide();
    void spDaysAsGroups();
    void pagesNumberedAndBlocksWhole();
    void accountByCurrency();
    void plnPrintout();
    void plnChoiceOrderAndMarks();
    void textsFitTheirCells();
    void pdfFileNames_data();
    void pdfFileNames();
    void pdfCarriesAuthorAndSubject();
    void commandWritesTheMonthsPdfs();

private:
    void rr(const QString &data, const char *netto, const char *vat, const char *nPlus, const char *nMinus,
            const char *vPlus, const char *vMinus, int firmaId = 0);
    void sp(const QString &dataWyp, const char *plus, const char *minus);

    std::unique_ptr<TestSession> m_s;
    std::unique_ptr<documents::ListyDokumentow> m_listy;
    int m_id = 1000;
};

void TestRaporty::init()
{
    // m_id restarts at 1000 each test, so the first inserted row is 1001, as in "Kontrahent 1001"
    // and "FV 1001".
    m_id = 1000;
    m_s = std::make_unique<TestSession>();
    m_listy = std::make_unique<documents::ListyDokumentow>(m_s->sesja());
}

void TestRaporty::cleanup()
{
    // The lists were built on m_s->sesja(), so they are closed and destroyed before the session.
    m_listy->Zamknij();
    m_listy.reset();
    m_s.reset();
}

void TestRaporty::rr(const QString &data, const char *netto, const char *vat, const char *nPlus, const char *nMinus,
                     const char *vPlus, const char *vMinus, int firmaId)
{
    // Each row takes the next id and uses it in its contractor name and document number. The char
    // arguments are pasted into the SQL as they are, so "NULL" stores NULL.
    const int id = ++m_id;
    m_s->exec(QStringLiteral("INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, "
                             "NETTO_WAL, VAT_WAL, DATA_TRANS_A, DATA_TRANS_B, KURS_A, KURS_B, NETTO_PLN_A, NETTO_PLN_B, "
                             "VAT_PLN_A, VAT_PLN_B, NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS) VALUES (%1, %2, 1, "
                             "'Kontrahent %1', 'S', 'FV %1', 'EUR', %3, %4, '%5', '%5', 4.3, 4.2, 1, 1, 1, 1, %6, %7, %8, %9)")
                  .arg(id)
                  .arg(firmaId ? firmaId : m_s->firmaId())
                  .arg(QLatin1String(netto), QLatin1String(vat), data, QLatin1String(nPlus), QLatin1String(nMinus),
                       QLatin1String(vPlus), QLatin1String(vMinus)));
}

void TestRaporty::sp(const QString &dataWyp, const char *plus, const char *minus)
{
    // Every SP row is 10 EUR deposited on 2020-02-01, and only the withdrawal date and the two
    // differences vary.
    const int id = ++m_id;
    m_s->exec(QStringLiteral("INSERT INTO SP (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, PRZEL, KONTRAHENT, "
                             "NR_DOKUM_WPL, NR_DOKUM_WYP, KWOTA_WAL, DATA_WPL, DATA_WYP, KURS_WPL, KURS_WYP, KWOTA_PLN_WPL, "
                             "KWOTA_PLN_WYP, ROZN_PLUS, ROZN_MINUS) VALUES (%1, %2, 1, '-', 'EUR', 1, 'Kasa', 'WB %1', "
                             "'KW %1', 10, '2020-02-01', '%3', 4, 4.1, 40, 41, %4, %5)")
                  .arg(id)
                  .arg(m_s->firmaId())
                  .arg(dataWyp, QLatin1String(plus), QLatin1String(minus)));
}

void TestRaporty::rrSummaryOfTheMinusSide()
{
    // Only the minus side has values: net 12.34 and VAT 2.84.
    rr(QStringLiteral("2020-03-17"), "100", "23", "NULL", "12.34", "NULL", "2.84");
    m_listy->OtworzRR(m_s->firmaId(), 2020, 3);
    for (const DokumentRaportu &d : {RaportyRoznic::RR_GeneralReport(m_listy->qRR, QStringLiteral("Firma"), Chwila),
                                     RaportyRoznic::RR_Report(m_listy->qRR, QStringLiteral("Firma"), Chwila)}) {
        QCOMPARE(d.strony.size(), size_t(1));
        const StronaRaportu &s = d.strony[0];
        const QStringList t = teksty(s);
        // The second text in reading order is the title, followed by the month.
        QCOMPARE(t.value(1), RaportyRoznic::TytulRR + QStringLiteral("03/2020"));
        QCOMPARE(kolumna(s, 134, QStringLiteral("Podsumowanie miesiąca")), (QStringList{"0,00", "0,00", "0,00"}));
        // The minus column at 162 mm gives 12,34 + 2,84 = 15,18 as the gross sum, and the plus
        // column at 134 mm is all zeros.
        QCOMPARE(kolumna(s, 162, QStringLiteral("Podsumowanie miesiąca")), (QStringList{"12,34", "2,84", "15,18"}));
    }
    // The general report's block: empty plus cells, the gross sums computed.
    const DokumentRaportu g = RaportyRoznic::RR_GeneralReport(m_listy->qRR, QStringLiteral("Firma"), Chwila);
    const QStringList t = teksty(g.strony[0]);
    QVERIFY(t.contains(QStringLiteral("Kontrahent: Kontrahent 1001  Dokument: FV 1001")));
    QVERIFY(t.contains(QStringLiteral("17-03-2020")));
    QCOMPARE(t.last(), QStringLiteral("Strona 1 z 1"));
}

void TestRaporty::spDaysAsGroups()
{
    // Two rows fall on the 5th and one on the 12th, so the report must show two day groups.
    sp(QStringLiteral("2020-03-05"), "1.5", "NULL");
    sp(QStringLiteral("2020-03-05"), "NULL", "0.25");
    sp(QStringLiteral("2020-03-12"), "1000", "NULL");
    m_listy->OtworzSP(m_s->firmaId(), 2020, 3);
    const DokumentRaportu d = RaportyRoznic::SP_Report(m_listy->qSP, QStringLiteral("Firma"), Chwila);
    const QStringList t = teksty(d.strony[0]);
    QCOMPARE(t.value(1), RaportyRoznic::TytulSP + QStringLiteral("03/2020"));
    const qsizetype d1 = t.indexOf(QStringLiteral("05-03-2020")), d2 = t.indexOf(QStringLiteral("12-03-2020"));
    QVERIFY(d1 > 0 && d2 > d1);
    // Each day closed by its own sums, the month by both.
    QCOMPARE(kolumna(d.strony[0], 158, QStringLiteral("05-03-2020")),
             (QStringList{"1,50", "0,25", "1,50", "0,25", "1\u00a0000,00", "1 000,00", "0,00", "1 001,50", "0,25"}));
    // The detailed SP report's footer is the bare page number.
    QCOMPARE(t.last(), QStringLiteral("1"));
    const DokumentRaportu g = RaportyRoznic::SP_GeneralReport(m_listy->qSP, QStringLiteral("Firma"), Chwila);
    const QStringList tg = teksty(g.strony[0]);
    // The general report has one contractor line per SP row, so there are three.
    QCOMPARE(tg.filter(QStringLiteral("Kontrahent: ")).size(), 3);
    QCOMPARE(kolumna(g.strony[0], 159, QStringLiteral("Podsumowanie miesiąca")), (QStringList{"1 001,50", "0,25"}));
}

void TestRaporty::pagesNumberedAndBlocksWhole()
{
    // Thirty rows spread over days 1 to 28, so days 1 and 2 get two rows each, with the day
    // zero-padded to two digits.
    for (int i = 0; i < 30; ++i)
        rr(QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')), "100", "23", "1", "NULL", "0.23", "NULL");
    m_listy->OtworzRR(m_s->firmaId(), 2024, 3);
    const DokumentRaportu g = RaportyRoznic::RR_GeneralReport(m_listy->qRR, QStringLiteral("Firma"), Chwila);
    const int strony = static_cast<int>(g.strony.size());
    QVERIFY(strony >= 3);
    for (int i = 0; i < strony; ++i) {
        const StronaRaportu &s = g.strony[static_cast<size_t>(i)];
        QCOMPARE(teksty(s).last(), QStringLiteral("Strona %1 z %2").arg(i + 1).arg(strony));
        // Every block whole: its contractor line and its three lines on one page,
        // nothing but the footer below the printable area's last 6 mm.
        for (const ElementStrony &e : s.elementy) {
            if (e.tekst.startsWith(QLatin1String("Kontrahent: ")))
                QVERIFY(e.prostokat.top() + 24 <= 297 - 10 - 6 + 0.01);
            if (!e.tekst.startsWith(QLatin1String("Strona ")))
                QVERIFY(e.prostokat.bottom() <= 297 - 10 - 6 + 0.01);
        }
    }
    int bloki = 0;
    for (const StronaRaportu &s : g.strony)
        bloki += static_cast<int>(teksty(s).filter(QStringLiteral("Kontrahent: ")).size());
    // Summing over all pages must find each of the 30 blocks exactly once, with none lost or
    // repeated at page breaks.
    QCOMPARE(bloki, 30);
    // The detailed report: the bare number.
    const DokumentRaportu r = RaportyRoznic::RR_Report(m_listy->qRR, QStringLiteral("Firma"), Chwila);
    QCOMPARE(r.strony.size(), size_t(2));
    QCOMPARE(teksty(r.strony[0]).last(), QStringLiteral("1"));
    QCOMPARE(teksty(r.strony[1]).last(), QStringLiteral("2"));
}

void TestRaporty::accountByCurrency()
{
    const QString f = QString::number(m_s->firmaId());
    // The rows go in as USD, then two EUR rows out of date order. The report must group EUR before
    // USD, and within EUR print 15-01 before 01-03.
    for (const QString &w : {QStringLiteral("1, 'USD', '2024-02-01', 500, 3.9, 500, '2024-01-31'"),
                             QStringLiteral("2, 'EUR', '2024-03-01', 1000, 4.3, 0, NULL"),
                             QStringLiteral("3, 'EUR', '2024-01-15', 2500, 4.25, 1234.5, '2024-01-12'")})
        m_s->exec(QStringLiteral("INSERT INTO KONTO (WPIS_ID, KOD_WAL, DATA_TRANS, KWOTA_WAL, KURS, DOST_WAL, DATA_KURS, "
                                 "FIRMA_ID, PRZEL) VALUES (%1, %2, 1)")
                      .arg(w, f));
    ListaKontaRap lista(m_s->sesja());
    lista.Otworz(m_s->firmaId());
    const DokumentRaportu d = RaportKonta::KontoRap(lista.qKontoRap, QStringLiteral("Firma"), Chwila);
    // The report is built from lista's open query before its transaction is committed.
    lista.trKontoRap.commit();
    const QStringList t = teksty(d.strony[0]);
    QCOMPARE(t.mid(0, 2), (QStringList{"Firma", "Stan środków na koncie walutowym "}));
    QCOMPARE(t.mid(2, 5), (QStringList{"Data wpłaty", "Wpłacona kwota", "Dostępna kwota", "Kurs", "Kurs z dnia"}));
    // EUR closes with 1234.5 + 0 = 1 234,50 available. The row with NULL DATA_KURS has no rate-day
    // text, and the page ends with the Chwila timestamp and "Page 1".
    QCOMPARE(t.mid(7), (QStringList{"EUR", "15-01-2024", "2\u00a0500,00", "1\u00a0234,50", "4,2500", "12-01-2024",
                                    "01-03-2024", "1\u00a0000,00", "0,00", "4,3000", "1\u00a0234,50", "USD", "01-02-2024",
                                    "500,00", "500,00", "3,9000", "31-01-2024", "500,00", "02-04-2024 09:15:30", "Page 1"}));
}

void TestRaporty::plnPrintout()
{
    // fromRaw keeps four decimal places: 12345000 is 1 234,50, 43215 is 4,3215 and 53348900 is 5
    // 334,89. fromUnits(10) is 10,00.
    const std::vector<RaportPrzeliczenia::Pozycja> p{
        {Date::fromYmd(2024, 3, 4), QStringLiteral("FV 1"), QStringLiteral("EUR"), Currency::fromRaw(12345000),
         Date::fromYmd(2024, 3, 1), Currency::fromRaw(43215), Currency::fromRaw(53348900)},
        {Date::fromYmd(2024, 3, 5), QStringLiteral("FV 3"), QStringLiteral("USD"), Currency::fromUnits(10), Date(),
         Currency::fromRaw(39000), Currency::fromUnits(39)}};
    const DokumentRaportu d = RaportPrzeliczenia::frxFaktury(p);
    const QStringList t = teksty(d.strony[0]);
    QCOMPARE(t.mid(0, 6), (QStringList{"Data\ndokumentu", "Numer\ndokumentu", "Wartość w\nEUR", "Data\npublikacji\nkursu",
                                      "Kurs\nEUR", "Wartość w\nPLN"}));
    auto zbior = [](const QStringList &l) { return QSet<QString>(l.begin(), l.end()); };
    // The texts are compared as sets, so only which texts appear matters, not their order within
    // the block.
    QCOMPARE(zbior(t.mid(6, 6)), zbior({"04-03-2024", "FV 1", "1 234,50", "01-03-2024", "4,3215", "5 334,89"}));
    // No rate day: that cell has no text.
    QCOMPARE(zbior(t.mid(18)), zbior({"05-03-2024", "FV 3", "10,00", "3,9000", "39,00"}));
    // Six blocks of 42 mm on a page, never split.
    const DokumentRaportu siedem = RaportPrzeliczenia::frxFaktury(std::vector<RaportPrzeliczenia::Pozycja>(7, p[0]));
    QCOMPARE(siedem.strony.size(), size_t(2));
    QCOMPARE(teksty(siedem.strony[1]).filter(QStringLiteral("FV 1")).size(), 1);
}

void TestRaporty::plnChoiceOrderAndMarks()
{
    const QString f = QString::number(m_s->firmaId());
    // Three sales are inserted with DATA_WPR out of order: FV 5 on the 4th, FV 9 on the 5th and FV
    // 2 on the 6th.
    for (const char *w : {"1, 'FV 9', '2024-03-03', '2024-03-05'", "2, 'FV 2', '2024-03-01', '2024-03-06'",
                          "3, 'FV 5', '2024-03-02', '2024-03-04'"})
        m_s->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, NR_DOKUM, DATA_TRANS, DATA_WPR, FIRMA_ID, KOD_OPER, KOD_WAL, "
                                 "NETTO_WAL, KURS, PRZEL, NETTO_PLN) VALUES (%1, %2, 'S', 'EUR', 100, 4.3, 1, 430)")
                      .arg(QLatin1String(w), f));
    m_listy->Otworz_qTrans(m_s->firmaId(), toSprzedaz);
    m_listy->qTrans.setCurrentRow(2);
    ListaDoDruku lista;
    lista.WczytajRR(m_listy->qTrans);
    // Loading the print list must leave qTrans's current row where it was.
    QCOMPARE(m_listy->qTrans.currentRow(), 2);
    auto numery = [&] {
        QStringList n;
        for (const RaportPrzeliczenia::Pozycja &p : lista.zaznaczone())
            n.append(p.nrDokum);
        return n;
    };
    // By the date of entry at first; the second row unmarked leaves two.
    QCOMPARE(numery(), (QStringList{"FV 5", "FV 9", "FV 2"}));
    // Unmarking the second position removes FV 9 from the marked set.
    lista.zaznacz(1, false);
    QCOMPARE(numery(), (QStringList{"FV 5", "FV 2"}));
    // Sorted by number; the calculated amount text orders nothing.
    QVERIFY(lista.sortuj(ListaDoDruku::kNrDokum));
    // Sorting by the computed amount text returns false and leaves the order unchanged.
    QVERIFY(!lista.sortuj(ListaDoDruku::kNettoWalStr));
    QCOMPARE(numery(), (QStringList{"FV 2", "FV 5"}));
    lista.zaznaczWszystkie(false);
    QVERIFY(!lista.JestZaznaczonaPozycja());
    // Reloaded: all marked again, the order kept.
    lista.WczytajRR(m_listy->qTrans);
    QCOMPARE(numery(), (QStringList{"FV 2", "FV 5", "FV 9"}));
}

void TestRaporty::textsFitTheirCells()
{
    // Amounts run into hundreds of thousands, so the widest numbers have to fit their cells.
    rr(QStringLiteral("2020-03-17"), "123456.78", "28395.06", "1234.56", "NULL", "NULL", "283.95");
    sp(QStringLiteral("2020-03-05"), "12345.67", "NULL");
    sp(QStringLiteral("2020-03-12"), "NULL", "2345.67");
    m_listy->OtworzRR(m_s->firmaId(), 2020, 3);
    m_listy->OtworzSP(m_s->firmaId(), 2020, 3);
    const QString firma = QStringLiteral("Firma");
    for (const DokumentRaportu &d : {RaportyRoznic::RR_GeneralReport(m_listy->qRR, firma, Chwila),
                                     RaportyRoznic::RR_Report(m_listy->qRR, firma, Chwila),
                                     RaportyRoznic::SP_GeneralReport(m_listy->qSP, firma, Chwila),
                                     RaportyRoznic::SP_Report(m_listy->qSP, firma, Chwila)}) {
        const QStringList t = zaDuze(d);
        // On failure, the report title and each overflowing text are printed.
        QVERIFY2(t.isEmpty(), qPrintable(d.tytul + QStringLiteral(": ") + t.join(QStringLiteral(" | "))));
    }
}

void TestRaporty::pdfFileNames_data()
{
    QTest::addColumn<QString>("firma");
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("miesiac");
    QTest::addColumn<QString>("plik");
    QTest::newRow("name ending in a dot") << "Firma Sp. z o.o." << "rr" << 2024 << 3 << "Firma Sp. z o.o._rr_2024-03.pdf";
    // The surrounding spaces are trimmed, and '/', ':' and '"' each become '-': " A/B: \"C\" "
    // gives "A-B- -C-".
    QTest::newRow("characters no file name holds") << " A/B: \"C\" " << "sp-det" << 2024 << 11 << "A-B- -C-_sp-det_2024-11.pdf";
    // A year and month of 0 leave out the date part, and an empty kind also drops its separator.
    QTest::newRow("no month") << "Firma S.A." << "przeliczenie" << 0 << 0 << "Firma S.A._przeliczenie.pdf";
    QTest::newRow("only a name ending in a dot") << "Firma S.A." << "" << 0 << 0 << "Firma S.A.pdf";
}

void TestRaporty::pdfFileNames()
{
    QFETCH(QString, firma);
    QFETCH(QString, rodzaj);
    QFETCH(int, rok);
    QFETCH(int, miesiac);
    QTEST(FormatyRaportu::plikPdf(firma, rodzaj, rok, miesiac), "plik");
}

void TestRaporty::pdfCarriesAuthorAndSubject()
{
    rr(QStringLiteral("2020-03-17"), "100", "23", "NULL", "12.34", "NULL", "2.84");
    m_listy->OtworzRR(m_s->firmaId(), 2020, 3);
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("rr.pdf"));
    ZapisPdf::zapisz(RaportyRoznic::RR_GeneralReport(m_listy->qRR, QStringLiteral("Firma Łódź"), Chwila), plik);
    QProcess info;
    // Reads the written file's metadata with the pdfinfo tool, which must be installed for this
    // test to pass.
    info.start(QStringLiteral("pdfinfo"), {plik});
    QVERIFY(info.waitForFinished());
    const QString opis = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(opis.contains(QRegularExpression(QStringLiteral("Author:\\s+Welmora"))), qPrintable(opis));
    QVERIFY(opis.contains(QRegularExpression(QStringLiteral("Subject:\\s+Raport"))));
    // The non-ASCII company name must come through unchanged in the PDF title.
    QVERIFY(opis.contains(QRegularExpression(QStringLiteral("Title:\\s+Rozrachunki - Firma Łódź"))));
    QVERIFY(opis.contains(QRegularExpression(QStringLiteral("Pages:\\s+1"))));
    QVERIFY(opis.contains(QStringLiteral("A4")));
    // A file that cannot be written is a clear error.
    const DokumentRaportu d = RaportyRoznic::RR_GeneralReport(m_listy->qRR, QStringLiteral("F"), Chwila);
    // The directory "brak" does not exist in the temporary directory, so writing there must throw
    // AppError.
    QVERIFY_THROWS_EXCEPTION(AppError, ZapisPdf::zapisz(d, dir.filePath(QStringLiteral("brak/rr.pdf"))));
}

void TestRaporty::commandWritesTheMonthsPdfs()
{
    // The second company has only an April row, so for March the command must report it and skip
    // it.
    const int druga = m_s->addCompany(QStringLiteral("Bez danych"));
    for (int i = 0; i < 12; ++i)
        rr(QStringLiteral("2024-03-%1").arg(1 + i, 2, 10, QLatin1Char('0')), "100", "23", "1", "NULL", "0.23", "NULL");
    rr(QStringLiteral("2024-04-01"), "100", "23", "1", "NULL", "0.23", "NULL", druga);
    QTemporaryDir dir;
    // The config file points the command at the test database file.
    const QString ini = dir.filePath(QStringLiteral("Dyferon.ini"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Baza]\nPlik=%1\n").arg(m_s->database().name()).toUtf8());
    f.close();
    QProcess p;
    // Starts the admin executable whose path the build defines, asking for every company's RR
    // report for March.
    p.start(QStringLiteral(DYFERON_ADMIN_PATH), {"report", "--config", ini, "--all", "--month", "2024-03", "--kind", "rr",
                                                 "--out", dir.filePath(QStringLiteral("pdf"))});
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(p.exitCode() == 0, qPrintable(QString::fromUtf8(p.readAllStandardError())));
    QVERIFY2(out.contains(QStringLiteral("Firma Bez danych: brak danych do raportu rr za 2024-03 – pominięto.")), qPrintable(out));
    // The output name follows the company_kind_year-month pattern that plikPdf produces.
    const QString pdf = dir.filePath(QStringLiteral("pdf/Firma_rr_2024-03.pdf"));
    QVERIFY2(QFile::exists(pdf), qPrintable(out));
    QProcess tekst;
    // pdftotext writes the layout text to standard output, ending each page with a form feed.
    tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(tekst.waitForFinished());
    const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
    QVERIFY2(t.contains(QStringLiteral("Rozliczenie różnic kursowych na rozrachunkach w m-cu: 03/2024")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("Kontrahent: Kontrahent 1001 Dokument: FV 1001")));
    QVERIFY(t.contains(QStringLiteral("Strona 1 z 2")));
    QVERIFY(t.contains(QStringLiteral("Strona 2 z 2")));
    QVERIFY(t.contains(QStringLiteral("Podsumowanie miesiąca")));
    // Two form feeds mean exactly two pages.
    QCOMPARE(t.count(QLatin1Char('\f')), 2);

    // Month 13 is not a valid month, so the command must exit with code 1.
    p.start(QStringLiteral(DYFERON_ADMIN_PATH), {"report", "--config", ini, "--all", "--month", "2024-13", "--kind", "rr",
                                                 "--out", dir.path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
}

QTEST_MAIN(TestRaporty)
#include "tst_raporty.moc"
