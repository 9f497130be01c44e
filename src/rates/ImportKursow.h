#pragma once

#include "Currency.h"
#include "Date.h"
#include "Statement.h"

#include <QByteArray>
#include <QSet>
#include <QString>

class Tdm;
namespace db {
class Transaction;
}

// Stores the rates of the central bank's tables in KURSY and records the
// imported files in WCZYTANE, in the download's own transaction. Every stored
// rate and every file record is committed at once (keeping the transaction),
// so nothing already stored is lost whatever happens later in a run. A rate
// once stored is never changed: the first table that brings a currency for a
// day wins.
class ImportKursow
{
public:
    ImportKursow(Tdm &dm, db::Transaction &transakcja);

    // Reads the whole document, then stores its rates; returns the progress
    // line (table number, " z ", publication date). A document that cannot be
    // read raises AppError and stores nothing.
    QString DopiszKursy(const QByteArray &xml, const QString &plik);
    void Dopisz(Date data, const QString &kod, Currency kurs, int przelicznik);
    bool WczytanoPlik(const QString &plik);
    // Records the file (the directory entry) with the date of its name.
    void AktualWczytane(const QString &plik, Date dataPubl);

    // Some rate was added since the flag was last reset.
    bool BylDopis = false;

private:
    void wczytajDzien(Date data);
    int nowyId();

    Tdm &m_dm;
    db::Transaction &m_transakcja;
    Date m_dzien;
    QSet<QString> m_kodyDnia; // codes stored for m_dzien
    int m_pulaOd = 0;         // ids taken from the generator for the table, not used yet
    int m_pulaIle = 0;
    db::Statement m_kursyDnia;
    db::Statement m_dopisz;
    db::Statement m_wczytane;
};
