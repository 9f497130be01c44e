/*
 * Fills a TestSession's database with a company's test data and reads it back as text. wpisz turns
 * each space-separated line into one insert into TRANS, ROZLICZ or KONTO, taking a fresh id from
 * the session for each line. It records the ids of documents, settlements and bank operations by
 * number in m_ids, so a later settlement line finds its document and tests can look ids up with
 * id. wieleSprzedazy writes a large batch of fully settled sales through prepared statements in
 * one transaction. wiersze, zrzut and dostCofnij read tables and the company row back through the
 * session.
 */
#include "support/FirmaTestowa.h"

#include "core/SqlLiterals.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QDate>
#include <QTest>

using namespace core;

FirmaTestowa::FirmaTestowa() : m_s(std::make_unique<TestSession>())
{
}

namespace {

// A "-" becomes SQL NULL and anything else a quoted literal: "2024-01-05" gives '2024-01-05'.
QString data(const QString &s)
{
    return s == QLatin1String("-") ? QStringLiteral("NULL") : QLatin1Char('\'') + s + QLatin1Char('\'');
}

} // namespace

void FirmaTestowa::wpisz(const QStringList &linie, int firmaId)
{
    // A company id of 0 means the session's own company.
    const QString firma = QString::number(firmaId ? firmaId : m_s->firmaId());
    for (const QString &linia : linie) {
        // Fields are split on single blanks, so only the trailing contractor name may contain
        // spaces; it is joined again below.
        const QStringList p = linia.split(QLatin1Char(' '));
        // "S:USD": the kind and its currency (EUR when not given).
        const QString k = p[0].section(QLatin1Char(':'), 0, 0);
        // "S:USD" gives kind "S" and currency USD, while a plain "S" gives EUR.
        const QString waluta = p[0].contains(QLatin1Char(':')) ? p[0].section(QLatin1Char(':'), 1) : QStringLiteral("EUR");
        // Every line, whatever its kind, takes one new id.
        const int id = m_s->sesja().NextId();
        const QString sid = QString::number(id);
        if (k == QLatin1String("S") || k == QLatin1String("Z") || k == QLatin1String("K")) {
            const QString kontrahent = p.size() > 7 ? p.mid(7).join(QLatin1Char(' ')) : QStringLiteral("Kontrahent");
            // Document fields: p[1] number, p[2] netto, p[3] VAT, p[4] date, p[5] rate, p[6] rate
            // date. The second arg call fills %10 and %11.
            m_s->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, "
                                     "NETTO_WAL, VAT_WAL, DATA_TRANS, KURS, DATA_KURS, PRZEL, ROZLICZONE, "
                                     "NIE_LICZ_ROZN, DATA_WPR) VALUES (%1, %2, %3, '%4', %5, '%11', %6, %7, '%8', %9, "
                                     "%10, 1, 'N', 'N', '2024-01-02')")
                          .arg(sid, firma, sqlStr(kontrahent), k, sqlStr(p[1]), p[2], p[3], p[4], p[5])
                          .arg(data(p[6]), waluta));
            // A repeated number overwrites the earlier entry, so later lines refer to the newest
            // one.
            m_ids.insert(p[1], id);
        } else if (k == QLatin1String("R")) {
            // A settlement of a document not written here points nowhere.
            const int transId = m_ids.value(p[1], 999999);
            // The settlement takes its operation code and currency from its document, not from the
            // line's kind prefix.
            QString kod = m_s->one(QStringLiteral("select KOD_OPER from TRANS where TRANS_ID=%1").arg(transId));
            QString walutaDok = m_s->one(QStringLiteral("select KOD_WAL from TRANS where TRANS_ID=%1").arg(transId));
            if (kod == QLatin1String("<none>")) {
                kod = QStringLiteral("S");
                walutaDok = QStringLiteral("EUR");
            }
            // Settlement fields: p[2] number, p[3] netto, p[4] VAT, p[5] date, p[6] rate, p[7]
            // rate date, and an optional p[8] for ZAKS, "N" when absent.
            m_s->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, KOD_OPER, "
                                     "KOD_WAL, NETTO_WAL, VAT_WAL, DATA_KURS, KURS, PRZEL, ZAKS, DATA_WPR) VALUES "
                                     "(%1, %2, %3, %4, '%5', '%6', '%12', %7, %8, %9, %10, 1, '%11', '2024-01-03')")
                          .arg(sid, firma, QString::number(transId), sqlStr(p[2]), p[5], kod, p[3], p[4], data(p[7]))
                          .arg(p[6], p.size() > 8 ? p[8] : QStringLiteral("N"), walutaDok));
            // Settlement numbers share m_ids with documents, so a settlement numbered like a
            // document replaces its entry.
            m_ids.insert(p[2], id);
        } else if (k == QLatin1String("L")) {
            // Lot fields: p[1] is both the date and the rate date, p[2] the rate, and p[3] both
            // the amount and the available amount. An optional p[4] currency overrides the
            // prefix's.
            m_s->exec(QStringLiteral("INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, DATA_KURS, KWOTA_WAL, "
                                     "PRZEL, KURS, DOST_WAL) VALUES (%1, %2, '%3', '%4', '%3', %5, 1, %6, %5)")
                          .arg(sid, firma, p[1], p.size() > 4 ? p[4] : waluta, p[3], p[2]));
        } else {
            // Any other kind is a bank operation, stored with the kind as KOD_OPER and no VAT. Its
            // fields are p[1] number, p[2] netto, p[3] date, p[4] rate, p[5] rate date and an
            // optional p[6] NIE_LICZ_ROZN flag, "N" when absent.
            m_s->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, "
                                     "NETTO_WAL, DATA_TRANS, KURS, DATA_KURS, PRZEL, ROZLICZONE, NIE_LICZ_ROZN, "
                                     "DATA_WPR) VALUES (%1, %2, 'Bank', '%3', %4, '%10', %5, '%6', %7, %8, 1, 'N', "
                                     "'%9', '2024-01-04')")
                          .arg(sid, firma, k, sqlStr(p[1]), p[2], p[3], p[4], data(p[5]),
                               p.size() > 6 ? p[6] : QStringLiteral("N"))
                          .arg(waluta));
            m_ids.insert(p[1], id);
        }
    }
}

void FirmaTestowa::wieleSprzedazy(int dokumenty, int firmaId)
{
    const int firma = firmaId ? firmaId : m_s->firmaId();
    // Reserves three ids per document, one for TRANS and two for ROZLICZ, used from the returned
    // value upward.
    int id = m_s->sesja().NextIds(dokumenty * 3);
    // A connection and writer transaction of its own, so nothing of the batch is visible until the
    // commit.
    auto polaczenie = m_s->database().connect();
    db::Transaction t(*polaczenie, db::TransactionOptions::writer());
    t.start();
    db::Statement trans(t, QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, "
                                          "NETTO_WAL, VAT_WAL, DATA_TRANS, DATA_KURS, KURS, PRZEL) VALUES (:Id, :Firma, "
                                          "'Kontrahent', 'S', :Nr, 'EUR', 1000, 230, :Data, :Data, 4.2, 1)"));
    db::Statement rozlicz(t, QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, "
                                            "KOD_OPER, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_KURS, KURS, PRZEL, ZAKS) VALUES "
                                            "(:Id, :Firma, :Trans, :Nr, :Data, 'S', 'EUR', 500, 115, :Data, :Kurs, 1, 'N')"));
    const Date poczatek = Date::fromYmd(2024, 1, 2);
    for (int i = 0; i < dokumenty; ++i) {
        const int transId = id++;
        trans.setParameter(QStringLiteral("Id"), transId);
        trans.setParameter(QStringLiteral("Firma"), firma);
        trans.setParameter(QStringLiteral("Nr"), QStringLiteral("FV/%1").arg(i));
        // Dates cycle through 300 days from 2024-01-02, so document 300 is dated like document 0.
        trans.setParameter(QStringLiteral("Data"), poczatek + i % 300);
        trans.execute();
        for (int k = 0; k < 2; ++k) {
            rozlicz.setParameter(QStringLiteral("Id"), id++);
            rozlicz.setParameter(QStringLiteral("Firma"), firma);
            rozlicz.setParameter(QStringLiteral("Trans"), transId);
            rozlicz.setParameter(QStringLiteral("Nr"), QStringLiteral("WB/%1/%2").arg(i).arg(k));
            // The two settlements fall 10 and 11 days after their document. Their 500 + 500 and
            // 115 + 115 settle its 1000/230 in full.
            rozlicz.setParameter(QStringLiteral("Data"), poczatek + i % 300 + 10 + k);
            // The raw rate varies per row: for i = 1 and k = 1 it is 41000 + 8 = 41008.
            rozlicz.setParameter(QStringLiteral("Kurs"), Currency::fromRaw(41000 + (i * 7 + k) % 3000));
            rozlicz.execute();
        }
    }
    // A single commit at the end.
    t.commit();
}

QStringList FirmaTestowa::wiersze(const QString &sql) const
{
    return m_s->rows(sql);
}

QStringList FirmaTestowa::zrzut() const
{
    QStringList wynik;
    // Tables in a fixed order, rows ordered by their first column, so two snapshots compare line
    // by line.
    for (const char *tabela : {"TRANS", "ROZLICZ", "RR", "SP", "KONTO"})
        for (const QString &w : wiersze(QStringLiteral("select * from %1 order by 1").arg(QLatin1String(tabela))))
            wynik.append(QLatin1String(tabela) + QStringLiteral(": ") + w);
    return wynik;
}

QString FirmaTestowa::dostCofnij(int firmaId) const
{
    // A company id of 0 means the session's own company.
    return m_s->one(QStringLiteral("select DOST_COFNIJ from FIRMY where FIRMA_ID=%1").arg(firmaId ? firmaId : m_s->firmaId()));
}
