/*
 * Imports central-bank rate tables into KURSY and records imported files in WCZYTANE, all through
 * the caller's transaction. DopiszKursy parses a table, counts the rates not yet stored so it can
 * reserve their ids from m_pula in one step, and then hands each rate to Dopisz. m_dzien and
 * m_kodyDnia cache the stored currency codes of one day, and wczytajDzien reloads them whenever
 * the date changes, so inserts skip codes already present. Duplicate-key errors from the server
 * are treated as meaning the rate or file is already stored.
 */
#include "rates/ImportKursow.h"

#include "core/Daty.h"
#include "core/SqlLiterals.h"
#include "db/DbError.h"
#include "db/DbSession.h"
#include "db/Transaction.h"
#include "rates/TabelaKursow.h"

#include <ibase.h>

using namespace core;
using namespace db;

namespace rates {

namespace {

// Either of the two duplicate-key codes counts, so a concurrent insert of the same row is not
// reported as a failure.
bool isDuplicate(const db::Error &e)
{
    return e.hasCode(isc_unique_key_violation) || e.hasCode(isc_no_dup);
}

} // namespace

ImportKursow::ImportKursow(db::DbSession &sesja, db::Transaction &transakcja)
    : m_transakcja(transakcja), m_pula(sesja, BlokIdentyfikatorow),
      m_kursyDnia(transakcja, QStringLiteral("select *\nfrom KURSY\nwhere DATA=:Data")),
      m_dopisz(transakcja, QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, KURS, PRZEL)\n"
                                          "VALUES (:Kurs_Id, :Data, :Kod_Wal, :Kurs, :Przel)")),
      m_wczytane(transakcja, QStringLiteral("INSERT INTO Wczytane (Data_Publ, Plik_XML)\nVALUES (:Data_Publ, :Plik_Xml);"))
{
}

void ImportKursow::wczytajDzien(Date data)
{
    // The cached codes are replaced wholesale, so after this call m_kodyDnia holds only the codes
    // of the given day.
    m_dzien = data;
    m_kodyDnia.clear();
    m_kursyDnia.setParameter(QStringLiteral("Data"), data);
    m_kursyDnia.execute();
    while (m_kursyDnia.fetch())
        m_kodyDnia.insert(m_kursyDnia.value(QStringLiteral("KOD_WAL")).asString());
}

QString ImportKursow::DopiszKursy(const QByteArray &xml, const QString &plik)
{
    const TabelaKursow tabela = TabelaKursow::Wczytaj(xml, plik);
    // Every document reads its day's stored rates afresh (others may have
    // imported meanwhile), once per publication date it names.
    m_dzien = Date();
    // The ids of new rates come from the generator in blocks that serve
    // several tables: one generator step, not one per rate or per table.
    QSet<QString> nowe;
    for (const TabelaKursow::Pozycja &p : tabela.pozycje) {
        if (p.data != m_dzien)
            wczytajDzien(p.data);
        if (!m_kodyDnia.contains(p.kod))
            nowe.insert(p.data.toQDate().toString(Qt::ISODate) + p.kod);
    }
    m_pula.rezerwuj(static_cast<int>(nowe.size()));
    for (const TabelaKursow::Pozycja &p : tabela.pozycje)
        Dopisz(p.data, p.kod, p.kurs, p.przelicznik);
    return tabela.numer + QStringLiteral(" z ") + DataNaStr(tabela.data);
}

void ImportKursow::Dopisz(Date data, const QString &kod, Currency kurs, int przelicznik)
{
    if (data != m_dzien)
        wczytajDzien(data);
    if (m_kodyDnia.contains(kod))
        return;
    m_dopisz.setParameter(QStringLiteral("Kurs_Id"), m_pula.nastepny());
    m_dopisz.setParameter(QStringLiteral("Data"), data);
    m_dopisz.setParameter(QStringLiteral("Kod_Wal"), kod);
    m_dopisz.setParameter(QStringLiteral("Kurs"), kurs);
    m_dopisz.setParameter(QStringLiteral("Przel"), przelicznik);
    // The code is marked before the insert runs, so a repeat of it later in the same table is
    // skipped.
    m_kodyDnia.insert(kod);
    try {
        m_dopisz.execute();
    } catch (const db::Error &e) {
        // Another user stored the rate since the day's rates were read.
        if (isDuplicate(e))
            return;
        throw;
    }
    // This is reached only after a successful insert; skipped rows and duplicates leave BylDopis
    // unchanged.
    BylDopis = true;
}

bool ImportKursow::WczytanoPlik(const QString &plik)
{
    db::Statement s(m_transakcja,
                    QStringLiteral("SELECT COUNT(*) AS Licznik\nFROM Wczytane\nWHERE Plik_XML=") + sqlStr(plik),
                    db::Statement::Parameters::None);
    s.execute();
    const bool wczytano = s.fetch() && s.value(0).asInt64() > 0;
    s.close();
    return wczytano;
}

void ImportKursow::AktualWczytane(const QString &plik, Date dataPubl)
{
    if (WczytanoPlik(plik))
        return;
    m_wczytane.setParameter(QStringLiteral("Data_Publ"), dataPubl);
    m_wczytane.setParameter(QStringLiteral("Plik_Xml"), plik);
    try {
        m_wczytane.execute();
    } catch (const db::Error &e) {
        if (isDuplicate(e))
            return;
        throw;
    }
}

} // namespace rates
