#include "app/logic/FirmyLogika.h"
#include "app/logic/KartotekaFirm.h"
#include "app/logic/NumerNip.h"
#include "support/RecordingMessages.h"
#include "support/TestSession.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace app;

namespace {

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
    void companyLookups();
    void startupCompany();
    void taxNumberChecked_data();
    void taxNumberChecked();
    void taxNumberStored();

private:
    void addCompany(int id, const QString &name);

    RecordingMessages m_messages;
    std::unique_ptr<TestSession> m_s;
    std::unique_ptr<KartotekaFirm> m_kartoteka;
    std::unique_ptr<FirmyLogika> m_firmy;
};

void TestFirmyLogika::init()
{
    m_s = std::make_unique<TestSession>();
    m_s->exec(QStringLiteral("DELETE FROM FIRMY"));
    addCompany(11, QStringLiteral("Dąb"));
    addCompany(12, QStringLiteral("Ćma"));
    addCompany(13, QStringLiteral("Zeta"));
    m_kartoteka = std::make_unique<KartotekaFirm>(m_s->sesja());
    m_firmy = std::make_unique<FirmyLogika>(m_s->sesja(), *m_kartoteka);
}

void TestFirmyLogika::cleanup()
{
    m_firmy.reset();
    m_kartoteka.reset();
    m_s.reset();
}

void TestFirmyLogika::addCompany(int id, const QString &name)
{
    m_s->exec(QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (%1, '%2', 'N')").arg(id).arg(name));
}

void TestFirmyLogika::saveRefused_data()
{
    QTest::addColumn<int>("firmaId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<bool>>("ticked");
    QTest::addColumn<QString>("warning");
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
    const FirmyLogika::Wynik w = m_firmy->Zapisz(firmaId, name, ticked);
    QCOMPARE(w.ostrzezenie, warning);
    QVERIFY(!w.zmodyfikowano);
    QCOMPARE(m_s->column(QStringLiteral("SELECT NAZWA FROM FIRMY ORDER BY FIRMA_ID")), (QStringList{"Dąb", "Ćma", "Zeta"}));
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM RACH_WAL")), QStringLiteral("0"));
}

void TestFirmyLogika::newCompanyWithAccounts()
{
    const QString name = QString(80, QLatin1Char('y'));
    const FirmyLogika::Wynik w = m_firmy->Zapisz(0, QStringLiteral("  ") + name, currencies({twEUR, twCHE, twTHB}));
    QCOMPARE(w.ostrzezenie, QString());
    QVERIFY(w.zmodyfikowano);
    QVERIFY(w.nowaFirmaId >= 100);
    QCOMPARE(m_s->one(QStringLiteral("SELECT TRIM(NAZWA) || ':' || DOST_COFNIJ FROM FIRMY WHERE FIRMA_ID = %1").arg(w.nowaFirmaId)),
             name + QStringLiteral(":N"));
    QCOMPARE(m_s->column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = %1 ORDER BY KOD_WAL").arg(w.nowaFirmaId)),
             (QStringList{"CHF", "EUR", "THB"}));
    // The list is positioned on the new company.
    QCOMPARE(m_kartoteka->Firmy.field(QStringLiteral("FIRMA_ID")).asInt(), w.nowaFirmaId);
}

void TestFirmyLogika::renameToOwnNameInAnotherCase()
{
    m_kartoteka->Otworz_Firmy();
    const FirmyLogika::Wynik w = m_firmy->Zapisz(13, QStringLiteral("ZETA"), currencies({twUSD}));
    QCOMPARE(w.ostrzezenie, QString());
    QCOMPARE(m_s->one(QStringLiteral("SELECT NAZWA FROM FIRMY WHERE FIRMA_ID = 13")), QStringLiteral("ZETA"));
}

void TestFirmyLogika::accountsFollowTicks()
{
    m_kartoteka->Otworz_Firmy();
    QCOMPARE(m_firmy->Zapisz(11, QStringLiteral("Dąb"), currencies({twEUR, twUSD})).ostrzezenie, QString());
    QCOMPARE(m_firmy->WalutyFirmy(11), currencies({twEUR, twUSD}));
    // EUR stays (ticked again: nothing added), USD goes, GBP comes.
    QCOMPARE(m_firmy->Zapisz(11, QStringLiteral("Dąb"), currencies({twEUR, twGBP})).ostrzezenie, QString());
    QCOMPARE(m_s->column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = 11 ORDER BY KOD_WAL")),
             (QStringList{"EUR", "GBP"}));
}

void TestFirmyLogika::companyLookups()
{
    const int id = 11;
    QCOMPARE(m_kartoteka->NazwaFirmyWgId(id), QStringLiteral("Dąb"));
    QCOMPARE(m_kartoteka->NazwaFirmyWgId(id + 1000), QString());
    QVERIFY(m_kartoteka->jestFirma());
    QVERIFY(!m_kartoteka->MoznaCofnacKsiegowanie(id));
    m_s->exec(QStringLiteral("UPDATE FIRMY SET DOST_COFNIJ = 'T' WHERE FIRMA_ID = %1").arg(id));
    QVERIFY(m_kartoteka->MoznaCofnacKsiegowanie(id));
    m_s->exec(QStringLiteral("DELETE FROM FIRMY"));
    QVERIFY(!m_kartoteka->jestFirma());
    QVERIFY(!m_kartoteka->MoznaCofnacKsiegowanie(id));
}

void TestFirmyLogika::startupCompany()
{
    QCOMPARE(m_firmy->Inicjuj(13), (FirmyLogika::Firma{13, QStringLiteral("Zeta")}));
    // A stored company that is gone, or none stored: the first by name.
    QCOMPARE(m_firmy->Inicjuj(77), (FirmyLogika::Firma{12, QStringLiteral("Ćma")}));
    QCOMPARE(m_firmy->Inicjuj(-1), (FirmyLogika::Firma{12, QStringLiteral("Ćma")}));
    // After the list: renamed, unchanged, deleted.
    m_s->exec(QStringLiteral("UPDATE FIRMY SET NAZWA = 'Dąbek' WHERE FIRMA_ID = 11"));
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
    QTest::newRow("digits") << "5261040828" << "5261040828" << "";
    QTest::newRow("dashes") << "526-104-08-28" << "5261040828" << "";
    QTest::newRow("other dashes and blanks") << " 526-10-40-828 " << "5261040828" << "";
    QTest::newRow("EU prefix") << "PL 5261040828" << "5261040828" << "";
    QTest::newRow("EU prefix lower case") << "pl5261040828" << "5261040828" << "";
    QTest::newRow("check digit 0") << "9876543210" << "9876543210" << "";
    QTest::newRow("none") << "   " << "" << "";
    QTest::newRow("wrong check digit") << "526-104-08-27" << ""
                                       << "NIP 526-104-08-27 jest błędny (nie zgadza się cyfra kontrolna).\r"
                                          "Należy sprawdzić, czy numer został dobrze przepisany.";
    // A sum giving 10 has no check digit: no such number exists.
    QTest::newRow("sum modulo 11 is 10") << "1234567890" << ""
                                         << "NIP 123-456-78-90 jest błędny (nie zgadza się cyfra kontrolna).\r"
                                            "Należy sprawdzić, czy numer został dobrze przepisany.";
    QTest::newRow("nine digits") << "526104082" << "" << "NIP musi mieć 10 cyfr (podano 9).";
    QTest::newRow("eleven digits") << "52610408281" << "" << "NIP musi mieć 10 cyfr (podano 11).";
    QTest::newRow("a letter") << "526104O828" << ""
                              << "NIP może zawierać tylko cyfry, myślniki i odstępy (np. 123-456-32-18).";
    QTest::newRow("prefix alone") << "PL" << "" << "NIP musi mieć 10 cyfr.";
}

void TestFirmyLogika::taxNumberChecked()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, warning);
    const NumerNip::Wynik w = NumerNip::Sprawdz(typed);
    QCOMPARE(w.nip, stored);
    QCOMPARE(w.ostrzezenie, warning);
}

void TestFirmyLogika::taxNumberStored()
{
    QCOMPARE(m_firmy->Nip(11), QString());
    m_firmy->ZapiszNip(11, QStringLiteral("5261040828"));
    QCOMPARE(m_s->one(QStringLiteral("SELECT NIP FROM FIRMY WHERE FIRMA_ID = 11")), QStringLiteral("5261040828"));
    QCOMPARE(m_firmy->Nip(11), QStringLiteral("5261040828"));
    QCOMPARE(NumerNip::Format(m_firmy->Nip(11)), QStringLiteral("526-104-08-28"));
    QCOMPARE(m_firmy->Nip(12), QString());
    m_firmy->ZapiszNip(11, QString());
    QCOMPARE(m_s->one(QStringLiteral("SELECT COALESCE(NIP, 'NULL') FROM FIRMY WHERE FIRMA_ID = 11")), QStringLiteral("NULL"));
}

QTEST_GUILESS_MAIN(TestFirmyLogika)
#include "tst_firmylogika.moc"
