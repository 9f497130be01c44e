/*
 * Keeps the users list as a dataset over OPERATOR, read in its own transaction. Each save or
 * deletion is written through a second writer transaction that is committed on its own. After a
 * write, otworzNa restarts the list's transaction, reopens the dataset and moves to the affected
 * row, so the list shows the committed change. Name uniqueness is checked in the session's read
 * transaction, and the administrator's row is guarded against deletion and renaming.
 */
#include "app/logic/Uzytkownicy.h"

#include "core/AppError.h"
#include "core/SHA1Tools.h"
#include "core/Teksty.h"
#include "db/DbSession.h"
#include "db/TransactionScope.h"

using namespace core;
using namespace db;

namespace app {

Uzytkownicy::Uzytkownicy(db::DbSession &sesja)
    : m_sesja(sesja), m_transakcja(sesja.Database(), db::TransactionOptions::writer()),
      m_tabela(m_transakcja, QStringLiteral("Operator")), m_zapis(sesja.Database(), db::TransactionOptions::writer())
{
    // The dataset's own insert, update, delete and refresh statements are set here; Zapisz and
    // Usun write with statements of their own through m_zapis.
    m_tabela.setSql({QStringLiteral("SELECT OPER_ID, NAZWA, HASLO"), QStringLiteral("FROM OPERATOR"),
                     QStringLiteral("ORDER BY OPER_ID")});
    m_tabela.setKeyField(QStringLiteral("OPER_ID"));
    m_tabela.setTitle(QStringLiteral("NAZWA"), QStringLiteral("Użytkownik"));
    m_tabela.setUpdateSql(
        QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (:OPER_ID, :NAZWA, :HASLO)"),
        QStringLiteral("UPDATE OPERATOR SET NAZWA = :NAZWA, HASLO = :HASLO WHERE OPER_ID = :OLD_OPER_ID"),
        QStringLiteral("DELETE FROM OPERATOR WHERE OPER_ID = :OLD_OPER_ID"),
        QStringLiteral("SELECT OPER_ID, NAZWA, HASLO FROM OPERATOR WHERE OPER_ID = :OPER_ID"));
}

bool Uzytkownicy::OtworzOperator()
{
    try {
        m_transakcja.restart();
        m_tabela.open();
        return true;
    } catch (const AppError &) {
        return false;
    }
}

void Uzytkownicy::Zamknij()
{
    if (m_transakcja.isActive())
        m_transakcja.commit();
}

Uzytkownicy::Przyciski Uzytkownicy::UpdateBtns(int wybranyWiersz)
{
    Przyciski p;
    // A closed list enables no button.
    if (!m_tabela.isActive())
        return p;
    p.dopisz = true;
    const bool wybrany = !m_tabela.isEmpty() && wybranyWiersz >= 0;
    // Correcting is offered only on the administrator's row, judged by the name the list holds.
    p.popraw = wybrany && IsAdmin(m_tabela.value(wybranyWiersz, QStringLiteral("NAZWA")).asString());
    // LiczbaOper reads the committed count and yields 0 on an error, which also disables deletion.
    p.usun = wybrany && LiczbaOper() > 1;
    return p;
}

int Uzytkownicy::LiczbaOper()
{
    try {
        return m_sesja.readScalar({QStringLiteral("SELECT COUNT(*) AS Licznik"), QStringLiteral("FROM Operator")}).asInt();
    } catch (const AppError &) {
        return 0;
    }
}

QString Uzytkownicy::PrzeszkodaUsuniecia(int wiersz)
{
    return przeszkodaUsuniecia(m_tabela.value(wiersz, QStringLiteral("NAZWA")).asString());
}

QString Uzytkownicy::przeszkodaUsuniecia(const QString &nazwa)
{
    if (IsAdmin(nazwa))
        return QStringLiteral("Nie można usunąć administratora %1: tylko on zarządza użytkownikami programu.")
            .arg(nazwa.trimmed());
    return QString();
}

void Uzytkownicy::Usun(int wiersz)
{
    const int operId = m_tabela.value(wiersz, QStringLiteral("OPER_ID")).asInt();
    // The row that becomes current: the next one, or the previous one when
    // the last was deleted.
    const int sasiad = wiersz + 1 < m_tabela.recordCount() ? wiersz + 1 : wiersz - 1;
    // With no neighbour, as when the only row is deleted, sasiad is -1 and the list is later
    // located on id 0; with three rows, deleting row 2 makes row 1 current.
    const int sasiadId = sasiad >= 0 ? m_tabela.value(sasiad, QStringLiteral("OPER_ID")).asInt() : 0;
    {
        db::TransactionScope zapis(m_zapis);
        // The name as stored now decides, not the list's copy of it.
        db::Statement q(m_zapis, QStringLiteral("SELECT NAZWA FROM OPERATOR WHERE OPER_ID = :Oper_Id"));
        q.setParameter(QStringLiteral("Oper_Id"), operId);
        q.execute();
        // When the row is no longer stored, the name the list holds decides, and the delete below
        // then removes no row.
        const QString nazwa = q.fetch() ? q.value(0).asString() : m_tabela.value(wiersz, QStringLiteral("NAZWA")).asString();
        q.close();
        const QString przeszkoda = przeszkodaUsuniecia(nazwa);
        // The throw comes before the delete, so nothing is removed and the list is not reopened.
        if (!przeszkoda.isEmpty())
            throw AppError(przeszkoda);
        db::Statement usun(m_zapis, QStringLiteral("DELETE FROM OPERATOR WHERE OPER_ID = :Oper_Id"));
        usun.setParameter(QStringLiteral("Oper_Id"), operId);
        usun.execute();
        zapis.commit();
    }
    // Reopened only after the write scope has ended, so the list is read after the commit.
    otworzNa(sasiadId);
}

void Uzytkownicy::otworzNa(int operId)
{
    m_transakcja.restart();
    m_tabela.open();
    m_tabela.locate(QStringLiteral("OPER_ID"), operId);
}

bool Uzytkownicy::NowyOperatorOK(const QString &Oper)
{
    // With 0 as the id, the name is compared against every row whose id is not 0.
    return EditOperatorOK(Oper, 0);
}

bool Uzytkownicy::EditOperatorOK(const QString &Oper, int OperId)
{
    db::TransactionScope scope(m_sesja.trRead);
    db::Statement q(m_sesja.trRead, QStringLiteral("SELECT COUNT(*) As Licznik\nFROM Operator\n"
                                                   "WHERE UPPER(TRIM(Nazwa))=UPPER(TRIM(CAST(:Nazwa AS VARCHAR(200)))) "
                                                   "AND Oper_Id<>:Oper_Id"));
    q.setParameter(QStringLiteral("Nazwa"), Oper);
    q.setParameter(QStringLiteral("Oper_Id"), OperId);
    q.execute();
    // When no count row is fetched, the result is false and the name is treated as taken.
    const bool wolna = q.fetch() && q.value(0).asInt64() == 0;
    q.close();
    scope.commit();
    return wolna;
}

QString Uzytkownicy::Zapisz(int wiersz, const QString &nazwa, const QString &haslo, const QString &hasloPowtorne)
{
    const bool nowy = wiersz < 0;
    const QString name = nazwa.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Nazwa użytkownika musi być podana.");
    if (nowy && !NowyOperatorOK(name))
        return QStringLiteral("Nazwa użytkownika nie może się powtarzać.");
    // A new user is checked against every name, and an edited one against all rows but its own, so
    // keeping its own name or changing only its letter case passes.
    const int aktOperId = nowy ? 0 : m_tabela.value(wiersz, QStringLiteral("OPER_ID")).asInt();
    if (!nowy && !EditOperatorOK(name, aktOperId))
        return QStringLiteral("Nazwa użytkownika nie może się powtarzać.");
    const QString pierwsze = haslo.trimmed();
    const QString drugie = hasloPowtorne.trimmed();
    // MinHaslo counts the characters of the trimmed password; blanks around it are dropped, as the
    // login drops them.
    if (pierwsze.size() < MinHaslo)
        return QStringLiteral("Hasło musi mieć przynajmniej 6 znaków.");
    if (pierwsze != drugie)
        return QStringLiteral("Hasło wprowadzone powtórnie różni się od wprowadzonego hasła.");
    // Renamed away from the administrator's name, nobody could manage users.
    if (!nowy && IsAdmin(m_tabela.value(wiersz, QStringLiteral("NAZWA")).asString()) && !IsAdmin(name))
        return QStringLiteral("Administrator musi zachować nazwę KIEROWNIKPLUS.");

    // Only a new user takes a fresh id from the session; an edit keeps the row's id.
    const int operId = nowy ? m_sesja.NextId() : aktOperId;
    {
        // The user and the digest of the password: one row, one transaction.
        db::TransactionScope zapis(m_zapis);
        db::Statement s(m_zapis, nowy ? QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (:Oper_Id, :Nazwa, :Haslo)")
                                      : QStringLiteral("UPDATE OPERATOR SET NAZWA = :Nazwa, HASLO = :Haslo WHERE OPER_ID = :Oper_Id"));
        s.setParameter(QStringLiteral("Oper_Id"), operId);
        s.setParameter(QStringLiteral("Nazwa"), name);
        // Only the SHA-1 digest of the trimmed password is stored, the form the login compares
        // against.
        s.setParameter(QStringLiteral("Haslo"), SHA1Digest(pierwsze));
        s.execute();
        // No updated row means the user's row is gone; the throw skips the commit and the
        // reopening of the list.
        if (!nowy && s.affectedRows() == 0)
            throw AppError(QStringLiteral("Użytkownika nie ma już w wykazie."));
        zapis.commit();
    }
    otworzNa(operId);
    return QString();
}

} // namespace app
