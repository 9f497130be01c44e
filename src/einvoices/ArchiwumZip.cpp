/*
 * Wraps a libzip handle opened read-only. A failed open leaves m_zip null, with a Polish reason in
 * m_blad and liczba giving 0. Members are handed out as CzlonekArchiwum devices holding the same
 * raw handle, so they must be closed before this object discards it. Rozmiar and OpisBledu are
 * static message helpers, also used by the member reader.
 */
#include "einvoices/ArchiwumZip.h"

#include "einvoices/CzlonekArchiwum.h"

#include <QFile>
#include <zip.h>

namespace einvoices {

ArchiwumZip::ArchiwumZip(const QString &sciezka)
{
    int kod = ZIP_ER_OK;
    // ZIP_CHECKCONS asks libzip to verify the archive's consistency at open, so a damaged archive
    // fails here. QFile::encodeName gives the path in the file system's 8-bit encoding.
    m_zip = zip_open(QFile::encodeName(sciezka).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod);
    if (!m_zip)
        m_blad = OpisBledu(kod);
}

ArchiwumZip::~ArchiwumZip()
{
    // zip_discard closes the archive without writing anything back, which suits a read-only
    // handle.
    if (m_zip)
        zip_discard(m_zip);
}

qint64 ArchiwumZip::liczba() const
{
    return m_zip ? zip_get_num_entries(m_zip, 0) : 0;
}

QString ArchiwumZip::nazwa(qint64 indeks) const
{
    // UTF-8 when the archive says so, else guessed (CP437 of old archivers).
    const char *n = zip_get_name(m_zip, static_cast<zip_uint64_t>(indeks), ZIP_FL_ENC_GUESS);
    return n ? QString::fromUtf8(n) : QString();
}

bool ArchiwumZip::folder(qint64 indeks) const
{
    // A folder is recognised only by the trailing '/' of its stored name.
    return nazwa(indeks).endsWith(QLatin1Char('/'));
}

std::unique_ptr<CzlonekArchiwum> ArchiwumZip::czlonek(qint64 indeks, qint64 maxRozmiar)
{
    // The member gets the raw handle and reads nothing until it is opened.
    return std::make_unique<CzlonekArchiwum>(m_zip, indeks, maxRozmiar);
}

QString ArchiwumZip::Rozmiar(qint64 bajty)
{
    constexpr qint64 Mega = 1024 * 1024;
    // Only whole megabytes print as MB: 10485760 gives "10 MB", but 1572864 gives "1536 kB".
    // Kilobytes round up, so 1 byte gives "1 kB" and 0 gives "0 kB".
    if (bajty >= Mega && bajty % Mega == 0)
        return QStringLiteral("%1 MB").arg(bajty / Mega);
    return QStringLiteral("%1 kB").arg((bajty + 1023) / 1024);
}

QString ArchiwumZip::OpisBledu(int kod)
{
    switch (kod) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("plik nie jest archiwum ZIP.");
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
        return QStringLiteral("archiwum ZIP jest uszkodzone (niespójne albo niekompletne).");
    case ZIP_ER_CRC:
        return QStringLiteral("plik w archiwum jest uszkodzony (niezgodna suma kontrolna CRC).");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return QStringLiteral("plik w archiwum jest uszkodzony (błędne dane skompresowane).");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("plik w archiwum jest skompresowany nieobsługiwaną metodą.");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("plik w archiwum jest zaszyfrowany.");
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("archiwa ZIP podzielone na części nie są obsługiwane.");
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
        return QStringLiteral("nie można otworzyć pliku.");
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return QStringLiteral("błąd odczytu pliku.");
    case ZIP_ER_MEMORY:
        return QStringLiteral("za mało pamięci.");
    // Codes without their own Polish text get libzip's description after a Polish prefix.
    // zip_error_fini releases whatever zip_error_strerror allocated, after the text has been
    // copied.
    default: {
        zip_error_t e;
        zip_error_init_with_code(&e, kod);
        const QString tekst = QStringLiteral("błąd archiwum ZIP: ") + QString::fromUtf8(zip_error_strerror(&e)) + QLatin1Char('.');
        zip_error_fini(&e);
        return tekst;
    }
    }
}

} // namespace einvoices
