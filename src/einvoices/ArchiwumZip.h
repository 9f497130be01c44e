#pragma once

#include <QString>
#include <memory>

struct zip;

namespace einvoices {

class CzlonekArchiwum;

// A ZIP archive opened for reading (libzip): its members by index, each
// opened on its own and read as a stream, so an archive of any size needs
// only the memory of one member's buffer at a time.
class ArchiwumZip
{
public:
    // Opens the archive; a file that is no ZIP archive, or a damaged one,
    // leaves it closed with the reason in blad().
    explicit ArchiwumZip(const QString &sciezka);
    ~ArchiwumZip();
    ArchiwumZip(const ArchiwumZip &) = delete;
    ArchiwumZip &operator=(const ArchiwumZip &) = delete;

    bool otwarte() const { return m_zip != nullptr; }
    QString blad() const { return m_blad; }

    qint64 liczba() const;
    // The member's name within the archive, folders separated by '/'.
    QString nazwa(qint64 indeks) const;
    bool folder(qint64 indeks) const;
    // The member to read, at most `maxRozmiar` bytes of it (a longer one
    // fails with a message when read past that).
    std::unique_ptr<CzlonekArchiwum> czlonek(qint64 indeks, qint64 maxRozmiar);

    // The Polish message of a libzip error code.
    static QString OpisBledu(int kod);
    // A size in bytes as a user reads it: "10 MB", "512 kB".
    static QString Rozmiar(qint64 bajty);

private:
    zip *m_zip = nullptr;
    QString m_blad;
};

} // namespace einvoices
