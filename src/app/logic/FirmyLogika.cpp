/*
 * Turns the company dialog and list into database work. Zapisz checks the name, tax number and
 * ticked currency accounts; it reads the stored accounts in the shared read transaction to find
 * the ones to add or remove, then asks before removing. It writes everything in the object's own
 * writer transaction and reopens the company list on the result. Deleting from the list and
 * keeping the current company up to date go through KartotekaFirm's dataset and lookups.
 */
#include "app/logic/FirmyLogika.h"

#include "app/logic/KartotekaFirm.h"
#include "app/logic/NumerNip.h"
#include "app/logic/RachunkiFirmy.h"
#include "core/AppError.h"
#include "core/SqlLiterals.h"
#include "core/MessageSink.h"
#include "core/Teksty.h"
#include "core/Win1250.h"
#include "db/DbSession.h"
#include "db/TransactionScope.h"

using namespace core;
using namespace db;

namespace app {

// m_zapis is a writer transaction of its own, used only by zapiszFirme, so a save never shares the
// list's transaction.
FirmyLogika::FirmyLogika(db::DbSession &sesja, KartotekaFirm &kartoteka, core::MessageSink &komunikaty)
    : m_sesja(sesja), m_kartoteka(kartoteka), m_komunikaty(komunikaty),
      m_zapis(sesja.Database(), db::TransactionOptions::writer())
{
}

bool FirmyLogika::JestFirma(const QString &nazwa)
{
    return JestFirmaEdyc(nazwa, 0);
}

bool FirmyLogika::JestFirmaEdyc(const QString &nazwa, int firmaId)
{
    const QString szukana = lsTrimUP(nazwa);
    bool found = false;
    // found is set anew for each row, so the result depends on reading ending at the first match;
    // the callback asks for that by returning false once a match is seen.
    m_sesja.readRows({QStringLiteral("SELECT Firma_Id, Nazwa"), QStringLiteral("FROM Firmy")}, [&](const db::Statement &s) {
        // With firmaId 0 every row counts; otherwise the edited company's own row is skipped, so
        // keeping its name, or changing only its case or blanks, is not a duplicate.
        found = (firmaId == 0 || s.value(0).asInt() != firmaId) && lsTrimUP(s.value(1).asString()) == szukana;
        return !found;
    });
    return found;
}

QList<bool> FirmyLogika::WalutyFirmy(int firmaId)
{
    // The accounts as they are committed now, at every opening of the dialog.
    db::TransactionScope scope(m_sesja.trRead);
    const QStringList kody = RachunkiFirmy::Kody(m_sesja.trRead, firmaId);
    scope.commit();
    // Index i is true when the currency KodWaluty[i] has a stored account; the list always has
    // LiczbaWalut entries.
    QList<bool> waluty(LiczbaWalut, false);
    for (int i = 0; i < LiczbaWalut; ++i)
        waluty[i] = kody.contains(KodWaluty[i]);
    return waluty;
}

FirmyLogika::Wynik FirmyLogika::Zapisz(int firmaId, const QString &nazwaPola, const QString &nipPola,
                                      const QList<bool> &waluty)
{
    Wynik w;
    const bool edycja = firmaId != 0;
    const QString nazwa = nazwaPola.trimmed();
    if (nazwa.isEmpty()) {
        w.ostrzezenie = QStringLiteral("Nazwa firmy nie podana.");
        return w;
    }
    // NAZWA holds 80 characters: a longer name is refused, never cut.
    if (nazwa.size() > MaxNazwa) {
        w.ostrzezenie = QStringLiteral("Nazwa firmy może mieć najwyżej 80 znaków.");
        return w;
    }
    // A null character means every character of the name can be stored; otherwise the first one
    // that cannot be stored is quoted in the warning.
    const QChar obcy = Win1250::firstUnencodable(nazwa);
    if (!obcy.isNull()) {
        w.ostrzezenie = QStringLiteral("Nazwa firmy zawiera znak „%1”, którego program nie może zapisać w bazie danych.")
                            .arg(obcy);
        return w;
    }
    // The checks run in a fixed order and stop at the first failure, so only one warning is
    // reported, except for the account obstacles below.
    if ((!edycja && JestFirma(nazwa)) || (edycja && JestFirmaEdyc(nazwa, firmaId))) {
        w.ostrzezenie = QStringLiteral("Nazwa firmy nie może się powtarzać.");
        return w;
    }
    const NumerNip::Wynik nip = NumerNip::Sprawdz(nipPola);
    if (!nip.ostrzezenie.isEmpty()) {
        w.ostrzezenie = nip.ostrzezenie;
        return w;
    }
    if (!waluty.contains(true)) {
        w.ostrzezenie = QStringLiteral("Należy zaznaczyć przynajmniej jeden rachunek walutowy.");
        return w;
    }

    // The accounts to add and to remove, against what is stored now; an
    // account that still holds something is never removed.
    QStringList dodac, usunac, przeszkody;
    {
        db::TransactionScope odczyt(m_sesja.trRead);
        // A new company has no stored accounts, so every ticked currency is added and none is
        // removed.
        const QStringList stare = edycja ? RachunkiFirmy::Kody(m_sesja.trRead, firmaId) : QStringList();
        // Currencies past the end of waluty are neither added nor removed.
        for (int i = 0; i < LiczbaWalut && i < waluty.size(); ++i) {
            const QString &kod = KodWaluty[i];
            if (waluty[i] && !stare.contains(kod))
                dodac.append(kod);
            else if (!waluty[i] && stare.contains(kod))
                usunac.append(kod);
        }
        for (const QString &kod : std::as_const(usunac)) {
            // Obstacles are gathered for every account to be removed, so one warning lists them
            // all.
            const QString przeszkoda = RachunkiFirmy::Przeszkoda(kod, RachunkiFirmy::Sprawdz(m_sesja.trRead, firmaId, kod));
            if (!przeszkoda.isEmpty())
                przeszkody.append(przeszkoda);
        }
        odczyt.commit();
    }
    if (!przeszkody.isEmpty()) {
        w.ostrzezenie = przeszkody.join(QLatin1Char('\r'));
        return w;
    }
    // Declining returns a result with no warning and zmodyfikowano false, which the caller reads
    // as the user's choice.
    if (!usunac.isEmpty() && !m_komunikaty.ZgodaDefNO(RachunkiFirmy::PytanieOUsuniecie(usunac)))
        return w;

    // Only a new company takes a fresh id; nowaFirmaId below is 0 when editing.
    const int id = edycja ? firmaId : m_sesja.NextId();
    zapiszFirme(edycja, id, nazwa, nip.nip, dodac, usunac);
    w.zmodyfikowano = true;
    w.nowaFirmaId = edycja ? 0 : id;
    // The list shows the company as stored, positioned on it.
    m_kartoteka.Reopen_Firmy(id);
    return w;
}

void FirmyLogika::zapiszFirme(bool edycja, int firmaId, const QString &nazwa, const QString &nip,
                              const QStringList &dodac, const QStringList &usunac)
{
    // The company, its tax number and its accounts: all of it or nothing.
    const db::Value nipWartosc = nip.isEmpty() ? db::Value() : db::Value(nip);
    db::TransactionScope zapis(m_zapis);
    if (!edycja) {
        db::Statement s(m_zapis, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, NIP, DOST_COFNIJ)\n"
                                                "VALUES (:Firma_Id, :Nazwa, :Nip, 'N')"));
        s.setParameter(QStringLiteral("Firma_Id"), firmaId);
        s.setParameter(QStringLiteral("Nazwa"), nazwa);
        s.setParameter(QStringLiteral("Nip"), nipWartosc);
        s.execute();
    } else {
        db::Statement q(m_zapis, QStringLiteral("SELECT NAZWA, NIP FROM FIRMY WHERE FIRMA_ID = :Firma_Id"));
        q.setParameter(QStringLiteral("Firma_Id"), firmaId);
        q.execute();
        // The company may have been deleted by another user since the dialog opened.
        if (!q.fetch())
            throw AppError(QStringLiteral("Firmy nie ma już w wykazie."));
        // The row is written only when it changes: a company being posted
        // keeps its row locked, and its accounts may still be edited.
        const bool zmiana = q.value(0).asString().trimmed() != nazwa || q.value(1).asString().trimmed() != nip;
        // The query is closed before the update is run in the same transaction.
        q.close();
        if (zmiana) {
            db::Statement s(m_zapis, QStringLiteral("UPDATE FIRMY SET NAZWA = :Nazwa, NIP = :Nip WHERE FIRMA_ID = :Firma_Id"));
            s.setParameter(QStringLiteral("Nazwa"), nazwa);
            s.setParameter(QStringLiteral("Nip"), nipWartosc);
            s.setParameter(QStringLiteral("Firma_Id"), firmaId);
            s.execute();
        }
    }
    db::Statement usun(m_zapis, QStringLiteral("DELETE FROM RACH_WAL WHERE FIRMA_ID = :Firma_Id AND KOD_WAL = :Kod_Wal"));
    for (const QString &kod : usunac) {
        // Something entered meanwhile by another user keeps the account.
        const QString przeszkoda = RachunkiFirmy::Przeszkoda(kod, RachunkiFirmy::Sprawdz(m_zapis, firmaId, kod));
        if (!przeszkoda.isEmpty())
            throw AppError(przeszkoda);
        usun.setParameter(QStringLiteral("Firma_Id"), firmaId);
        usun.setParameter(QStringLiteral("Kod_Wal"), kod);
        usun.execute();
    }
    db::Statement dodaj(m_zapis, QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (:Firma_Id, :Kod_Wal)"));
    for (const QString &kod : dodac) {
        dodaj.setParameter(QStringLiteral("Firma_Id"), firmaId);
        dodaj.setParameter(QStringLiteral("Kod_Wal"), kod);
        dodaj.execute();
    }
    // Nothing is committed until both the removals and the additions have run.
    zapis.commit();
}

QString FirmyLogika::Nip(int firmaId)
{
    // The tax number is trimmed; a company without one gives an empty string.
    return m_sesja.readScalar({QStringLiteral("SELECT NIP FROM FIRMY"), QStringLiteral("WHERE FIRMA_ID=") + QString::number(firmaId)})
        .asString()
        .trimmed();
}

FirmyLogika::Przyciski FirmyLogika::UstawPrzyciski()
{
    Przyciski p;
    // With the list not open, all three buttons stay disabled.
    if (!m_kartoteka.Firmy.isActive())
        return p;
    p.dopisz = true;
    p.popraw = !m_kartoteka.Firmy.isEmpty();
    // Deleting depends on any company existing in the database, not on the list's current row.
    p.usun = m_kartoteka.jestFirma();
    return p;
}

bool FirmyLogika::UsunBiezacaZListy()
{
    Dataset &firmy = m_kartoteka.Firmy;
    const int row = firmy.currentRow();
    // No current row: nothing is deleted.
    if (row < 0)
        return false;
    try {
        // The company that becomes current: the next by name, or the previous
        // one when the last was deleted.
        const int sasiad = row + 1 < firmy.recordCount() ? row + 1 : row - 1;
        const int sasiadId = sasiad >= 0 ? firmy.value(sasiad, QStringLiteral("FIRMA_ID")).asInt() : 0;
        firmy.deleteRecord(row);
        // commitRetaining keeps trFirmy usable for the reopen that follows.
        m_kartoteka.trFirmy.commitRetaining();
        m_kartoteka.Reopen_Firmy(sasiadId);
        return true;
    } catch (const AppError &) {
        if (m_kartoteka.trFirmy.isActive())
            m_kartoteka.trFirmy.rollback();
        // After a failure the list is reopened and put back on the same row.
        m_kartoteka.Otworz_Firmy();
        firmy.setCurrentRow(row);
        return false;
    }
}

FirmyLogika::Firma FirmyLogika::Inicjuj(int zapamietanaFirmaId)
{
    // A remembered id that no longer exists gives an empty name.
    Firma f{zapamietanaFirmaId, m_kartoteka.NazwaFirmyWgId(zapamietanaFirmaId)};
    if (f.nazwa.isEmpty()) {
        f.id = 0;
        if (m_kartoteka.Otworz_Firmy() && !m_kartoteka.Firmy.isEmpty())
            f = pierwsza();
    }
    return f;
}

std::optional<FirmyLogika::Firma> FirmyLogika::AktualizujBiezaca(const Firma &biezaca)
{
    const QString nazwa = m_kartoteka.NazwaFirmyWgId(biezaca.id);
    if (!nazwa.isEmpty()) {
        // Same id and same name: nothing changed, so nothing is returned.
        if (nazwa == biezaca.nazwa)
            return std::nullopt;
        return Firma{biezaca.id, nazwa};
    }
    // The current company is gone: the result is the first company by name, or an empty Firma (id
    // 0) when none is left; unlike nullopt, this tells the caller to change.
    Firma f;
    if (m_kartoteka.jestFirma() && m_kartoteka.Otworz_Firmy() && !m_kartoteka.Firmy.isEmpty()) {
        f = pierwsza();
        // The list was opened only to read the first company and is closed again.
        m_kartoteka.Firmy.close();
    }
    return f;
}

FirmyLogika::Firma FirmyLogika::pierwsza() const
{
    // Row 0 is the first company by name, because the list is ordered by NAZWA.
    return {m_kartoteka.Firmy.value(0, QStringLiteral("FIRMA_ID")).asInt(),
            m_kartoteka.Firmy.value(0, QStringLiteral("NAZWA")).asString().trimmed()};
}

} // namespace app
