#include "app/logic/FirmyLogika.h"

#include "app/logic/KartotekaFirm.h"
#include "core/AppError.h"
#include "core/SqlLiterals.h"
#include "core/Teksty.h"
#include "core/Win1250.h"
#include "db/DbSession.h"

using namespace core;
using namespace db;

namespace app {

FirmyLogika::FirmyLogika(db::DbSession &sesja, KartotekaFirm &kartoteka) : m_sesja(sesja), m_kartoteka(kartoteka)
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
    m_sesja.readRows({QStringLiteral("SELECT Firma_Id, Nazwa"), QStringLiteral("FROM Firmy")}, [&](const db::Statement &s) {
        found = (firmaId == 0 || s.value(0).asInt() != firmaId) && lsTrimUP(s.value(1).asString()) == szukana;
        return !found;
    });
    return found;
}

QList<bool> FirmyLogika::WalutyFirmy(int firmaId)
{
    QList<bool> waluty(LiczbaWalut, false);
    for (int i = 0; i < LiczbaWalut; ++i)
        waluty[i] = wierszRachunku(firmaId, KodWaluty[i]) >= 0;
    return waluty;
}

int FirmyLogika::wierszRachunku(int firmaId, const QString &kod)
{
    const Dataset &r = m_kartoteka.Rach_WAL;
    for (int row = 0; row < r.recordCount(); ++row)
        if (r.value(row, QStringLiteral("FIRMA_ID")).asInt() == firmaId
            && r.value(row, QStringLiteral("KOD_WAL")).asString().trimmed() == kod)
            return row;
    return -1;
}

void FirmyLogika::dodajRachunek(int firmaId, const QString &kod)
{
    if (wierszRachunku(firmaId, kod) < 0)
        m_kartoteka.Rach_WAL.appendRecord({{QStringLiteral("FIRMA_ID"), firmaId}, {QStringLiteral("KOD_WAL"), kod}});
}

void FirmyLogika::usunRachunek(int firmaId, const QString &kod)
{
    const int row = wierszRachunku(firmaId, kod);
    if (row >= 0)
        m_kartoteka.Rach_WAL.deleteRecord(row);
}

FirmyLogika::Wynik FirmyLogika::Zapisz(int firmaId, const QString &nazwaPola, const QList<bool> &waluty)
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
    const QChar obcy = Win1250::firstUnencodable(nazwa);
    if (!obcy.isNull()) {
        w.ostrzezenie = QStringLiteral("Nazwa firmy zawiera znak „%1”, którego program nie może zapisać w bazie danych.")
                            .arg(obcy);
        return w;
    }
    if ((!edycja && JestFirma(nazwa)) || (edycja && JestFirmaEdyc(nazwa, firmaId))) {
        w.ostrzezenie = QStringLiteral("Nazwa firmy nie może się powtarzać.");
        return w;
    }
    if (!waluty.contains(true)) {
        w.ostrzezenie = QStringLiteral("Należy zaznaczyć przynajmniej jeden rachunek walutowy.");
        return w;
    }

    m_kartoteka.Otworz_Rach_WAL();
    if (!m_kartoteka.Firmy.isActive())
        m_kartoteka.Otworz_Firmy();
    Dataset &firmy = m_kartoteka.Firmy;
    if (!edycja) {
        w.nowaFirmaId = m_sesja.NextId();
        firmy.appendRecord({{QStringLiteral("FIRMA_ID"), w.nowaFirmaId},
                            {QStringLiteral("NAZWA"), nazwa},
                            {QStringLiteral("DOST_COFNIJ"), QStringLiteral("N")}});
        m_kartoteka.Reopen_Firmy(w.nowaFirmaId);
        w.zmodyfikowano = true;
        for (int i = 0; i < LiczbaWalut && i < waluty.size(); ++i)
            if (waluty[i])
                dodajRachunek(w.nowaFirmaId, KodWaluty[i]);
    } else {
        if (!firmy.locate(QStringLiteral("FIRMA_ID"), firmaId))
            throw AppError(QStringLiteral("Firmy nie ma już w wykazie."));
        if (firmy.field(QStringLiteral("NAZWA")).asString().trimmed() != nazwa) {
            firmy.modifyRecord(firmy.currentRow(), {{QStringLiteral("NAZWA"), nazwa}});
            m_kartoteka.trFirmy.commitRetaining();
        }
        w.zmodyfikowano = true;
        for (int i = 0; i < LiczbaWalut && i < waluty.size(); ++i) {
            if (waluty[i])
                dodajRachunek(firmaId, KodWaluty[i]);
            else
                usunRachunek(firmaId, KodWaluty[i]);
        }
    }
    // The accounts are committed at once: nothing waits for the next save.
    m_kartoteka.trRach_Wal.commitRetaining();
    return w;
}

QString FirmyLogika::Nip(int firmaId)
{
    return m_sesja.readScalar({QStringLiteral("SELECT NIP FROM FIRMY"), QStringLiteral("WHERE FIRMA_ID=") + QString::number(firmaId)})
        .asString()
        .trimmed();
}

void FirmyLogika::ZapiszNip(int firmaId, const QString &nip)
{
    m_sesja.ExecuteSQL(QStringLiteral("UPDATE FIRMY SET NIP=%1 WHERE FIRMA_ID=%2")
                           .arg(nip.isEmpty() ? QStringLiteral("NULL") : sqlStr(nip))
                           .arg(firmaId));
}

FirmyLogika::Przyciski FirmyLogika::UstawPrzyciski()
{
    Przyciski p;
    if (!m_kartoteka.Firmy.isActive())
        return p;
    p.dopisz = true;
    p.popraw = !m_kartoteka.Firmy.isEmpty();
    p.usun = m_kartoteka.jestFirma();
    return p;
}

bool FirmyLogika::UsunBiezacaZListy()
{
    Dataset &firmy = m_kartoteka.Firmy;
    const int row = firmy.currentRow();
    if (row < 0)
        return false;
    try {
        // The company that becomes current: the next by name, or the previous
        // one when the last was deleted.
        const int sasiad = row + 1 < firmy.recordCount() ? row + 1 : row - 1;
        const int sasiadId = sasiad >= 0 ? firmy.value(sasiad, QStringLiteral("FIRMA_ID")).asInt() : 0;
        firmy.deleteRecord(row);
        m_kartoteka.trFirmy.commitRetaining();
        m_kartoteka.Reopen_Firmy(sasiadId);
        return true;
    } catch (const AppError &) {
        if (m_kartoteka.trFirmy.isActive())
            m_kartoteka.trFirmy.rollback();
        m_kartoteka.Otworz_Firmy();
        firmy.setCurrentRow(row);
        return false;
    }
}

FirmyLogika::Firma FirmyLogika::Inicjuj(int zapamietanaFirmaId)
{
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
        if (nazwa == biezaca.nazwa)
            return std::nullopt;
        return Firma{biezaca.id, nazwa};
    }
    Firma f;
    if (m_kartoteka.jestFirma() && m_kartoteka.Otworz_Firmy() && !m_kartoteka.Firmy.isEmpty()) {
        f = pierwsza();
        m_kartoteka.Firmy.close();
    }
    return f;
}

FirmyLogika::Firma FirmyLogika::pierwsza() const
{
    return {m_kartoteka.Firmy.value(0, QStringLiteral("FIRMA_ID")).asInt(),
            m_kartoteka.Firmy.value(0, QStringLiteral("NAZWA")).asString().trimmed()};
}

} // namespace app
