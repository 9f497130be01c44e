/*
 * Finds an earlier document that the one being saved repeats, matching on the trimmed, upper-cased
 * number and contractor, and words the warning and question about it. The Transaction overload
 * prepares the query for a single call. The Statement overload binds and runs a prepared statement
 * and closes it afterwards, so the same statement can be reused for the next document.
 */
#include "documents/PowtorzonyDokument.h"

#include "core/Daty.h"
#include "core/Operacja.h"
#include "db/Statement.h"
#include "documents/PolaDokumentu.h"

using namespace core;

namespace documents {

QString PowtorzonyDokument::sqlZnajdz()
{
    // Found through the index of numbers alone: the company's and kind's
    // index would add every document of the kind to each look-up ("+ 0" and
    // "|| ''" keep the optimiser off it).
    return QStringLiteral("select first 1 TRANS_ID, DATA_TRANS, NR_DOKUM, KONTRAHENT from TRANS\n"
                          "where upper(trim(NR_DOKUM)) = :Nr_Dokum\n"
                          "  and FIRMA_ID + 0 = :Firma_Id and KOD_OPER || '' = :Kod_Oper and TRANS_ID <> :Trans_Id\n"
                          "  and upper(trim(coalesce(KONTRAHENT, ''))) = :Kontrahent\n"
                          "order by DATA_TRANS, TRANS_ID");
}

std::optional<PowtorzonyDokument> PowtorzonyDokument::Znajdz(db::Transaction &t, const PolaDokumentu &p)
{
    db::Statement q(t, sqlZnajdz());
    return Znajdz(q, p);
}

std::optional<PowtorzonyDokument> PowtorzonyDokument::Znajdz(db::Statement &q, const PolaDokumentu &p)
{
    const QString nr = p.nrDokum.trimmed();
    // With an empty number or a bank kind nothing is found, and the query is not run at all.
    if (nr.isEmpty() || (p.operacja != toSprzedaz && p.operacja != toZakupy && p.operacja != toKredyt))
        return std::nullopt;
    q.setParameter(QStringLiteral("Firma_Id"), p.firmaId);
    q.setParameter(QStringLiteral("Kod_Oper"), KodOper[p.operacja]);
    // A correction passes its own id so it never finds itself, while a new document passes 0.
    q.setParameter(QStringLiteral("Trans_Id"), p.nowy ? 0 : p.transId);
    // The parameters are trimmed and upper-cased to match upper(trim(...)) in the query, so " fv 1
    // " finds "FV 1". A missing contractor is matched as an empty name through coalesce.
    q.setParameter(QStringLiteral("Nr_Dokum"), nr.toUpper());
    q.setParameter(QStringLiteral("Kontrahent"), p.kontrahent.trimmed().toUpper());
    q.execute();
    std::optional<PowtorzonyDokument> d;
    // Only the first row is read, which is the earliest by date and then by id.
    if (q.fetch())
        d = PowtorzonyDokument{q.value(0).asInt(), q.value(1).asDate(), q.value(2).asString().trimmed(),
                               q.value(3).asString().trimmed()};
    // Closing the statement lets a prepared one run again for the next document.
    q.close();
    return d;
}

QString PowtorzonyDokument::Tekst() const
{
    return QStringLiteral("Dokument ") + nrDokum + QStringLiteral(" od ") + kontrahent
        + QStringLiteral(" jest już w bazie z dnia ") + DataNaStr(dataDokumentu) + QLatin1Char('.');
}

QString PowtorzonyDokument::Pytanie(bool nowy) const
{
    // The "\r" puts the question on a line of its own.
    return Tekst() + (nowy ? QStringLiteral("\rDopisać mimo to?") : QStringLiteral("\rZapisać mimo to?"));
}

} // namespace documents
