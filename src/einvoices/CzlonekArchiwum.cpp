/*
 * Serves one archive member as a sequential QIODevice. open refuses encrypted members and opens
 * libzip's stream. readData pulls decompressed bytes and counts them against m_maxRozmiar. close,
 * also called by the destructor, releases the stream. Any failure is stored in m_blad and
 * errorString and sets m_koniec. After that, readData returns -1 while m_blad is set, and 0 after
 * a clean end.
 */
#include "einvoices/CzlonekArchiwum.h"

#include "einvoices/ArchiwumZip.h"

#include <zip.h>

namespace einvoices {

CzlonekArchiwum::CzlonekArchiwum(zip *archiwum, qint64 indeks, qint64 maxRozmiar)
    : m_archiwum(archiwum), m_indeks(indeks), m_maxRozmiar(maxRozmiar)
{
}

CzlonekArchiwum::~CzlonekArchiwum()
{
    close();
}

bool CzlonekArchiwum::open(OpenMode tryb)
{
    // Only read-only opening is accepted; writeData refuses every write anyway.
    if (tryb != ReadOnly)
        return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An encrypted member is refused before zip_fopen_index. It gets the same message as a missing
    // password, so the user reads that the member is encrypted.
    if (zip_stat_index(m_archiwum, static_cast<zip_uint64_t>(m_indeks), 0, &stat) == 0
        && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        m_blad = ArchiwumZip::OpisBledu(ZIP_ER_NOPASSWD);
        setErrorString(m_blad);
        return false;
    }
    m_plik = zip_fopen_index(m_archiwum, static_cast<zip_uint64_t>(m_indeks), 0);
    if (!m_plik) {
        m_blad = ArchiwumZip::OpisBledu(zip_error_code_zip(zip_get_error(m_archiwum)));
        setErrorString(m_blad);
        return false;
    }
    // A freshly opened member starts its count from zero, under the full limit.
    m_odczytane = 0;
    m_koniec = false;
    return QIODevice::open(tryb);
}

void CzlonekArchiwum::close()
{
    if (m_plik) {
        zip_fclose(m_plik);
        m_plik = nullptr;
    }
    // The isOpen check keeps QIODevice::close from running on a device whose open failed, for
    // instance when the destructor runs.
    if (isOpen())
        QIODevice::close();
}

qint64 CzlonekArchiwum::bytesAvailable() const
{
    // More may come until the member's end: a reader keeps asking.
    return QIODevice::bytesAvailable() + (m_plik && !m_koniec ? 1 : 0);
}

qint64 CzlonekArchiwum::readData(char *dane, qint64 max)
{
    if (!m_plik || m_koniec)
        return m_blad.isEmpty() ? 0 : -1;
    // Qt asks for nothing at times: that is no end of the member.
    if (max <= 0)
        return 0;
    // One byte past the limit tells a member that is too large.
    const qint64 ile = std::min(max, m_maxRozmiar + 1 - m_odczytane);
    // For example, with a limit of 1000, 990 bytes read and max 4096, ile is 11. If the member
    // still has that much, m_odczytane reaches 1001 and the read fails below.
    const zip_int64_t n = zip_fread(m_plik, dane, static_cast<zip_uint64_t>(ile));
    if (n < 0) {
        m_blad = ArchiwumZip::OpisBledu(zip_error_code_zip(zip_file_get_error(m_plik)));
        m_koniec = true;
        setErrorString(m_blad);
        return -1;
    }
    m_odczytane += n;
    if (m_odczytane > m_maxRozmiar) {
        m_blad = QStringLiteral("plik jest większy niż %1 – to nie jest e-faktura.").arg(ArchiwumZip::Rozmiar(m_maxRozmiar));
        m_koniec = true;
        setErrorString(m_blad);
        return -1;
    }
    // A zero read marks the member's end; later calls then return 0, since m_blad stays empty.
    if (n == 0)
        m_koniec = true;
    return n;
}

} // namespace einvoices
