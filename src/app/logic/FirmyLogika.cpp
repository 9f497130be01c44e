#include "FirmyLogika.h"

#include "AppError.h"
#include "TGlobal.h"
#include "Tdm.h"
#include "Teksty.h"
#include "Win1250.h"

FirmyLogika::FirmyLogika(Tdm &dm) : m_dm(dm)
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
    m_dm.readRows({QStringLiteral("SELECT Firma_Id, Nazwa"), QStringLiteral("FROM Firmy")}, [&](const db::Statement &s) {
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
    const Dataset &r = m_dm.Rach_WAL;
    for (int row = 0; row < r.recordCount(); ++row)
        if (r.value(row, QStringLiteral("FIRMA_ID")).asInt() == firmaId
            && r.value(row, QStringLiteral("KOD_WAL")).asString().trimmed() == kod)
            return row;
    return -1;
}

void FirmyLogika::dodajRachunek(int firmaId, const QString &kod)
{
    if (wierszRachunku(firmaId, kod) < 0)
        m_dm.Rach_WAL.appendRecord({{QStringLiteral("FIRMA_ID"), firmaId}, {QStringLiteral("KOD_WAL"), kod}});
}

void FirmyLogika::usunRachunek(int firmaId, const QString &kod)
{
    const int row = wierszRachunku(firmaId, kod);
    if (row >= 0)
        m_dm.Rach_WAL.deleteRecord(row);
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

    m_dm.Otworz_Rach_WAL();
    Dataset &firmy = m_dm.Firmy;
    if (!edycja) {
        w.nowaFirmaId = m_dm.NextId();
        firmy.appendRecord({{QStringLiteral("FIRMA_ID"), w.nowaFirmaId},
                            {QStringLiteral("NAZWA"), nazwa},
                            {QStringLiteral("DOST_COFNIJ"), QStringLiteral("N")}});
        m_dm.Reopen_Firmy(w.nowaFirmaId);
        w.zmodyfikowano = true;
        for (int i = 0; i < LiczbaWalut && i < waluty.size(); ++i)
            if (waluty[i])
                dodajRachunek(w.nowaFirmaId, KodWaluty[i]);
    } else {
        if (!firmy.locate(QStringLiteral("FIRMA_ID"), firmaId))
            throw AppError(QStringLiteral("Firmy nie ma już w wykazie."));
        if (firmy.field(QStringLiteral("NAZWA")).asString().trimmed() != nazwa) {
            firmy.modifyRecord(firmy.currentRow(), {{QStringLiteral("NAZWA"), nazwa}});
            m_dm.trFirmy.commitRetaining();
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
    m_dm.trRach_Wal.commitRetaining();
    return w;
}

FirmyLogika::Przyciski FirmyLogika::UstawPrzyciski()
{
    Przyciski p;
    if (!m_dm.Firmy.isActive())
        return p;
    p.dopisz = true;
    p.popraw = !m_dm.Firmy.isEmpty();
    p.usun = m_dm.jestFirma();
    return p;
}

bool FirmyLogika::UsunBiezacaZListy()
{
    Dataset &firmy = m_dm.Firmy;
    const int row = firmy.currentRow();
    if (row < 0)
        return false;
    try {
        // The company that becomes current: the next by name, or the previous
        // one when the last was deleted.
        const int sasiad = row + 1 < firmy.recordCount() ? row + 1 : row - 1;
        const int sasiadId = sasiad >= 0 ? firmy.value(sasiad, QStringLiteral("FIRMA_ID")).asInt() : 0;
        firmy.deleteRecord(row);
        m_dm.trFirmy.commitRetaining();
        m_dm.Reopen_Firmy(sasiadId);
        return true;
    } catch (const AppError &) {
        if (m_dm.trFirmy.isActive())
            m_dm.trFirmy.rollback();
        m_dm.Otworz_Firmy();
        firmy.setCurrentRow(row);
        return false;
    }
}

void FirmyLogika::Inicjuj(int zapamietanaFirmaId)
{
    int id = zapamietanaFirmaId;
    QString nazwa = m_dm.NazwaFirmyWgId(id);
    if (nazwa.isEmpty()) {
        id = 0;
        if (m_dm.Otworz_Firmy() && !m_dm.Firmy.isEmpty()) {
            id = m_dm.Firmy.value(0, QStringLiteral("FIRMA_ID")).asInt();
            nazwa = m_dm.Firmy.value(0, QStringLiteral("NAZWA")).asString().trimmed();
        }
    }
    Global.UstawFirma(id, nazwa);
    m_dm.AktFirma.Append(nazwa);
}

bool FirmyLogika::AktualizujBiezaca()
{
    const QString nazwa = m_dm.NazwaFirmyWgId(Global.aktFirmaId());
    if (!nazwa.isEmpty()) {
        if (nazwa == Global.aktFirmaNzw())
            return false;
        UstawBiezaca(Global.aktFirmaId(), nazwa);
        return true;
    }
    if (m_dm.jestFirma() && m_dm.Otworz_Firmy() && !m_dm.Firmy.isEmpty()) {
        UstawBiezaca(m_dm.Firmy.value(0, QStringLiteral("FIRMA_ID")).asInt(),
                     m_dm.Firmy.value(0, QStringLiteral("NAZWA")).asString().trimmed());
        m_dm.Firmy.close();
    } else {
        UstawBiezaca(0, QString());
    }
    return true;
}

void FirmyLogika::UstawBiezaca(int firmaId, const QString &nazwa)
{
    Global.UstawFirma(firmaId, nazwa);
    m_dm.AktFirma.SetNazwa(Global.aktFirmaNzw());
}
