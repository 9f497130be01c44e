/*
 * Checks the company logic on a real database session with no windows: saving a company with its
 * name, tax number and currency accounts, the refusals and questions that go with it, and the
 * lookups used at start and after the company list. Each test starts from FIRMY holding only
 * companies 11, 12 and 13, with a new KartotekaFirm and a FirmyLogika built on it and on
 * RecordingMessages. Questions are answered from answers queued beforehand with answerNext,
 * warnings come back in the Wynik of Zapisz, and each result is checked by reading the tables
 * directly.
 */
#include "app/logic/FirmyLogika.h"
#include "app/logic/KartotekaFirm.h"
#include "app/logic/NumerNip.h"
#include "core/AppError.h"
#include "support/RecordingMessages.h"
#include "support/TestSession.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace app;

namespace {

// Builds the tick list Zapisz takes and WalutyFirmy returns: LiczbaWalut entries indexed by
// TWaluta, true for each currency given; an empty list ticks nothing.
QList<bool> currencies(std::initializer_list<TWaluta> ticked)
{
    QList<bool> list(LiczbaWalut, false);
    for (TWaluta w : ticked)
        list[w] = true;
    return list;
}

} // namespace

// The companies' logic on a real database, without windows.
class TestFirmyLogika : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveRefused_data();
    void saveRefused();
    void newCompanyWithAccounts();
    void renameToOwnNameInAnotherCase();
    void accountsFollowTicks();
    void storedAccountsShownWithoutEarlierSave();
    void removalRefusedWhileHeld_data();
    void removalRefusedWhileHeld();
    void removalOfEmptyAccountAsked_data();
    void removalOfEmptyAccountAsked();
    void companyAndAccountsInOneTransaction_data();
    void companyAndAccountsInOneTransaction();
    void companyLookups();
    void startupCompany();
    void taxNumberChecked_data();
    void taxNumberChecked();
    void taxNumberStored();

private:
    void addCompany(int id, const QString &name);
    void addAccount(int firmaId, const QString &kod);
    // Rows that keep an account of the company: documents (TRANS), settlements
    // of the first of them (ROZLICZ) and lots of the account (KONTO).
    void addHolders(int firmaId, const QString &kod, int documents, int settlements, int lots);
    QStringList accounts(int firmaId) const;

    // Records each question and message and answers questions from what answerNext queued; cleared
    // in init so each test starts with none.
    RecordingMessages m_messages;
    std::unique_ptr<TestSession> m_s;
    std::unique_ptr<KartotekaFirm> m_kartoteka;
    std::unique_ptr<FirmyLogika> m_firmy;
};

void TestFirmyLogika::init()
{
    m_messages.clear();
    m_s = std::make_unique<TestSession>();
    // The session's database may already hold companies; clearing FIRMY leaves exactly 11, 12 and
    // 13.
    m_s->exec(QStringLiteral("DELETE FROM FIRMY"));
    addCompany(11, QStringLiteral("Dąb"));
    addCompany(12, QStringLiteral("Ćma"));
    addCompany(13, QStringLiteral("Zeta"));
    // Both are rebuilt for each test, and FirmyLogika is given this same KartotekaFirm, so a test
    // can inspect where a save left the list.
    m_kartoteka = std::make_unique<KartotekaFirm>(m_s->sesja());
    m_firmy = std::make_unique<FirmyLogika>(m_s->sesja(), *m_kartoteka, m_messages);
}

void TestFirmyLogika::cleanup()
{
    // Dropped in reverse of construction: the logic before the list it was given, both before the
    // session.
    m_firmy.reset();
    m_kartoteka.reset();
    m_s.reset();
}

void TestFirmyLogika::addCompany(int id, const QString &name)
{
    m_s->exec(QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (%1, '%2', 'N')").arg(id).arg(name));
}

void TestFirmyLogika::addAccount(int firmaId, const QString &kod)
{
    m_s->exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (%1, '%2')").arg(firmaId).arg(kod));
}

void TestFirmyLogika::addHolders(int firmaId, const QString &kod, int documents, int settlements, int lots)
{
    int first = 0;
    for (int i = 0; i < documents; ++i) {
        const int id = m_s->sesja().NextId();
        // Keeps the first document's id; every settlement below points at that one document.
        first = first ? first : id;
        m_s->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, KOD_WAL, DATA_TRANS, KURS, PRZEL) "
                                 "VALUES (%1, %2, 'S', '%3', '2024-03-01', 4.3, 1)")
                      .arg(id)
                      .arg(firmaId)
                      .arg(kod));
    }
    for (int i = 0; i < settlements; ++i)
        m_s->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, KURS, "
                                 "PRZEL, ZAKS) VALUES (%1, %2, %3, '2024-03-05', 'S', '%4', 4.31, 1, 'N')")
                      .arg(m_s->sesja().NextId())
                      .arg(firmaId)
                      .arg(first)
                      .arg(kod));
    for (int i = 0; i < lots; ++i)
        m_s->exec(QStringLiteral("INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, KWOTA_WAL, PRZEL, KURS, DOST_WAL) "
                                 "VALUES (%1, %2, '2024-03-02', '%3', 100, 1, 4.3, 40)")
                      .arg(m_s->sesja().NextId())
                      .arg(firmaId)
                      .arg(kod));
}

QStringList TestFirmyLogika::accounts(int firmaId) const
{
    // Sorted by code, so comparisons do not depend on the order rows were stored.
    return m_s->column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = %1 ORDER BY KOD_WAL").arg(firmaId));
}

void TestFirmyLogika::saveRefused_data()
{
    QTest::addColumn<int>("firmaId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<bool>>("ticked");
    QTest::addColumn<QString>("warning");
    // Each row breaks one rule, with firmaId 0 for a new company: blank after trimming, a name
    // taken once case and outer blanks are ignored (Polish letters included), renaming 11 to the
    // name of 12, no currency, 81 characters, and a character the database cannot store.
    const QList<bool> eur = currencies({twEUR});
    QTest::newRow("no name") << 0 << "   " << eur << "Nazwa firmy nie podana.";
    QTest::newRow("name taken, other case and blanks") << 0 << "  zeta " << eur << "Nazwa firmy nie może się powtarzać.";
    QTest::newRow("Polish letters in other case") << 0 << "DĄB" << eur << "Nazwa firmy nie może się powtarzać.";
    QTest::newRow("renamed to another company's name") << 11 << "ĆMA" << eur << "Nazwa firmy nie może się powtarzać.";
    QTest::newRow("no currency") << 0 << "Nowa" << currencies({}) << "Należy zaznaczyć przynajmniej jeden rachunek walutowy.";
    QTest::newRow("81 characters") << 0 << QString(81, QLatin1Char('x')) << eur << "Nazwa firmy może mieć najwyżej 80 znaków.";
    QTest::newRow("character outside the code page") << 0 << "Firma ☺" << eur
                                                     << "Nazwa firmy zawiera znak „☺”, którego program nie może zapisać w bazie danych.";
}

void TestFirmyLogika::saveRefused()
{
    QFETCH(int, firmaId);
    QFETCH(QString, name);
    QFETCH(QList<bool>, ticked);
    QFETCH(QString, warning);
    const FirmyLogika::Wynik w = m_firmy->Zapisz(firmaId, name, QString(), ticked);
    QCOMPARE(w.ostrzezenie, warning);
    QVERIFY(!w.zmodyfikowano);
    // Nothing of a refused save reaches the tables: the names stay as added and there are no
    // accounts.
    QCOMPARE(m_s->column(QStringLiteral("SELECT NAZWA FROM FIRMY ORDER BY FIRMA_ID")), (QStringList{"Dąb", "Ćma", "Zeta"}));
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM RACH_WAL")), QStringLiteral("0"));
}

void TestFirmyLogika::newCompanyWithAccounts()
{
    // Exactly 80 characters after two leading blanks is accepted, so the length limit applies to
    // the trimmed name.
    const QString name = QString(80, QLatin1Char('y'));
    const FirmyLogika::Wynik w = m_firmy->Zapisz(0, QStringLiteral("  ") + name, QString(), currencies({twEUR, twCHE, twTHB}));
    QCOMPARE(w.ostrzezenie, QString());
    QVERIFY(w.zmodyfikowano);
    // The new id comes from the session and lies above the fixed ids of the three companies.
    QVERIFY(w.nowaFirmaId >= 100);
    QCOMPARE(m_s->one(QStringLiteral("SELECT TRIM(NAZWA) || ':' || DOST_COFNIJ FROM FIRMY WHERE FIRMA_ID = %1").arg(w.nowaFirmaId)),
             name + QStringLiteral(":N"));
    // One RACH_WAL row for each ticked currency, twCHE stored as CHF.
    QCOMPARE(m_s->column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = %1 ORDER BY KOD_WAL").arg(w.nowaFirmaId)),
             (QStringList{"CHF", "EUR", "THB"}));
    // The list is positioned on the new company.
    QCOMPARE(m_kartoteka->Firmy.field(QStringLiteral("FIRMA_ID")).asInt(), w.nowaFirmaId);
}

void TestFirmyLogika::renameToOwnNameInAnotherCase()
{
    m_kartoteka->Otworz_Firmy();
    // Renaming 13 to its own name in upper case is accepted: the duplicate check skips the company
    // being saved.
    const FirmyLogika::Wynik w = m_firmy->Zapisz(13, QStringLiteral("ZETA"), QString(), currencies({twUSD}));
    QCOMPARE(w.ostrzezenie, QString());
    QCOMPARE(m_s->one(QStringLiteral("SELECT NAZWA FROM FIRMY WHERE FIRMA_ID = 13")), QStringLiteral("ZETA"));
}

void TestFirmyLogika::accountsFollowTicks()
{
    m_kartoteka->Otworz_Firmy();
    // The first save gives 11 its two accounts, which WalutyFirmy then reads back as ticks.
    QCOMPARE(m_firmy->Zapisz(11, QStringLiteral("Dąb"), QString(), currencies({twEUR, twUSD})).ostrzezenie, QString());
    QCOMPARE(m_firmy->WalutyFirmy(11), currencies({twEUR, twUSD}));
    // EUR stays (ticked again: nothing added), USD goes (asked first), GBP comes.
    m_messages.answerNext(true);
    QCOMPARE(m_firmy->Zapisz(11, QStringLiteral("Dąb"), QString(), currencies({twEUR, twGBP})).ostrzezenie, QString());
    QCOMPARE(m_s->column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = 11 ORDER BY KOD_WAL")),
             (QStringList{"EUR", "GBP"}));
    // Only the removal of USD was asked; keeping EUR and adding GBP ask nothing.
    QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("Usunąć rachunek walutowy USD?")});
}

void TestFirmyLogika::storedAccountsShownWithoutEarlierSave()
{
    addAccount(11, QStringLiteral("EUR"));
    addAccount(11, QStringLiteral("USD"));
    addAccount(12, QStringLiteral("GBP"));
    // The first company dialog of a run shows the accounts as stored.
    QCOMPARE(m_firmy->WalutyFirmy(11), currencies({twEUR, twUSD}));
    QCOMPARE(m_firmy->WalutyFirmy(12), currencies({twGBP}));
    // Saved unchanged: accepted, nothing asked, nothing lost.
    QCOMPARE(m_firmy->Zapisz(12, QStringLiteral("Ćma"), QString(), m_firmy->WalutyFirmy(12)).ostrzezenie, QString());
    QCOMPARE(accounts(12), QStringList{"GBP"});
    QCOMPARE(accounts(11), (QStringList{"EUR", "USD"}));
    // An account added meanwhile by another user is shown at the next opening.
    addAccount(12, QStringLiteral("CHF"));
    QCOMPARE(m_firmy->WalutyFirmy(12), currencies({twGBP, twCHE}));
    // Reading the accounts never produced a message.
    QVERIFY(m_messages.messages().isEmpty());
}

void TestFirmyLogika::removalRefusedWhileHeld_data()
{
    QTest::addColumn<int>("documents");
    QTest::addColumn<int>("settlements");
    QTest::addColumn<int>("lots");
    QTest::addColumn<QString>("warning");
    // The warning names only the kinds that have rows, joining the last two with "i" and the
    // others with commas.
    QTest::newRow("documents") << 3 << 0 << 0 << "Rachunku EUR nie można usunąć: są na nim dokumenty (3).";
    QTest::newRow("documents and settlements") << 1 << 2 << 0
                                               << "Rachunku EUR nie można usunąć: są na nim dokumenty (1) i rozliczenia (2).";
    QTest::newRow("lots only") << 0 << 0 << 1 << "Rachunku EUR nie można usunąć: są na nim partie konta (1).";
    QTest::newRow("all three") << 3 << 2 << 1
                               << "Rachunku EUR nie można usunąć: są na nim dokumenty (3), rozliczenia (2) i partie konta (1).";
}

void TestFirmyLogika::removalRefusedWhileHeld()
{
    QFETCH(int, documents);
    QFETCH(int, settlements);
    QFETCH(int, lots);
    QFETCH(QString, warning);
    addAccount(11, QStringLiteral("EUR"));
    addAccount(11, QStringLiteral("USD"));
    // Only EUR holds rows; USD stays ticked.
    addHolders(11, QStringLiteral("EUR"), documents, settlements, lots);
    // EUR unticked, GBP ticked and the company renamed: nothing of it is stored.
    const FirmyLogika::Wynik w = m_firmy->Zapisz(11, QStringLiteral("Dąbek"), QString(), currencies({twUSD, twGBP}));
    QCOMPARE(w.ostrzezenie, warning);
    QVERIFY(!w.zmodyfikowano);
    // A held account is refused without any question; the warning alone explains it.
    QVERIFY(m_messages.messages().isEmpty());
    QCOMPARE(accounts(11), (QStringList{"EUR", "USD"}));
    QCOMPARE(m_s->one(QStringLiteral("SELECT NAZWA FROM FIRMY WHERE FIRMA_ID = 11")), QStringLiteral("Dąb"));
}

void TestFirmyLogika::removalOfEmptyAccountAsked_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestFirmyLogika::removalOfEmptyAccountAsked()
{
    QFETCH(bool, yes);
    addAccount(11, QStringLiteral("EUR"));
    addAccount(11, QStringLiteral("USD"));
    addAccount(11, QStringLiteral("GBP"));
    addAccount(12, QStringLiteral("USD"));
    // Rows of USD of another company and of EUR of this one do not hold USD here.
    addHolders(12, QStringLiteral("USD"), 2, 1, 1);
    addHolders(11, QStringLiteral("EUR"), 1, 1, 1);
    m_messages.answerNext(yes);
    // USD and GBP are unticked; one question covers both, and its answer decides the whole save,
    // the rename included.
    const FirmyLogika::Wynik w = m_firmy->Zapisz(11, QStringLiteral("Dąbek"), QString(), currencies({twEUR}));
    QCOMPARE(w.ostrzezenie, QString());
    QCOMPARE(m_messages.messages().size(), 1);
    QCOMPARE(m_messages.messages().first().kind, MessageKind::ZgodaDefNO);
    QCOMPARE(m_messages.texts().first(), QStringLiteral("Usunąć rachunki walutowe USD, GBP?"));
    QCOMPARE(w.zmodyfikowano, yes);
    QCOMPARE(accounts(11), yes ? QStringList{"EUR"} : (QStringList{"EUR", "GBP", "USD"}));
    QCOMPARE(m_s->one(QStringLiteral("SELECT NAZWA FROM FIRMY WHERE FIRMA_ID = 11")), yes ? QStringLiteral("Dąbek") : QStringLiteral("Dąb"));
    // Removing USD from 11 leaves the USD account of 12 alone.
    QCOMPARE(accounts(12), QStringList{"USD"});
    // One account: the question names it.
    m_messages.clear();
    m_messages.answerNext(false);
    addAccount(13, QStringLiteral("CHF"));
    addAccount(13, QStringLiteral("CZK"));
    // No to the question: nothing is changed, so zmodyfikowano is false.
    QVERIFY(!m_firmy->Zapisz(13, QStringLiteral("Zeta"), QString(), currencies({twCZK})).zmodyfikowano);
    QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("Usunąć rachunek walutowy CHF?")});
}

void TestFirmyLogika::companyAndAccountsInOneTransaction_data()
{
    QTest::addColumn<int>("firmaId");
    QTest::newRow("new company") << 0;
    QTest::newRow("changed company") << 11;
}

void TestFirmyLogika::companyAndAccountsInOneTransaction()
{
    QFETCH(int, firmaId);
    addAccount(11, QStringLiteral("EUR"));
    addAccount(11, QStringLiteral("USD"));
    // The last account cannot be stored: whatever came before it goes too.
    m_s->exec(QStringLiteral("CREATE EXCEPTION BEZ_GBP 'GBP nie'"));
    m_s->exec(QStringLiteral("CREATE TRIGGER RACH_WAL_BEZ_GBP FOR RACH_WAL BEFORE INSERT AS BEGIN "
                             "IF (NEW.KOD_WAL = 'GBP') THEN EXCEPTION BEZ_GBP; END"));
    m_messages.answerNext(true);
    // EUR stays, the removal of USD is agreed, CHF is added and GBP then fails: the AppError comes
    // out of Zapisz and none of it, nor the new name or new company, is kept.
    QVERIFY_THROWS_EXCEPTION(AppError, m_firmy->Zapisz(firmaId, QStringLiteral("Nowa nazwa"), QString(), currencies({twEUR, twCHE, twGBP})));
    QCOMPARE(m_s->column(QStringLiteral("SELECT NAZWA FROM FIRMY ORDER BY FIRMA_ID")), (QStringList{"Dąb", "Ćma", "Zeta"}));
    QCOMPARE(m_s->column(QStringLiteral("SELECT FIRMA_ID || KOD_WAL FROM RACH_WAL ORDER BY 1")), (QStringList{"11EUR", "11USD"}));
}

void TestFirmyLogika::companyLookups()
{
    const int id = 11;
    QCOMPARE(m_kartoteka->NazwaFirmyWgId(id), QStringLiteral("Dąb"));
    // An unknown id gives an empty name.
    QCOMPARE(m_kartoteka->NazwaFirmyWgId(id + 1000), QString());
    QVERIFY(m_kartoteka->jestFirma());
    // DOST_COFNIJ 'N', as the companies are added, refuses; 'T' allows; once the company is gone
    // it is refused again.
    QVERIFY(!m_kartoteka->MoznaCofnacKsiegowanie(id));
    m_s->exec(QStringLiteral("UPDATE FIRMY SET DOST_COFNIJ = 'T' WHERE FIRMA_ID = %1").arg(id));
    QVERIFY(m_kartoteka->MoznaCofnacKsiegowanie(id));
    m_s->exec(QStringLiteral("DELETE FROM FIRMY"));
    // jestFirma turns false once FIRMY is empty.
    QVERIFY(!m_kartoteka->jestFirma());
    QVERIFY(!m_kartoteka->MoznaCofnacKsiegowanie(id));
}

void TestFirmyLogika::startupCompany()
{
    // A stored id that still exists is kept, with its name.
    QCOMPARE(m_firmy->Inicjuj(13), (FirmyLogika::Firma{13, QStringLiteral("Zeta")}));
    // A stored company that is gone, or none stored: the first by name.
    QCOMPARE(m_firmy->Inicjuj(77), (FirmyLogika::Firma{12, QStringLiteral("Ćma")}));
    QCOMPARE(m_firmy->Inicjuj(-1), (FirmyLogika::Firma{12, QStringLiteral("Ćma")}));
    // After the list: renamed, unchanged, deleted.
    m_s->exec(QStringLiteral("UPDATE FIRMY SET NAZWA = 'Dąbek' WHERE FIRMA_ID = 11"));
    // AktualizujBiezaca gives the new name when the current company was renamed, nullopt when
    // nothing changed, the first company by name when it was deleted, and an empty Firma when no
    // company is left.
    QCOMPARE(m_firmy->AktualizujBiezaca({11, QStringLiteral("Dąb")}), (FirmyLogika::Firma{11, QStringLiteral("Dąbek")}));
    QCOMPARE(m_firmy->AktualizujBiezaca({11, QStringLiteral("Dąbek")}), std::nullopt);
    m_s->exec(QStringLiteral("DELETE FROM FIRMY WHERE FIRMA_ID = 11"));
    QCOMPARE(m_firmy->AktualizujBiezaca({11, QStringLiteral("Dąbek")}), (FirmyLogika::Firma{12, QStringLiteral("Ćma")}));
    m_s->exec(QStringLiteral("DELETE FROM FIRMY"));
    QCOMPARE(m_firmy->AktualizujBiezaca({12, QStringLiteral("Ćma")}), FirmyLogika::Firma{});
}

void TestFirmyLogika::taxNumberChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("warning");
    // stored is what Sprawdz returns in nip: the ten digits once dashes, blanks and an EU prefix
    // in either case are removed; empty for blank or refused input.
    QTest::newRow("digits") << "5261040828" << "5261040828" << "";
    QTest::newRow("dashes") << "526-104-08-28" << "5261040828" << "";
    QTest::newRow("other dashes and blanks") << " 526-10-40-828 " << "5261040828" << "";
    QTest::newRow("EU prefix") << "PL 5261040828" << "5261040828" << "";
    QTest::newRow("EU prefix lower case") << "pl5261040828" << "5261040828" << "";
    QTest::newRow("check digit 0") << "9876543210" << "9876543210" << "";
    QTest::newRow("none") << "   " << "" << "";
    // The warning shows the number with dashes in groups of 3, 3, 2 and 2, whatever the input
    // spacing: 1234567890 becomes 123-456-78-90.
    QTest::newRow("wrong check digit") << "526-104-08-27" << ""
                                       << "NIP 526-104-08-27 jest błędny (nie zgadza się cyfra kontrolna).\r"
                                          "Należy sprawdzić, czy numer został dobrze przepisany.";
    // A sum giving 10 has no check digit: no such number exists.
    QTest::newRow("sum modulo 11 is 10") << "1234567890" << ""
                                         << "NIP 123-456-78-90 jest błędny (nie zgadza się cyfra kontrolna).\r"
                                            "Należy sprawdzić, czy numer został dobrze przepisany.";
    // Wrong lengths report how many digits were given.
    QTest::newRow("nine digits") << "526104082" << "" << "NIP musi mieć 10 cyfr (podano 9).";
    QTest::newRow("eleven digits") << "52610408281" << "" << "NIP musi mieć 10 cyfr (podano 11).";
    // A letter among the digits is refused for the character, before any length check.
    QTest::newRow("a letter") << "526104O828" << ""
                              << "NIP może zawierać tylko cyfry, myślniki i odstępy (np. 123-456-32-18).";
    // The prefix alone leaves no digits, and the warning gives no count.
    QTest::newRow("prefix alone") << "PL" << "" << "NIP musi mieć 10 cyfr.";
}

void TestFirmyLogika::taxNumberChecked()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, warning);
    // Sprawdz is static and needs no database.
    const NumerNip::Wynik w = NumerNip::Sprawdz(typed);
    QCOMPARE(w.nip, stored);
    QCOMPARE(w.ostrzezenie, warning);
}

void TestFirmyLogika::taxNumberStored()
{
    // A company without a number gives an empty string.
    QCOMPARE(m_firmy->Nip(11), QString());
    const QList<bool> eur = currencies({twEUR});
    // A wrong check digit saves nothing: neither the name nor the accounts.
    const FirmyLogika::Wynik zly = m_firmy->Zapisz(11, QStringLiteral("Inna nazwa"), QStringLiteral("526-104-08-29"), eur);
    QVERIFY(!zly.zmodyfikowano);
    QCOMPARE(zly.ostrzezenie, NumerNip::Sprawdz(QStringLiteral("526-104-08-29")).ostrzezenie);
    QVERIFY(!zly.ostrzezenie.isEmpty());
    QCOMPARE(m_s->one(QStringLiteral("SELECT TRIM(NAZWA) || ' ' || COALESCE(NIP, 'NULL') FROM FIRMY WHERE FIRMA_ID = 11")),
             QStringLiteral("Dąb NULL"));
    // Not even EUR was added: the refused number stops the accounts as well as the name.
    QCOMPARE(accounts(11), QStringList());

    // Stored with the company, as digits.
    QCOMPARE(m_firmy->Zapisz(11, QStringLiteral("Dąb"), QStringLiteral("PL 526-104-08-28"), eur).ostrzezenie, QString());
    QCOMPARE(m_s->one(QStringLiteral("SELECT NIP FROM FIRMY WHERE FIRMA_ID = 11")), QStringLiteral("5261040828"));
    // Nip returns the stored digits; Format puts the dashes back for display.
    QCOMPARE(m_firmy->Nip(11), QStringLiteral("5261040828"));
    QCOMPARE(NumerNip::Format(m_firmy->Nip(11)), QStringLiteral("526-104-08-28"));
    QCOMPARE(m_firmy->Nip(12), QString());
    // A new company takes its number in the same save.
    const FirmyLogika::Wynik nowa = m_firmy->Zapisz(0, QStringLiteral("Nowa"), QStringLiteral("1234563218"), eur);
    QCOMPARE(m_firmy->Nip(nowa.nowaFirmaId), QStringLiteral("1234563218"));
    // Cleared: no number.
    QCOMPARE(m_firmy->Zapisz(11, QStringLiteral("Dąb"), QStringLiteral(" "), eur).ostrzezenie, QString());
    QCOMPARE(m_s->one(QStringLiteral("SELECT COALESCE(NIP, 'NULL') FROM FIRMY WHERE FIRMA_ID = 11")), QStringLiteral("NULL"));
}

// Runs without a GUI application, since no window is made here.
QTEST_GUILESS_MAIN(TestFirmyLogika)
#include "tst_firmylogika.moc"
