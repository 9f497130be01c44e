/*
 * Tests the e-invoice reader and the loader of files, folders and ZIP archives, without a GUI.
 * Small helpers read samples from the data folder and write bytes to a temporary folder. Each
 * loaded file becomes one "name: number, not-invoice or error" line, so a whole result compares as
 * one list. oddDocuments feeds raw bytes straight to the reader. The other tests build folders and
 * archives on disk and pass their paths to the loader, checking that a bad input is reported on
 * its own line while the rest are still read.
 */
#include "core/Kwoty.h"
#include "einvoices/CzytnikEFaktury.h"
#include "einvoices/PlikiEFaktur.h"
#include "support/EFakturyTestowe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace einvoices;
using Stan = CzytnikEFaktury::Stan;

namespace {

const QString Dane = QStringLiteral(DYFERON_EINVOICES_DATA);

QByteArray plik(const QString &nazwa)
{
    QFile f(QDir(Dane).filePath(nazwa));
    // Returns empty bytes when the sample cannot be opened; the reader then reports an empty file,
    // so a missing sample shows up as a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool zapisz(const QString &sciezka, const QByteArray &dane)
{
    QFile f(sciezka);
    // True only when the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

CzytnikEFaktury::Wynik czytaj(const QByteArray &dane)
{
    QBuffer b;
    b.setData(dane);
    // The buffer lives only for the call; the reader gets it opened read-only and returns its
    // result by value.
    b.open(QIODevice::ReadOnly);
    return CzytnikEFaktury::Czytaj(b);
}

// A valid invoice made longer by a comment of `bajty` bytes before its end.
QByteArray zKomentarzem(qint64 bajty)
{
    QByteArray xml = plik(QStringLiteral("sprzedaz_eur.xml"));
    // The comment goes just before the last closing root tag. The document stays valid and grows
    // by the comment plus its 7 marker bytes.
    const qsizetype koniec = xml.lastIndexOf("</Faktura>");
    return xml.left(koniec) + "<!--" + QByteArray(bajty, 'x') + "-->" + xml.mid(koniec);
}

QString opis(const PlikiEFaktur::Plik &p)
{
    // Invoices show their number, non-invoices a fixed text and errors the reader's message, so
    // one string checks both the state and its detail.
    return p.nazwa + QStringLiteral(": ")
        + (p.odczyt.stan == Stan::Faktura ? p.odczyt.faktura.numer
           : p.odczyt.stan == Stan::NieFaktura ? QStringLiteral("nie faktura")
                                               : p.odczyt.blad);
}

QStringList opisy(const PlikiEFaktur::Wynik &w)
{
    QStringList o;
    for (const PlikiEFaktur::Plik &p : w.pliki)
        o.append(opis(p));
    return o;
}

} // namespace

// Files, folders and ZIP archives of e-invoices: whatever a file holds, it
// is read or refused on its own, and the others are read all the same.
class TestPlikiEFaktur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oddDocuments_data();
    void oddDocuments();
    void foldersAndArchives();
    void damagedArchives_data();
    void damagedArchives();
    void largeFiles();

private:
    QTemporaryDir m_dir;
};

void TestPlikiEFaktur::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestPlikiEFaktur::oddDocuments_data()
{
    // The expected text is an error's prefix or an invoice's number; NieFaktura rows leave it
    // empty and it is not checked for them.
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<int>("stan");
    QTest::addColumn<QString>("tekst");
    const QByteArray fa3 = plik(QStringLiteral("sprzedaz_eur.xml"));
    QTest::newRow("empty file") << QByteArray() << int(Stan::Blad) << "plik jest pusty.";
    // Binary content fails at the XML parse, and the line position follows the message.
    QTest::newRow("not XML at all") << QByteArray("%PDF-1.7\n\x01\x02\xff binary") << int(Stan::Blad)
                                    << "plik nie jest poprawnym dokumentem XML (wiersz 1";
    QTest::newRow("only a declaration") << QByteArray("<?xml version=\"1.0\"?>\n") << int(Stan::Blad)
                                        << "plik nie jest poprawnym dokumentem XML";
    // A Faktura root counts as an invoice only in an accepted namespace. No namespace, an older
    // schema or another root name each give NieFaktura, not an error.
    QTest::newRow("Faktura of no namespace") << QByteArray("<Faktura><Fa><KodWaluty>EUR</KodWaluty></Fa></Faktura>")
                                             << int(Stan::NieFaktura) << "";
    QTest::newRow("Faktura of an older schema")
        << QByteArray("<Faktura xmlns=\"http://crd.gov.pl/wzor/2021/11/29/11089/\"><Fa/></Faktura>") << int(Stan::NieFaktura)
        << "";
    QTest::newRow("another root in the FA(3) namespace")
        << QByteArray("<Fa xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"/>") << int(Stan::NieFaktura) << "";
    // An entity expanding into a billion characters: refused, never expanded.
    QByteArray bomba = "<?xml version=\"1.0\"?>\n<!DOCTYPE Faktura [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    // Entity b is ten references to a, c is ten references to b, and so on up to j, so each level
    // is ten times the one before. The row expects a parse error, not the text.
    for (char e = 'b'; e <= 'j'; ++e)
        bomba += QByteArray("<!ENTITY ") + e + " \"" + QByteArray(1, char(e - 1)).prepend('&').append(';').repeated(10) + "\">\n";
    bomba += "]>\n<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"><Fa><P_2>&j;</P_2></Fa></Faktura>";
    QTest::newRow("entity expansion bomb") << bomba << int(Stan::Blad) << "plik nie jest poprawnym dokumentem XML";
    // The external entity is not read: the document is still an invoice, and its number comes out
    // empty.
    QTest::newRow("external entity never fetched")
        << QByteArray("<!DOCTYPE Faktura [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                      "<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"><Fa><P_2>&x;</P_2></Fa></Faktura>")
        << int(Stan::Faktura) << "";
    // The declaration is rewritten to UTF-16 to match the bytes, and the string's UTF-16 units
    // follow the FF FE mark at two bytes per character.
    QTest::newRow("UTF-16 with its byte order mark")
        << QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(QString::fromUtf8(fa3).replace("UTF-8", "UTF-16").utf16()),
                                               QString::fromUtf8(fa3).size() * 2)
        << int(Stan::Faktura) << "FV 12/03/2026";
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xef\xbb\xbf") + fa3 << int(Stan::Faktura) << "FV 12/03/2026";
    // The declared single-byte encoding must be honoured, so these bytes have to come out as the
    // expected number text.
    QTest::newRow("ISO-8859-2 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>"
                      "<Faktura xmlns=\"http://crd.gov.pl/wzor/2023/06/29/12648/\"><Fa><P_2>FV \xa3\xf3\x64\xbc</P_2></Fa></Faktura>")
        << int(Stan::Faktura) << QString::fromUtf8("FV Łódź");
    // Twenty thousand nested elements before P_2 must neither fail nor hide the number that
    // follows them.
    QTest::newRow("deeply nested elements") << QByteArray("<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"><Fa>")
                                                       + QByteArray("<x>").repeated(20000) + QByteArray("</x>").repeated(20000)
                                                       + "<P_2>FV 9</P_2></Fa></Faktura>"
                                                << int(Stan::Faktura) << "FV 9";
    // Anything after the root element makes the file invalid.
    QTest::newRow("a second root") << fa3 + "<Faktura/>" << int(Stan::Blad) << "plik nie jest poprawnym dokumentem XML";
    QTest::newRow("mismatched tags") << QByteArray("<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"><Fa><P_2>FV</Fa>")
                                     << int(Stan::Blad) << "plik nie jest poprawnym dokumentem XML";
    // Text split by a child element is read whole: "1", "2" and ".00" give netto 12.00, which
    // oddDocuments checks.
    QTest::newRow("element inside a value") << QByteArray("<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"><Fa>"
                                                          "<P_13_1>1<b>2</b>.00</P_13_1></Fa></Faktura>")
                                            << int(Stan::Faktura) << "";
}

void TestPlikiEFaktur::oddDocuments()
{
    QFETCH(QByteArray, dane);
    QFETCH(int, stan);
    QFETCH(QString, tekst);
    const CzytnikEFaktury::Wynik w = czytaj(dane);
    QCOMPARE(int(w.stan), stan);
    // Errors are compared by prefix, so the parser's position details may follow; NieFaktura rows
    // check only the state.
    if (w.stan == Stan::Blad)
        QVERIFY2(w.blad.startsWith(tekst), qPrintable(w.blad));
    else if (w.stan == Stan::Faktura)
        QCOMPARE(w.faktura.numer, tekst);
    // Only this row checks an amount: FormatKwota with 2 decimals and no grouping gives "12,00".
    if (QTest::currentDataTag() == QLatin1String("element inside a value"))
        QCOMPARE(core::FormatKwota(w.faktura.netto, 2, false), QStringLiteral("12,00"));
}

void TestPlikiEFaktur::foldersAndArchives()
{
    // A folder with subfolders, an archive in it with folders of its own and
    // other files, and files that are neither XML nor ZIP.
    QDir katalog(m_dir.filePath(QStringLiteral("faktury")));
    // Creates marzec and marzec/kopie in one call.
    QVERIFY(katalog.mkpath(QStringLiteral("marzec/kopie")));
    // An upper-case extension is still taken as XML.
    QVERIFY(zapisz(katalog.filePath(QStringLiteral("marzec/zakup_usd.XML")), plik(QStringLiteral("zakup_usd.xml"))));
    QVERIFY(zapisz(katalog.filePath(QStringLiteral("marzec/kopie/pln.xml")), plik(QStringLiteral("pln.xml"))));
    QVERIFY(zapisz(katalog.filePath(QStringLiteral("marzec/opis.txt")), "tekst"));
    // A hidden file is read like any other.
    QVERIFY(zapisz(katalog.filePath(QStringLiteral(".ukryta.xml")), plik(QStringLiteral("inny_dokument.xml"))));
    // The archive holds a folder entry, a file in a subfolder, a name with a non-ASCII letter, a
    // nested archive made of a bare end-record signature, and a JSON file.
    QVERIFY(EFakturyTestowe::Zip(katalog.filePath(QStringLiteral("luty.zip")),
                                 {{QStringLiteral("luty/"), QByteArray()},
                                  {QStringLiteral("luty/a/sprzedaz_eur.xml"), plik(QStringLiteral("sprzedaz_eur.xml"))},
                                  {QString::fromUtf8("luty/Korekta ś.xml"), plik(QStringLiteral("korekta_eur.xml"))},
                                  {QStringLiteral("luty/zagniezdzone.zip"), QByteArray("PK\x05\x06", 4)},
                                  {QStringLiteral("_metadata.json"), QByteArray("{}")}}));
    // The second path does not exist; it is reported after the folder's files, under the path as
    // given.
    const PlikiEFaktur::Wynik w = PlikiEFaktur::Wczytaj({katalog.path(), m_dir.filePath(QStringLiteral("brak"))});
    // Names start at the named folder, and archive members come after the archive's name. The
    // entries are sorted rather than in the archive's own order: the capital K of Korekta comes
    // before a/.
    QCOMPARE(opisy(w), (QStringList{QStringLiteral("faktury/.ukryta.xml: nie faktura"),
                                    QString::fromUtf8("faktury/luty.zip/luty/Korekta ś.xml: FK 2/03/2026"),
                                    QStringLiteral("faktury/luty.zip/luty/a/sprzedaz_eur.xml: FV 12/03/2026"),
                                    QStringLiteral("faktury/marzec/kopie/pln.xml: 12/2026"),
                                    QStringLiteral("faktury/marzec/zakup_usd.XML: FZ/2026/0457"),
                                    m_dir.filePath(QStringLiteral("brak")) + QStringLiteral(": nie ma takiego pliku ani folderu.")}));
    // Inputs that are neither read nor listed are only counted: three here.
    QCOMPARE(w.inne, 3);

    // A file named by itself is read whatever its name, an archive by its name.
    const QString inna = m_dir.filePath(QStringLiteral("faktura.dat"));
    QVERIFY(zapisz(inna, plik(QStringLiteral("zaliczka.xml"))));
    QCOMPARE(opisy(PlikiEFaktur::Wczytaj({inna, katalog.filePath(QStringLiteral("luty.zip"))})),
             (QStringList{QStringLiteral("faktura.dat: FZAL 1/03/2026"),
                          QString::fromUtf8("luty.zip/luty/Korekta ś.xml: FK 2/03/2026"),
                          QStringLiteral("luty.zip/luty/a/sprzedaz_eur.xml: FV 12/03/2026")}));
}

void TestPlikiEFaktur::damagedArchives_data()
{
    QTest::addColumn<QString>("uszkodzenie");
    QTest::addColumn<QStringList>("wynik");
    // Every case also passes a sound pln.xml, which must still be read after the damaged archive.
    QTest::newRow("not an archive") << "tekst"
                                    << QStringList{QString::fromUtf8("faktury.zip: plik nie jest archiwum ZIP."),
                                                   QStringLiteral("pln.xml: 12/2026")};
    QTest::newRow("empty file") << "pusty"
                                << QStringList{QString::fromUtf8("faktury.zip: plik nie jest archiwum ZIP."),
                                               QStringLiteral("pln.xml: 12/2026")};
    // Half the archive keeps its first member but loses the directory at the end, so it is not
    // recognised as ZIP at all.
    QTest::newRow("cut short") << "obciety"
                               << QStringList{QString::fromUtf8("faktury.zip: plik nie jest archiwum ZIP."),
                                              QStringLiteral("pln.xml: 12/2026")};
    // A wrong directory offset makes an inconsistent archive rather than a non-archive.
    QTest::newRow("directory out of place") << "katalog"
                                            << QStringList{QString::fromUtf8("faktury.zip: archiwum ZIP jest uszkodzone "
                                                                             "(niespójne albo niekompletne)."),
                                                           QStringLiteral("pln.xml: 12/2026")};
    // Damage to one member's data spoils that member only; b.xml and pln.xml are still read.
    QTest::newRow("a member's data damaged")
        << "dane"
        << QStringList{QString::fromUtf8("faktury.zip/a.xml: plik w archiwum jest uszkodzony (błędne dane skompresowane)."),
                       QStringLiteral("faktury.zip/b.xml: FZ/2026/0457"), QStringLiteral("pln.xml: 12/2026")};
}

void TestPlikiEFaktur::damagedArchives()
{
    QFETCH(QString, uszkodzenie);
    QFETCH(QStringList, wynik);
    const QString zip = m_dir.filePath(QStringLiteral("faktury.zip"));
    // a.xml goes first, so its local header sits at the very start of the file.
    QVERIFY(EFakturyTestowe::Zip(zip, {{QStringLiteral("a.xml"), plik(QStringLiteral("sprzedaz_eur.xml"))},
                                       {QStringLiteral("b.xml"), plik(QStringLiteral("zakup_usd.xml"))}}));
    QFile f(zip);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray dane = f.readAll();
    f.close();
    if (uszkodzenie == QLatin1String("tekst")) {
        dane = "To nie jest archiwum.\n";
    } else if (uszkodzenie == QLatin1String("pusty")) {
        dane.clear();
    } else if (uszkodzenie == QLatin1String("obciety")) {
        dane.truncate(dane.size() / 2);
    } else if (uszkodzenie == QLatin1String("katalog")) {
        // The central directory said to start elsewhere than it does.
        const qsizetype koniec = dane.lastIndexOf(QByteArray("PK\x05\x06", 4));
        dane[koniec + 16] = char(dane[koniec + 16] + 7);
    } else {
        // The first member's compressed data: its local header is 30 bytes,
        // its name and extra field follow.
        const int nazwa = uchar(dane[26]) | uchar(dane[27]) << 8;
        const int dodatki = uchar(dane[28]) | uchar(dane[29]) << 8;
        const int poczatek = 30 + nazwa + dodatki;
        // Inverts 40 bytes starting three bytes into the member's data.
        for (int i = 0; i < 40; ++i)
            dane[poczatek + 3 + i] = char(~dane[poczatek + 3 + i]);
    }
    QVERIFY(zapisz(zip, dane));
    const QString pln = m_dir.filePath(QStringLiteral("pln.xml"));
    QVERIFY(zapisz(pln, plik(QStringLiteral("pln.xml"))));
    QCOMPARE(opisy(PlikiEFaktur::Wczytaj({zip, pln})), wynik);
}

void TestPlikiEFaktur::largeFiles()
{
    // With a limit of 1 MB: a member and a file past it are refused without
    // being read whole; one just below it is read as a stream; a large file
    // that is not XML is not opened at all.
    constexpr qint64 Mega = 1024 * 1024;
    // About 3 MB of comment, well past the limit.
    const QByteArray duza = zKomentarzem(3 * Mega);
    // 1 MB less 8 KB of comment, i.e. 1 040 384 bytes plus the invoice and 7 marker bytes. It
    // stays within the limit as long as the rest of the invoice is under about 8 KB.
    const QByteArray prawie = zKomentarzem(Mega - 8 * 1024);
    // 20 MB of zeros named .pdf, over the limit and not XML: it gets no line and is only counted
    // in inne.
    QByteArray skan(20 * Mega, '\0');
    const QString zip = m_dir.filePath(QStringLiteral("duze.zip"));
    QVERIFY(EFakturyTestowe::Zip(zip, {{QStringLiteral("1_duza.xml"), duza},
                                       {QStringLiteral("2_prawie.xml"), prawie},
                                       {QStringLiteral("3_skan.pdf"), skan},
                                       {QStringLiteral("4_mala.xml"), plik(QStringLiteral("pln.xml"))}}));
    const QString naDysku = m_dir.filePath(QStringLiteral("duza.xml"));
    QVERIFY(zapisz(naDysku, duza));
    // The third argument replaces the size limit for this call.
    const PlikiEFaktur::Wynik w = PlikiEFaktur::Wczytaj({zip, naDysku}, Mega);
    // The refusal quotes the limit in MB, here 1, and the large file on disk is refused like the
    // archive member.
    QCOMPARE(opisy(w), (QStringList{QString::fromUtf8("duze.zip/1_duza.xml: plik jest większy niż 1 MB – to nie jest e-faktura."),
                                    QStringLiteral("duze.zip/2_prawie.xml: FV 12/03/2026"),
                                    QStringLiteral("duze.zip/4_mala.xml: 12/2026"),
                                    QString::fromUtf8("duza.xml: plik jest większy niż 1 MB – to nie jest e-faktura.")}));
    QCOMPARE(w.inne, 1);
    // Without the argument, the limit is 10 MB.
    QCOMPARE(PlikiEFaktur::MaxRozmiar, 10 * Mega);
}

QTEST_GUILESS_MAIN(TestPlikiEFaktur)
#include "tst_plikiefaktur.moc"
