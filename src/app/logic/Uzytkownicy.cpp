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
      m_tabela(m_transakcja, QStringLiteral("Operator"))
{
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
    if (!m_tabela.isActive())
        return p;
    p.dopisz = true;
    const bool admin = !m_tabela.isEmpty() && IsAdmin(m_tabela.value(wybranyWiersz, QStringLiteral("NAZWA")).asString());
    p.popraw = admin;
    p.usun = admin && LiczbaOper() > 1;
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

void Uzytkownicy::Usun(int wiersz)
{
    m_tabela.deleteRecord(wiersz);
    m_transakcja.commitRetaining();
}

bool Uzytkownicy::NowyOperatorOK(const QString &Oper)
{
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
    const int aktOperId = nowy ? 0 : m_tabela.value(wiersz, QStringLiteral("OPER_ID")).asInt();
    if (!nowy && !EditOperatorOK(name, aktOperId))
        return QStringLiteral("Nazwa użytkownika nie może się powtarzać.");
    const QString pierwsze = haslo.trimmed();
    const QString drugie = hasloPowtorne.trimmed();
    if (pierwsze.size() < MinHaslo)
        return QStringLiteral("Hasło musi mieć przynajmniej 6 znaków.");
    if (pierwsze != drugie)
        return QStringLiteral("Hasło wprowadzone powtórnie różni się od wprowadzonego hasła.");

    const QString digest = SHA1Digest(pierwsze);
    if (nowy) {
        m_tabela.appendRecord({{QStringLiteral("OPER_ID"), m_sesja.NextId()},
                               {QStringLiteral("NAZWA"), name},
                               {QStringLiteral("HASLO"), digest}});
    } else {
        m_tabela.modifyRecord(wiersz, {{QStringLiteral("NAZWA"), name}, {QStringLiteral("HASLO"), digest}});
    }
    m_transakcja.commitRetaining();
    return QString();
}

} // namespace app
