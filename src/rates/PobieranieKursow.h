#pragma once

#include "db/Transaction.h"
#include "rates/ImportKursow.h"
#include "rates/NbpClient.h"
#include "rates/NbpKonfig.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace core {
class MessageSink;
}
namespace db {
class DbSession;
}

namespace rates {


// One download of the average-rate tables the database lacks, for the current
// year or the archive of a year: the directory file, every new table from
// 2018 on, the rates and the file records. The window and the command-line
// import run it alike; it talks to the user through the message sink given.
class PobieranieKursow : public QObject
{
    Q_OBJECT

public:
    PobieranieKursow(db::DbSession &sesja, const NbpKonfig &konfig, core::MessageSink &komunikaty,
                     QObject *parent = nullptr);

    static constexpr int PierwszyRok = 2018;

    // A new session for the current year's directory (BylDopis reset).
    void Execute();
    // A new session for the directory of the given year.
    void Archiwum(int rok);

    // One run. True when it ended normally and showed its final message;
    // false when a file could not be fetched (its error box was shown). An
    // error reading or storing a table reaches the caller; whatever happens,
    // the run's transaction is ended (committed when some rate was added).
    bool WczytajKursy();

    bool BylDopis() const { return m_import.BylDopis; }
    bool MoznaZamknac() const { return m_moznaZamknac; }
    const QString &NazwaPlikuDir() const { return m_nazwaPlikuDir; }
    const QStringList &WczytaneTabele() const { return m_tabele; }
    void setTimeout(int ms) { m_timeout = ms; }

    static const QString KoniecDopisano;  // "Wczytywanie kursów zakończone!"
    static const QString KoniecBezZmian;  // "Operacja zakończona - nie znaleziono nowszych danych."
    static const QString Przerwano;       // a request to end the program stopped the run

signals:
    void trwa(bool running);
    void tabelaWczytana(const QString &line);
    void postep(int done, int total);
    void listaWyczyszczona();

private:
    struct Wpis
    {
        QString nazwa;
        QString blad; // a conversion error of the entry's name, met when its turn comes
    };

    bool LadujPlikDir();
    QList<Wpis> doPobrania();
    // Fetches, stores and records one table; false when it could not be
    // fetched (the error box was shown). Reading or storing errors propagate.
    bool wczytajTabele(const Wpis &wpis);

    db::DbSession &m_sesja;
    core::MessageSink &m_komunikaty;
    NbpKonfig m_konfig;
    db::Transaction m_transakcja;
    ImportKursow m_import;
    std::unique_ptr<NbpClient> m_klient;
    QString m_nazwaPlikuDir;
    QStringList m_liniePlikuDir;
    QStringList m_tabele;
    bool m_moznaZamknac = true;
    int m_timeout = 30000;
};

} // namespace rates
