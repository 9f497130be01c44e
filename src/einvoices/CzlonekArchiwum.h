#pragma once

#include <QIODevice>
#include <QString>

struct zip;
struct zip_file;

namespace einvoices {

// One member of a ZIP archive as a sequential device: its bytes are
// decompressed as they are read. Reading more than the limit given, or a
// damaged member (libzip checks the CRC at its end), fails with blad().
class CzlonekArchiwum : public QIODevice
{
    Q_OBJECT

public:
    CzlonekArchiwum(zip *archiwum, qint64 indeks, qint64 maxRozmiar);
    ~CzlonekArchiwum() override;

    bool open(OpenMode tryb) override;
    void close() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    // Why the member could not be read to its end, empty when it could.
    QString blad() const { return m_blad; }

protected:
    qint64 readData(char *dane, qint64 max) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip *m_archiwum;
    qint64 m_indeks;
    qint64 m_maxRozmiar;
    zip_file *m_plik = nullptr;
    qint64 m_odczytane = 0;
    bool m_koniec = false;
    QString m_blad;
};

} // namespace einvoices
