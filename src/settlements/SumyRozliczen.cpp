/*
 * Reads a document's settled sums and its own amounts, and writes the settled totals back to
 * TRANS. Each sum call binds its parameters to a prepared statement and goes through sumy. Like
 * WczytajWiersz, sumy opens and commits its own read transaction only when no shared transaction
 * was given; with one, the reads see that transaction's uncommitted settlements. The open amounts
 * combine kwotyDokumentu with Rozliczone. Writes either go through the session's ExecuteSQL or are
 * returned as static SQL texts, for callers that run them in their own transaction.
 */
#include "settlements/SumyRozliczen.h"

#include "core/AppError.h"
#include "db/DbSession.h"
#include "db/TransactionScope.h"

using namespace core;

namespace settlements {

namespace {

const TPara FailureMarker{Currency::fromUnits(-1), Currency::fromUnits(-1)};

} // namespace

SumyRozliczen::SumyRozliczen(db::DbSession &sesja) : SumyRozliczen(sesja, nullptr)
{
}

SumyRozliczen::SumyRozliczen(db::DbSession &sesja, db::Transaction &wspolna) : SumyRozliczen(sesja, &wspolna)
{
}

// The single-document query runs in trTransakcja and the sums in the session's trRead, unless a
// shared transaction replaces both. trTransakcja is declared before the statements, so it already
// exists when m_qTransakcja is bound to it.
SumyRozliczen::SumyRozliczen(db::DbSession &sesja, db::Transaction *wspolna)
    : trTransakcja(sesja.Database(), db::TransactionOptions::reader()),
      m_sesja(sesja),
      m_wspolna(wspolna),
      m_qTransakcja(wspolna ? *wspolna : trTransakcja,
                    QStringLiteral("Select Trans_Id, Firma_Id, Kontrahent, Kod_Oper, Kod_WAL, Data_Trans, Nr_Dokum, "
                                   "Netto_WAL, Vat_WAL, Data_Kurs, Kurs, Przel, Netto_PLN, Vat_PLN, Netto_Rozl, Vat_Rozl\n"
                                   "From Trans\nWhere Trans_Id=:Trans_Id ")),
      m_qSumaRozlicz(wspolna ? *wspolna : sesja.trRead, QStringLiteral("Select SUM(Netto_WAL) As Netto, SUM(Vat_Wal) As Vat\nFrom Rozlicz\n"
                                                  "Where Trans_Id=:Trans_Id")),
      m_qSumaCzesciowa(wspolna ? *wspolna : sesja.trRead, QStringLiteral("Select SUM(Netto_WAL) As Netto, SUM(Vat_Wal) As Vat\nFrom Rozlicz\n"
                                                    "Where (Trans_Id=:Trans_Id) and (Rozlicz_Id<>:Rozlicz_Id)"))
{
}

TPara SumyRozliczen::sumy(db::Statement &query)
{
    // Without a shared transaction the scope on trRead is committed only after the query is
    // closed; an exception on the way skips that commit.
    std::optional<db::TransactionScope> scope;
    if (!m_wspolna)
        scope.emplace(m_sesja.trRead);
    query.execute();
    TPara s;
    // If no row comes back, the sums stay at TPara's defaults.
    if (query.fetch()) {
        s.Netto = query.value(QStringLiteral("NETTO")).asCurrency();
        s.Vat = query.value(QStringLiteral("VAT")).asCurrency();
    }
    query.close();
    if (scope)
        scope->commit();
    return s;
}

TPara SumyRozliczen::Rozliczone(int TransId)
{
    m_qSumaRozlicz.setParameter(QStringLiteral("Trans_Id"), TransId);
    return sumy(m_qSumaRozlicz);
}

TPara SumyRozliczen::RozliczoneBez(int TransId, int RozliczId)
{
    m_qSumaCzesciowa.setParameter(QStringLiteral("Trans_Id"), TransId);
    m_qSumaCzesciowa.setParameter(QStringLiteral("Rozlicz_Id"), RozliczId);
    return sumy(m_qSumaCzesciowa);
}

TPara SumyRozliczen::RozliczonaSuma(int TransId)
{
    try {
        return Rozliczone(TransId);
    } catch (const AppError &) {
        return FailureMarker;
    }
}

TPara SumyRozliczen::SumaCzesciowa(int TransId, int RozliczId)
{
    try {
        return RozliczoneBez(TransId, RozliczId);
    } catch (const AppError &) {
        return FailureMarker;
    }
}

std::optional<TPara> SumyRozliczen::kwotyDokumentu(int TransId)
{
    const std::optional<TTransakcja::Wiersz> w = WczytajWiersz(TransId);
    if (!w)
        return std::nullopt;
    return TPara{w->nettoWAL, w->vatWAL};
}

TPara SumyRozliczen::SumaDoRozlicz(int TransId)
{
    return kwotyDokumentu(TransId).value_or(TPara());
}

Currency SumyRozliczen::MaxNettoRozlicz(int TransId)
{
    const std::optional<TPara> dokument = kwotyDokumentu(TransId);
    if (!dokument)
        return Currency();
    // Example: a document net of 100.00 with 120.00 settled gives -20.00, which is returned as 0.
    // A read error from Rozliczone propagates here rather than becoming the marker.
    const Currency otwarte = dokument->Netto - Rozliczone(TransId).Netto;
    return otwarte < Currency() ? Currency() : otwarte;
}

Currency SumyRozliczen::MaxVatRozlicz(int TransId)
{
    const std::optional<TPara> dokument = kwotyDokumentu(TransId);
    if (!dokument)
        return Currency();
    const Currency otwarte = dokument->Vat - Rozliczone(TransId).Vat;
    return otwarte < Currency() ? Currency() : otwarte;
}

void SumyRozliczen::AktualKwoteRozl(int TransId)
{
    m_sesja.ExecuteSQL(sqlAktualKwoteRozl(TransId));
}

QString SumyRozliczen::sqlAktualKwoteRozl()
{
    return QStringLiteral("UPDATE Trans SET Netto_Rozl=(SELECT COALESCE(SUM(Netto_WAL), 0) FROM Rozlicz WHERE "
                          "Trans_Id=:Trans_Id), Vat_Rozl=(SELECT COALESCE(SUM(Vat_WAL), 0) FROM Rozlicz WHERE "
                          "Trans_Id=:Trans_Id) WHERE Trans_Id=:Trans_Id");
}

QString SumyRozliczen::sqlAktualKwoteRozl(int TransId)
{
    // QString::replace changes all three occurrences of :Trans_Id; for document 42, each condition
    // becomes Trans_Id=42.
    return sqlAktualKwoteRozl().replace(QStringLiteral(":Trans_Id"), QString::number(TransId));
}

QString SumyRozliczen::sqlUsunRozlicz(int TransId)
{
    return QStringLiteral("DELETE FROM Rozlicz WHERE Trans_Id=") + QString::number(TransId);
}

void SumyRozliczen::UsunRozlicz(int TransId)
{
    m_sesja.ExecuteSQL(sqlUsunRozlicz(TransId));
}

std::optional<TTransakcja::Wiersz> SumyRozliczen::WczytajWiersz(int transId)
{
    std::optional<db::TransactionScope> scope;
    if (!m_wspolna)
        scope.emplace(trTransakcja);
    m_qTransakcja.setParameter(QStringLiteral("Trans_Id"), transId);
    m_qTransakcja.execute();
    std::optional<TTransakcja::Wiersz> w;
    // Only the first fetched row is read. No row leaves the result empty, which SumaDoRozlicz
    // turns into 0 and 0 and the Max functions turn into 0.
    if (m_qTransakcja.fetch()) {
        auto v = [this](const char *column) { return m_qTransakcja.value(QString::fromLatin1(column)); };
        w = TTransakcja::Wiersz{v("TRANS_ID").asInt(),         v("FIRMA_ID").asInt(),        v("KONTRAHENT").asString(),
                                v("KOD_OPER").asString(),      v("NR_DOKUM").asString(),     v("DATA_TRANS").asDate(),
                                v("NETTO_WAL").asCurrency(),   v("VAT_WAL").asCurrency(),    v("KOD_WAL").asString(),
                                v("KURS").asCurrency(),        v("NETTO_ROZL").asCurrency(), v("VAT_ROZL").asCurrency()};
    }
    m_qTransakcja.close();
    if (scope)
        scope->commit();
    return w;
}

} // namespace settlements
