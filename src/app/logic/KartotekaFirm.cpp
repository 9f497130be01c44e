#include "app/logic/KartotekaFirm.h"

#include "core/AppError.h"
#include "db/DbSession.h"

using namespace core;

namespace app {

KartotekaFirm::KartotekaFirm(db::DbSession &sesja)
    : trFirmy(sesja.Database(), db::TransactionOptions::writer()),
      trRach_Wal(sesja.Database(), db::TransactionOptions::writer()),
      Firmy(trFirmy, QStringLiteral("Firmy")),
      Rach_WAL(trRach_Wal, QStringLiteral("Rach_WAL")),
      m_sesja(sesja)
{
    // FIRMY in the order of its index FIRMY_NAZWA. The undo log is read only
    // where it is needed, not with every list of companies.
    Firmy.setSql({QStringLiteral("SELECT FIRMA_ID, NAZWA, DOST_COFNIJ"), QStringLiteral("FROM FIRMY"),
                  QStringLiteral("ORDER BY NAZWA")});
    Firmy.setKeyField(QStringLiteral("FIRMA_ID"));
    Firmy.setUpdateSql(QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (:FIRMA_ID, :NAZWA, :DOST_COFNIJ)"),
                       QStringLiteral("UPDATE FIRMY SET NAZWA = :NAZWA, DOST_COFNIJ = :DOST_COFNIJ WHERE FIRMA_ID = :OLD_FIRMA_ID"),
                       QStringLiteral("DELETE FROM FIRMY WHERE FIRMA_ID = :OLD_FIRMA_ID"),
                       QStringLiteral("SELECT FIRMA_ID, NAZWA, DOST_COFNIJ FROM FIRMY WHERE FIRMA_ID = :FIRMA_ID"));

    // RACH_WAL in the order of its index FK_RACH_WAL (by company).
    Rach_WAL.setSql({QStringLiteral("SELECT FIRMA_ID, KOD_WAL"), QStringLiteral("FROM RACH_WAL"),
                     QStringLiteral("ORDER BY FIRMA_ID, KOD_WAL")});
    Rach_WAL.setUpdateSql(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (:FIRMA_ID, :KOD_WAL)"),
                          QStringLiteral("UPDATE RACH_WAL SET KOD_WAL = :KOD_WAL WHERE FIRMA_ID = :OLD_FIRMA_ID "
                                         "AND KOD_WAL = :OLD_KOD_WAL"),
                          QStringLiteral("DELETE FROM RACH_WAL WHERE FIRMA_ID = :OLD_FIRMA_ID AND KOD_WAL = :OLD_KOD_WAL"));
}

bool KartotekaFirm::Otworz_Firmy()
{
    try {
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
    Firmy.locate(QStringLiteral("FIRMA_ID"), Firma_Id);
}

void KartotekaFirm::Otworz_Rach_WAL()
{
    trRach_Wal.restart();
    Rach_WAL.open();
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
