/*
 * Sets up the account-report query once and reruns it for any company. The constructor fixes the
 * SQL, key column and display formats on a dataset bound to the object's own list-reading
 * transaction. Otworz restarts that transaction and then reopens the dataset with the new company
 * id.
 */
#include "reports/ListaKontaRap.h"

#include "db/DbSession.h"

namespace reports {

ListaKontaRap::ListaKontaRap(db::DbSession &sesja)
    : trKontoRap(sesja.Database(), db::TransactionOptions::listReader()),
      qKontoRap(trKontoRap, QStringLiteral("qKontoRap"))
{
    using F = db::Dataset::Format;
    qKontoRap.setSql({QStringLiteral("SELECT WPIS_ID, KOD_WAL, DATA_TRANS, KWOTA_WAL, DOST_WAL, KURS, DATA_KURS"),
                      QStringLiteral("FROM Konto"), QStringLiteral("WHERE Firma_Id=:Firma_Id"),
                      QStringLiteral("ORDER BY KOD_WAL, DATA_TRANS")});
    qKontoRap.setKeyField(QStringLiteral("WPIS_ID"));
    for (const char *k : {"KWOTA_WAL", "DOST_WAL"})
        qKontoRap.setDisplayFormat(QLatin1String(k), F::Money);
    qKontoRap.setDisplayFormat(QStringLiteral("KURS"), F::Rate);
    for (const char *k : {"DATA_TRANS", "DATA_KURS"})
        qKontoRap.setDisplayFormat(QLatin1String(k), F::Date);
}

void ListaKontaRap::Otworz(int firmaId)
{
    // The transaction is restarted before reopening, so the rows reflect what is committed at this
    // call and not the view taken at an earlier open.
    trKontoRap.restart();
    qKontoRap.close();
    qKontoRap.setParam(QStringLiteral("Firma_Id"), firmaId);
    qKontoRap.open();
}

} // namespace reports
