#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "db/PulaIdentyfikatorow.h"
#include "db/Statement.h"

#include <QByteArray>
#include <QSet>
#include <QString>

namespace db {
class DbSession;
class Transaction;
}

namespace rates {

// Stores the rates of the central bank's tables in KURSY and records the
// imported files in WCZYTANE, in the transaction given, which the caller
// commits once a table and its record are stored. A rate once stored is never
// changed: the first table that brings a currency for a day wins.
class ImportKursow
{
public:
    ImportKursow(db::DbSession &sesja, db::Transaction &transakcja);

    // Reads the whole document, then stores its rates; returns the progress
    // line (table number, " z ", publication date). A document that cannot be
    // read raises AppError and stores nothing.
    QString DopiszKursy(const QByteArray &xml, const QString &plik);
    void Dopisz(core::Date data, const QString &kod, core::Currency kurs, int przelicznik);
    bool WczytanoPlik(const QString &plik);
    // Records the file (the directory entry) with the date of its name.
    void AktualWczytane(const QString &plik, core::Date dataPubl);

    // Ids taken from the generator at once for the new rates of the next
    // tables; those left unused at the end are gaps, as ids may have.
    static constexpr int BlokIdentyfikatorow = 512;

    // Some rate was added since the flag was last reset.
    bool BylDopis = false;

private:
    void wczytajDzien(core::Date data);

    db::Transaction &m_transakcja;
    core::Date m_dzien;
    QSet<QString> m_kodyDnia; // codes stored for m_dzien
    db::PulaIdentyfikatorow m_pula;
    db::Statement m_kursyDnia;
    db::Statement m_dopisz;
    db::Statement m_wczytane;
};

} // namespace rates
