/*
 * Holds the company list as a dataset on its own writer transaction and answers single-value
 * lookups through the session. Opening restarts the transaction before reading, and reopening then
 * positions the list on a company. Each lookup turns a read error into an empty or false answer
 * instead of letting it escape.
 */
#include "app/logic/KartotekaFirm.h"

#include "core/AppError.h"
#include "db/DbSession.h"

using namespace core;

namespace app {

// trFirmy is initialised before Firmy, which is built on it; this matches their declaration order.
KartotekaFirm::KartotekaFirm(db::DbSession &sesja)
    : trFirmy(sesja.Database(), db::TransactionOptions::writer()),
      Firmy(trFirmy, QStringLiteral("Firmy")),
      m_sesja(sesja)
{
    // FIRMY in the order of its index FIRMY_NAZWA. The undo log is read only
    // where it is needed, not with every list of companies.
    Firmy.setSql({QStringLiteral("SELECT FIRMA_ID, NAZWA, DOST_COFNIJ"), QStringLiteral("FROM FIRMY"),
                  QStringLiteral("ORDER BY NAZWA")});
    // FIRMA_ID is the key used to locate a company and, as OLD_FIRMA_ID, to update or delete its
    // row.
    Firmy.setKeyField(QStringLiteral("FIRMA_ID"));
    // Edits through the list touch only FIRMA_ID, NAZWA and DOST_COFNIJ; NIP is written only by
    // FirmyLogika.
    Firmy.setUpdateSql(QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (:FIRMA_ID, :NAZWA, :DOST_COFNIJ)"),
                       QStringLiteral("UPDATE FIRMY SET NAZWA = :NAZWA, DOST_COFNIJ = :DOST_COFNIJ WHERE FIRMA_ID = :OLD_FIRMA_ID"),
                       QStringLiteral("DELETE FROM FIRMY WHERE FIRMA_ID = :OLD_FIRMA_ID"),
                       QStringLiteral("SELECT FIRMA_ID, NAZWA, DOST_COFNIJ FROM FIRMY WHERE FIRMA_ID = :FIRMA_ID"));
}

bool KartotekaFirm::Otworz_Firmy()
{
    try {
        // Restarting first lets the list see what other transactions have committed since it was
        // last opened.
        trFirmy.restart();
        Firmy.open();
        return true;
    } catch (const AppError &) {
        return false;
    }
}

void KartotekaFirm::Reopen_Firmy(int Firma_Id)
{
    Otworz_Firmy();
    // The locate runs even when opening failed.
    Firmy.locate(QStringLiteral("FIRMA_ID"), Firma_Id);
}

QString KartotekaFirm::NazwaFirmyWgId(int FirmaId)
{
    try {
        return m_sesja
            .readScalar({QStringLiteral("SELECT Nazwa"), QStringLiteral("FROM Firmy"),
                         QStringLiteral("WHERE Firma_Id=") + QString::number(FirmaId)})
            .asString()
            .trimmed();
    } catch (const AppError &) {
        return QString();
    }
}

bool KartotekaFirm::jestFirma()
{
    try {
        // ROWS 1 reads at most one row; a null value means the table is empty.
        return !m_sesja.readScalar({QStringLiteral("SELECT Firma_Id"), QStringLiteral("FROM Firmy"), QStringLiteral("ROWS 1")})
                    .isNull();
    } catch (const AppError &) {
        return false;
    }
}

bool KartotekaFirm::MoznaCofnacKsiegowanie(int Firma_Id)
{
    try {
        return m_sesja
                   .readScalar({QStringLiteral("SELECT Dost_Cofnij As Wynik"), QStringLiteral("FROM Firmy"),
                                QStringLiteral("WHERE Firma_Id=") + QString::number(Firma_Id)})
                   .asString()
               == QLatin1String("T");
    } catch (const AppError &) {
        return false;
    }
}

} // namespace app
