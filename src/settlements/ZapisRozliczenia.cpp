/*
 * Writes settlements, deposits and repayments, and keeps TRANS.NETTO_ROZL and VAT_ROZL in step
 * with them. Invoice settlements are SQL texts from Rozliczenie, run by the session and followed
 * by the totals statement. Repayments go through the list's dataset inside the list's transaction,
 * via wTransakcjiListy. PrzeliczPoPoprawieDokumentu recalculates the rate-dependent columns of
 * unposted settlements within a transaction that the caller owns and ends.
 */
#include "settlements/ZapisRozliczenia.h"

#include "core/Operacja.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/Rozliczenie.h"
#include "settlements/SplataKredytu.h"
#include "settlements/SumyRozliczen.h"

#include <QStringList>

using namespace core;

namespace settlements {

namespace {

// Runs the change of the list's row and the document's totals in the list's
// transaction and commits both, keeping the transaction; an error takes both
// back and shows the list as it is stored.
void wTransakcjiListy(ListaRozliczen &lista, int transId, const std::function<void()> &zmiana)
{
    try {
        zmiana();
        // The totals are recomputed in the same transaction as the row change, so both commit or
        // roll back together.
        db::Statement(lista.trRozlicz, SumyRozliczen::sqlAktualKwoteRozl(transId), db::Statement::Parameters::None).execute();
        lista.trRozlicz.commitRetaining();
    } catch (...) {
        if (lista.trRozlicz.isActive()) {
            // Rolling back with retaining keeps the transaction open, and refresh reloads the rows
            // so the dataset no longer shows the change that was taken back.
            lista.trRozlicz.rollbackRetaining();
            lista.qRozlicz.refresh();
        }
        throw;
    }
}

} // namespace

QStringList ZapisRozliczenia::Instrukcje(const PolaRozliczenia &p, int newRozliczId, int newWplataTransId, bool zSumami)
{
    QStringList s;
    const bool wplata = Rozliczenie::ZapisujeWplate(p);
    if (p.nowy) {
        // The deposit is inserted first because the settlement row refers to its id; without a
        // deposit, that id is written as 0.
        if (wplata)
            s.append(Rozliczenie::sqlDopiszWplate(p, newWplataTransId));
        s.append(Rozliczenie::sqlDopiszRozlicz(p, newRozliczId, wplata ? newWplataTransId : 0));
    } else {
        if (wplata)
            s.append(Rozliczenie::sqlModyfWplate(p));
        s.append(Rozliczenie::sqlModyfRozlicz(p));
    }
    if (zSumami)
        s.append(SumyRozliczen::sqlAktualKwoteRozl(p.dokument.TransId()));
    return s;
}

int ZapisRozliczenia::Zapisz(db::DbSession &sesja, const PolaRozliczenia &p)
{
    int rozliczId = p.rozliczId;
    int wplataId = 0;
    if (p.nowy) {
        // The deposit's id is drawn before the settlement's, and only when a deposit is written. A
        // correction keeps its own rozliczId and draws no id.
        if (Rozliczenie::ZapisujeWplate(p))
            wplataId = sesja.NextId();
        rozliczId = sesja.NextId();
    }
    sesja.ExecuteSQLs(Instrukcje(p, rozliczId, wplataId));
    return rozliczId;
}

void ZapisRozliczenia::PrzeliczPoPoprawieDokumentu(db::Transaction &t, int transId)
{
    db::Statement q(t, QStringLiteral("select R.ROZLICZ_ID, R.ZAKS, R.NETTO_WAL, R.VAT_WAL, R.KURS, T.KOD_OPER, "
                                      "T.KURS as KURS_DOK\n"
                                      "from ROZLICZ R join TRANS T on T.TRANS_ID = R.TRANS_ID\n"
                                      "where R.TRANS_ID = :Trans_Id"));
    q.setParameter(QStringLiteral("Trans_Id"), transId);
    q.execute();
    // Posted rows set this too, so the totals are recomputed even when every settlement was
    // skipped.
    bool saRozliczenia = false;
    std::vector<db::Dataset::Record> zmiany;
    while (q.fetch()) {
        saRozliczenia = true;
        if (q.value(QStringLiteral("ZAKS")).asString().trimmed() == QLatin1String("T"))
            continue; // posted: stays as the posting run took it
        const TOperacja o = KodNaOper(q.value(QStringLiteral("KOD_OPER")).asString().trimmed());
        const RoznicaKursowa r(o, q.value(QStringLiteral("NETTO_WAL")).asCurrency(), q.value(QStringLiteral("VAT_WAL")).asCurrency(),
                               q.value(QStringLiteral("KURS_DOK")).asCurrency(), q.value(QStringLiteral("KURS")).asCurrency());
        // Repayments take the net-only columns with 0 in the unused sign; the others take the
        // columns where zero values are NULL.
        db::Dataset::Record z = o == toKredyt ? SplataKredytu::KolumnyRoznicy(r) : Rozliczenie::KolumnyRoznic(r);
        z.insert(QStringLiteral("ROZLICZ_ID"), q.value(QStringLiteral("ROZLICZ_ID")));
        zmiany.push_back(z);
    }
    q.close();
    // The updates run only after the select is closed. Example for a repayment: the keys
    // NETTO_MINUS, NETTO_PLN and NETTO_PLUS give "update ROZLICZ set NETTO_MINUS = :NETTO_MINUS,
    // NETTO_PLN = :NETTO_PLN, NETTO_PLUS = :NETTO_PLUS where ROZLICZ_ID = :ROZLICZ_ID".
    for (const db::Dataset::Record &z : zmiany) {
        QStringList kolumny;
        for (auto it = z.constBegin(); it != z.constEnd(); ++it)
            if (it.key() != QLatin1String("ROZLICZ_ID"))
                kolumny.append(it.key() + QStringLiteral(" = :") + it.key());
        kolumny.sort();
        db::Statement u(t, QStringLiteral("update ROZLICZ set %1 where ROZLICZ_ID = :ROZLICZ_ID").arg(kolumny.join(QStringLiteral(", "))));
        u.setParameters(z);
        u.execute();
    }
    // A document without settlements keeps its totals as they are.
    if (saRozliczenia)
        db::Statement(t, SumyRozliczen::sqlAktualKwoteRozl(transId), db::Statement::Parameters::None).execute();
}

void ZapisRozliczenia::Usun(db::DbSession &sesja, int rozliczId, int transId)
{
    // Both statements go in one ExecuteSQLs call, so the totals follow the deleted row.
    sesja.ExecuteSQLs(QStringLiteral("delete from ROZLICZ where ROZLICZ_ID = ") + QString::number(rozliczId),
                      SumyRozliczen::sqlAktualKwoteRozl(transId));
}

int ZapisRozliczenia::ZapiszSplate(db::DbSession &sesja, ListaRozliczen &lista, const PolaRozliczenia &p)
{
    db::Dataset &q = lista.qRozlicz;
    int id = p.rozliczId;
    wTransakcjiListy(lista, p.dokument.TransId(), [&] {
        if (p.nowy) {
            id = sesja.NextId();
            q.appendRecord(SplataKredytu::Wiersz(p, id));
        } else {
            // A correction must first find its row by ROZLICZ_ID, because modifyRecord works on
            // the current row.
            q.locate(QStringLiteral("ROZLICZ_ID"), p.rozliczId);
            q.modifyRecord(q.currentRow(), SplataKredytu::Zmiany(p));
        }
    });
    return id;
}

void ZapisRozliczenia::UsunSplate(ListaRozliczen &lista)
{
    db::Dataset &q = lista.qRozlicz;
    // TRANS_ID is read from the current row before that row is deleted, since the totals need it
    // afterwards.
    const int transId = q.field(QStringLiteral("TRANS_ID")).asInt();
    wTransakcjiListy(lista, transId, [&] { q.deleteRecord(q.currentRow()); });
}

QString ZapisRozliczenia::Zaksiegowana()
{
    return QStringLiteral("Pozycja jest zaksięgowana - nie można jej modyfikować.");
}

QString ZapisRozliczenia::PytanieUsun()
{
    return QStringLiteral("Usunąć zaznaczoną pozycję z wykazu?");
}

} // namespace settlements
