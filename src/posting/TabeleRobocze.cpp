/*
 * Fills and reads the run's work tables through the transaction given at construction. Items go
 * into TMP_TRANS by one prepared INSERT that every Dopisz reuses, and lots go into TMP_KONTO by
 * another that DopiszPartie reuses. Wiersze reads the items back in the order of the pass.
 * ZerujTmpTrans and ZerujTmpKonto empty the tables with plain DELETEs, and the caller decides when
 * to clear them relative to the inserts. Columns that do not fit an item's kind are written as
 * NULL, not as the zero values held in the struct.
 */
#include "posting/TabeleRobocze.h"

#include "db/Transaction.h"

using namespace core;

namespace posting {

namespace {

// Runs one parameterless statement in the transaction. The Statement exists only for this call.
void wykonaj(db::Transaction &t, const QString &sql)
{
    db::Statement s(t, sql, db::Statement::Parameters::None);
    s.execute();
}

} // namespace

// Both INSERTs are built once here and run again with new parameters by Dopisz and DopiszPartie.
// Because m_t is a reference, the object must not outlive the transaction it was given. PRZEL is
// written as the literal 1 in both tables.
TabeleRobocze::TabeleRobocze(db::Transaction &t)
    : m_t(t),
      // A copied date that is empty arrives as the zero date, 1899-12-30.
      m_dopiszWiersz(t, QStringLiteral(
                            "INSERT INTO TMP_TRANS (TRANS_ID, ROZLICZ_ID, ORD, KONTRAHENT, KOD_OPER, KOD_WAL,\n"
                            "  NR_DOKUM_FAKT, NR_DOKUM_ROZL, NETTO_WAL, VAT_WAL, DATA_TRANS_A, DATA_KURS_A, KURS_A,\n"
                            "  DATA_TRANS_B, DATA_KURS_B, KURS_B, PRZEL, DATA_WPR, NIE_LICZ_ROZN,\n"
                            "  NETTO_PLN_A, NETTO_PLN_B, VAT_PLN_A, VAT_PLN_B, NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS)\n"
                            "VALUES (:TRANS_ID, :ROZLICZ_ID, :ORD, :KONTRAHENT, :KOD_OPER, :KOD_WAL,\n"
                            "  :NR_DOKUM_FAKT, :NR_DOKUM_ROZL, :NETTO_WAL, :VAT_WAL, :DATA_TRANS_A, :DATA_KURS_A, :KURS_A,\n"
                            "  :DATA_TRANS_B, :DATA_KURS_B, :KURS_B, 1, COALESCE(:DATA_WPR, DATE '1899-12-30'),\n"
                            "  :NIE_LICZ_ROZN, :NETTO_PLN_A, :NETTO_PLN_B, :VAT_PLN_A, :VAT_PLN_B,\n"
                            "  :NETTO_PLUS, :NETTO_MINUS, :VAT_PLUS, :VAT_MINUS)")),
      m_dopiszPartie(t, QStringLiteral("INSERT INTO TMP_KONTO (WPIS_ID, KOD_WAL, DATA_TRANS, DATA_KURS, KWOTA_WAL, PRZEL,\n"
                                       "  KURS, DOST_WAL, KONTO_WPIS_ID)\n"
                                       "VALUES (:WPIS_ID, :KOD_WAL, :DATA_TRANS, :DATA_KURS, :KWOTA_WAL, 1,\n"
                                       "  :KURS, :DOST_WAL, :KONTO_WPIS_ID)"))
{
}

void TabeleRobocze::ZerujTmpTrans()
{
    wykonaj(m_t, QStringLiteral("Delete From TMP_TRANS"));
}

void TabeleRobocze::ZerujTmpKonto()
{
    wykonaj(m_t, QStringLiteral("Delete From TMP_KONTO"));
}

void TabeleRobocze::Dopisz(const WierszRoboczy &w)
{
    // Every parameter of the INSERT is set on each call, so no value from the previous item
    // carries over into the next row.
    db::Statement &s = m_dopiszWiersz;
    s.setParameter(QStringLiteral("TRANS_ID"), w.transId);
    s.setParameter(QStringLiteral("ROZLICZ_ID"), w.rozliczId);
    s.setParameter(QStringLiteral("ORD"), w.ord);
    s.setParameter(QStringLiteral("KONTRAHENT"), w.kontrahent);
    s.setParameter(QStringLiteral("KOD_OPER"), w.kodOper);
    s.setParameter(QStringLiteral("KOD_WAL"), w.kodWal);
    s.setParameter(QStringLiteral("NR_DOKUM_FAKT"), w.nrDokumFakt);
    // A bank operation (ROZLICZ_ID 0) gets NULL for the payment's document number, VAT_WAL and
    // KURS_B. A settlement gets NULL for NIE_LICZ_ROZN instead.
    s.setParameter(QStringLiteral("NR_DOKUM_ROZL"), w.zRozliczenia() ? db::Value(w.nrDokumRozl) : db::Value());
    s.setParameter(QStringLiteral("NETTO_WAL"), w.netto);
    // A bank operation and a loan repayment have no VAT.
    const bool zVat = w.zRozliczenia() && w.operacja != toKredyt;
    s.setParameter(QStringLiteral("VAT_WAL"), zVat ? db::Value(w.vat) : db::Value());
    s.setParameter(QStringLiteral("DATA_TRANS_A"), w.dataA);
    s.setParameter(QStringLiteral("DATA_KURS_A"), w.dataKursuA);
    s.setParameter(QStringLiteral("KURS_A"), w.kursA);
    s.setParameter(QStringLiteral("DATA_TRANS_B"), w.dataB);
    s.setParameter(QStringLiteral("DATA_KURS_B"), w.dataKursuB);
    s.setParameter(QStringLiteral("KURS_B"), w.zRozliczenia() ? db::Value(w.kursB) : db::Value());
    s.setParameter(QStringLiteral("DATA_WPR"), w.dataWpr);
    s.setParameter(QStringLiteral("NIE_LICZ_ROZN"), w.zRozliczenia() ? db::Value() : db::Value(w.nieLiczRozn));
    // The differences belong to sales and purchases only.
    const bool zRoznica = w.operacja == toSprzedaz || w.operacja == toZakupy;
    // For anything other than a sale or a purchase, all eight PLN and plus/minus columns become
    // NULL whatever the struct holds. For example, a loan repayment row keeps NETTO_WAL and KURS_B
    // but has NULL in all eight.
    const auto kwota = [zRoznica](Currency v) { return zRoznica ? db::Value(v) : db::Value(); };
    s.setParameter(QStringLiteral("NETTO_PLN_A"), kwota(w.nettoPlnA));
    s.setParameter(QStringLiteral("NETTO_PLN_B"), kwota(w.nettoPlnB));
    s.setParameter(QStringLiteral("VAT_PLN_A"), kwota(w.vatPlnA));
    s.setParameter(QStringLiteral("VAT_PLN_B"), kwota(w.vatPlnB));
    s.setParameter(QStringLiteral("NETTO_PLUS"), kwota(w.nettoPlus));
    s.setParameter(QStringLiteral("NETTO_MINUS"), kwota(w.nettoMinus));
    s.setParameter(QStringLiteral("VAT_PLUS"), kwota(w.vatPlus));
    s.setParameter(QStringLiteral("VAT_MINUS"), kwota(w.vatMinus));
    s.execute();
}

std::vector<WierszRoboczy> TabeleRobocze::Wiersze()
{
    // Sorts on the same keys as WierszRoboczy::Przed. COALESCE takes the payment day when
    // DATA_TRANS_B is not NULL and the operation's day otherwise, then ORD, TRANS_ID and
    // ROZLICZ_ID.
    db::Statement s(m_t, QStringLiteral("select * from TMP_TRANS\n"
                                        "order by COALESCE(DATA_TRANS_B, DATA_TRANS_A), ORD, TRANS_ID, ROZLICZ_ID"),
                    db::Statement::Parameters::None);
    s.execute();
    // Columns are looked up by name, so the column order that select * returns does not matter.
    const auto at = [&s](const char *nazwa) { return s.value(QLatin1String(nazwa)); };
    std::vector<WierszRoboczy> wiersze;
    while (s.fetch()) {
        WierszRoboczy w;
        w.transId = at("TRANS_ID").asInt();
        w.rozliczId = at("ROZLICZ_ID").asInt();
        w.ord = at("ORD").asString();
        w.kontrahent = at("KONTRAHENT").asString();
        w.kodOper = at("KOD_OPER").asString();
        // operacja is not stored in TMP_TRANS; it is derived again from the stored code.
        w.operacja = KodNaOper(w.kodOper);
        w.kodWal = at("KOD_WAL").asString();
        w.nrDokumFakt = at("NR_DOKUM_FAKT").asString();
        w.nrDokumRozl = at("NR_DOKUM_ROZL").asString();
        w.netto = at("NETTO_WAL").asCurrency();
        w.vat = at("VAT_WAL").asCurrency();
        w.dataA = at("DATA_TRANS_A").asDate();
        w.dataKursuA = at("DATA_KURS_A").asDate();
        w.kursA = at("KURS_A").asCurrency();
        w.dataB = at("DATA_TRANS_B").asDate();
        w.dataKursuB = at("DATA_KURS_B").asDate();
        w.kursB = at("KURS_B").asCurrency();
        w.dataWpr = at("DATA_WPR").asDate();
        w.nieLiczRozn = at("NIE_LICZ_ROZN").asString();
        w.nettoPlnA = at("NETTO_PLN_A").asCurrency();
        w.nettoPlnB = at("NETTO_PLN_B").asCurrency();
        w.vatPlnA = at("VAT_PLN_A").asCurrency();
        w.vatPlnB = at("VAT_PLN_B").asCurrency();
        w.nettoPlus = at("NETTO_PLUS").asCurrency();
        w.nettoMinus = at("NETTO_MINUS").asCurrency();
        w.vatPlus = at("VAT_PLUS").asCurrency();
        w.vatMinus = at("VAT_MINUS").asCurrency();
        wiersze.push_back(std::move(w));
    }
    return wiersze;
}

void TabeleRobocze::DopiszPartie(const PartiaKonta &p)
{
    db::Statement &s = m_dopiszPartie;
    // The lot's id, currency, dates, rate, available amount and source KONTO id are set on every
    // call; PRZEL is fixed at 1 in the statement.
    s.setParameter(QStringLiteral("WPIS_ID"), p.wpisId);
    s.setParameter(QStringLiteral("KOD_WAL"), p.kodWal);
    s.setParameter(QStringLiteral("DATA_TRANS"), p.dataTrans);
    s.setParameter(QStringLiteral("DATA_KURS"), p.dataKursu);
    // The deposited amount is known only for lots born in the run.
    s.setParameter(QStringLiteral("KWOTA_WAL"), p.kontoWpisId == 0 ? db::Value(p.kwota) : db::Value());
    s.setParameter(QStringLiteral("KURS"), p.kurs);
    s.setParameter(QStringLiteral("DOST_WAL"), p.dost);
    s.setParameter(QStringLiteral("KONTO_WPIS_ID"), p.kontoWpisId);
    s.execute();
}

} // namespace posting
