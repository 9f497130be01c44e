/*
 * Walks the paths a user gives and reads each XML file found into a list of named results, in one
 * pass object that gathers both the results and the count of files left unread. Przebieg::sciezka
 * sends each path to a folder walk, a ZIP archive or a single XML read. Folders and archives sort
 * their members by name first and feed them to the same XML reading, so the order is stable. Each
 * failure becomes an entry carrying an error text, and the walk goes on with the next file.
 */
#include "einvoices/PlikiEFaktur.h"

#include "einvoices/ArchiwumZip.h"
#include "einvoices/CzlonekArchiwum.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace einvoices {

namespace {

bool jestXml(const QString &nazwa)
{
    return nazwa.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

bool jestZip(const QString &nazwa)
{
    return nazwa.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
}

// Holds the result as it grows and the size limit shared by files on disk and by archive members.
class Przebieg
{
public:
    explicit Przebieg(qint64 maxRozmiar) : m_max(maxRozmiar) {}

    void sciezka(const QString &s);
    PlikiEFaktur::Wynik wynik;

private:
    void folder(const QString &sciezka, const QString &nazwa);
    void plikXml(const QString &sciezka, const QString &nazwa);
    void archiwum(const QString &sciezka, const QString &nazwa);
    void blad(const QString &nazwa, const QString &tekst)
    {
        PlikiEFaktur::Plik p;
        p.nazwa = nazwa;
        p.odczyt.blad = tekst;
        wynik.pliki.push_back(std::move(p));
    }

    qint64 m_max;
};

void Przebieg::sciezka(const QString &s)
{
    const QFileInfo info(s);
    // cleanPath of the absolute path gives a folder named with a trailing slash its own name; a
    // path with no file name at all, such as the root, keeps the text as given.
    QString nazwa = QFileInfo(QDir::cleanPath(info.absoluteFilePath())).fileName();
    if (nazwa.isEmpty())
        nazwa = s;
    if (info.isDir())
        folder(info.filePath(), nazwa);
    else if (!info.exists())
        blad(s, QStringLiteral("nie ma takiego pliku ani folderu."));
    else if (jestZip(nazwa))
        archiwum(info.filePath(), nazwa);
    else
        plikXml(info.filePath(), nazwa);
}

void Przebieg::folder(const QString &sciezka, const QString &nazwa)
{
    const QDir katalog(sciezka);
    QStringList pliki;
    // Hidden files are included and subfolders searched; the paths relative to the folder are then
    // sorted, so files come in name order across subfolders.
    QDirIterator it(sciezka, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        pliki.append(katalog.relativeFilePath(it.next()));
    pliki.sort();
    for (const QString &p : pliki) {
        const QString n = nazwa + QLatin1Char('/') + p;
        if (jestZip(p))
            archiwum(katalog.filePath(p), n);
        else if (jestXml(p))
            plikXml(katalog.filePath(p), n);
        else
            ++wynik.inne;
    }
}

void Przebieg::plikXml(const QString &sciezka, const QString &nazwa)
{
    QFile plik(sciezka);
    // The size is checked before opening, so an oversized file is never read and is reported with
    // the limit in readable form.
    if (plik.size() > m_max)
        return blad(nazwa, QStringLiteral("plik jest większy niż %1 – to nie jest e-faktura.").arg(ArchiwumZip::Rozmiar(m_max)));
    if (!plik.open(QIODevice::ReadOnly))
        return blad(nazwa, QStringLiteral("nie można odczytać pliku (%1).").arg(plik.errorString()));
    wynik.pliki.push_back({nazwa, CzytnikEFaktury::Czytaj(plik)});
}

void Przebieg::archiwum(const QString &sciezka, const QString &nazwa)
{
    ArchiwumZip zip(sciezka);
    if (!zip.otwarte())
        return blad(nazwa, zip.blad());
    // Members in the order of their names, as a folder's files.
    std::vector<std::pair<QString, qint64>> czlonki;
    for (qint64 i = 0; i < zip.liczba(); ++i) {
        const QString n = zip.nazwa(i);
        // Empty names and folder entries are passed over without being counted as other files.
        if (n.isEmpty() || zip.folder(i))
            continue;
        if (jestXml(n))
            czlonki.emplace_back(n, i);
        else
            ++wynik.inne;
    }
    // Pairs sort by name first; the index only orders members that share a name.
    std::sort(czlonki.begin(), czlonki.end());
    for (const auto &[n, i] : czlonki) {
        const QString pelna = nazwa + QLatin1Char('/') + n;
        const std::unique_ptr<CzlonekArchiwum> czlonek = zip.czlonek(i, m_max);
        if (!czlonek->open(QIODevice::ReadOnly)) {
            blad(pelna, czlonek->blad());
            continue;
        }
        CzytnikEFaktury::Wynik odczyt = CzytnikEFaktury::Czytaj(*czlonek);
        // A member that failed to read is told by its own reason, not by the
        // XML reader's end of input.
        if (!czlonek->blad().isEmpty()) {
            odczyt = CzytnikEFaktury::Wynik();
            odczyt.blad = czlonek->blad();
        }
        wynik.pliki.push_back({pelna, std::move(odczyt)});
    }
}

} // namespace

PlikiEFaktur::Wynik PlikiEFaktur::Wczytaj(const QStringList &sciezki, qint64 maxRozmiar)
{
    Przebieg p(maxRozmiar);
    for (const QString &s : sciezki)
        p.sciezka(s);
    return std::move(p.wynik);
}

} // namespace einvoices
