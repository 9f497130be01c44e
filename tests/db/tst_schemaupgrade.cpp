#include "core/AppError.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/SchemaScript.h"
#include "db/SchemaUpgrade.h"
#include "db/SchemaVersion.h"
#include "support/SqlProbe.h"
#include "support/TempDatabase.h"
#include "support/WszystkieTabele.h"

#include <QTest>
#include <memory>

using namespace db;

class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void stepsLeadFromOneToNewest();
    void newDatabaseHasNewestVersion();
    void versionOneDatabaseHasNoVersion();
    void upgradeKeepsDataAndAddsWhatIsNew();
    void upgradedEqualsNewInMetadata();
    void secondUpgradeDoesNothing();
    void failingStepLeavesPreviousVersion_data();
    void failingStepLeavesPreviousVersion();
    void newerDatabaseRefused();
    void statementLeadsToView();
};

// The compiled steps: 2, 3, ... without gaps, and the newest version is the
// last of them.
void TestSchemaUpgrade::stepsLeadFromOneToNewest()
{
    const auto &steps = SchemaUpgrade::steps();
    QVERIFY(!steps.empty());
    for (size_t i = 0; i < steps.size(); ++i) {
        QCOMPARE(steps[i].version, static_cast<int>(i) + 2);
        QVERIFY(!SchemaScript::statements(steps[i].script).isEmpty());
    }
    QCOMPARE(SchemaVersion::newest(), steps.back().version);
}

void TestSchemaUpgrade::newDatabaseHasNewestVersion()
{
    TempDatabase db;
    QCOMPARE(SchemaVersion::read(*db.connect()), SchemaVersion::newest());
    QCOMPARE(SchemaVersion::match(SchemaVersion::read(*db.connect())), SchemaVersion::Match::Current);
}

void TestSchemaUpgrade::versionOneDatabaseHasNoVersion()
{
    TempDatabase db(QString(), TempDatabase::Schema::Version1);
    QCOMPARE(SchemaVersion::read(*db.connect()), 1);
    QCOMPARE(SchemaVersion::match(1), SchemaVersion::Match::Older);
}

void TestSchemaUpgrade::upgradeKeepsDataAndAddsWhatIsNew()
{
    TempDatabase db(QString(), TempDatabase::Schema::Version1);
    auto c = db.connect();
    WszystkieTabele::wypelnij(*c, false);
    const QStringList before = SqlProbe::allRows(*c);
    QVERIFY(before.size() > 20);

    QStringList lines;
    const SchemaUpgrade::Result r = SchemaUpgrade::apply(*c, [&lines](const QString &l) { lines.append(l); });
    QCOMPARE(r.from, 1);
    QCOMPARE(r.to, SchemaVersion::newest());
    QVERIFY(r.upgraded());
    QVERIFY2(lines.contains(QStringLiteral("Baza danych ma teraz wersję 2.")), qPrintable(lines.join('|')));
    QCOMPARE(SchemaVersion::read(*c), SchemaVersion::newest());

    // Every old row as it was; the new column empty; the new table usable.
    QStringList after = SqlProbe::allRows(*c);
    QCOMPARE(after.filter(QRegularExpression(QStringLiteral("^WYCIAGI_POZ:"))), QStringList());
    for (QString &row : after)
        if (row.startsWith(QLatin1String("FIRMY: ")))
            row.chop(2); // the NIP, NULL in every row
    QCOMPARE(after, before);
    QCOMPARE(SqlProbe::column(*c, QStringLiteral("SELECT COUNT(*) FROM FIRMY WHERE NIP IS NULL")), QStringList{"2"});
    SqlProbe::exec(*c, QStringLiteral("UPDATE FIRMY SET NIP = '5261040828' WHERE FIRMA_ID = 10"));
    SqlProbe::exec(*c, QStringLiteral("INSERT INTO WYCIAGI_POZ (FIRMA_ID, KOD_WAL, REF_WYCIAGU, REF_POZYCJI, TRANS_ID) "
                                      "VALUES (10, 'EUR', 'W1', 'P1', 20)"));
    SqlProbe::exec(*c, QStringLiteral("INSERT INTO WYCIAGI_POZ (FIRMA_ID, KOD_WAL, REF_WYCIAGU, REF_POZYCJI, ROZLICZ_ID) "
                                      "VALUES (11, 'CHF', 'W1', 'P1', 25)"));
    QCOMPARE(SqlProbe::column(*c, QStringLiteral("SELECT DATA_WPR FROM WYCIAGI_POZ WHERE FIRMA_ID = 10")),
             QStringList{QDate::currentDate().toString(Qt::ISODate)});
    // A line is imported once.
    QVERIFY_THROWS_EXCEPTION(db::Error, SqlProbe::exec(*c, QStringLiteral(
        "INSERT INTO WYCIAGI_POZ (FIRMA_ID, KOD_WAL, REF_WYCIAGU, REF_POZYCJI) VALUES (10, 'EUR', 'W1', 'P1')")));
    // The upgraded deletion rule takes the imported lines with their company.
    SqlProbe::exec(*c, QStringLiteral("DELETE FROM FIRMY WHERE FIRMA_ID = 10"));
    QCOMPARE(SqlProbe::column(*c, QStringLiteral("SELECT FIRMA_ID FROM WYCIAGI_POZ")), QStringList{"11"});
    QCOMPARE(SqlProbe::column(*c, QStringLiteral("SELECT COUNT(*) FROM TRANS WHERE FIRMA_ID = 10")), QStringList{"0"});
}

// The schema script and the upgrade steps are two ways to one shape: the
// tables, columns, indexes, constraints, triggers and the version view of an
// upgraded version-1 database are those of a new one.
void TestSchemaUpgrade::upgradedEqualsNewInMetadata()
{
    TempDatabase fresh;
    TempDatabase old(QString(), TempDatabase::Schema::Version1);
    auto c = old.connect();
    const QStringList v1 = SqlProbe::metadata(*c);
    SchemaUpgrade::apply(*c);
    const QStringList upgraded = SqlProbe::metadata(*c);
    const QStringList made = SqlProbe::metadata(*fresh.connect());
    QVERIFY(upgraded != v1);
    for (qsizetype i = 0; i < qMin(upgraded.size(), made.size()); ++i)
        QCOMPARE(upgraded.at(i), made.at(i));
    QCOMPARE(upgraded.size(), made.size());
}

void TestSchemaUpgrade::secondUpgradeDoesNothing()
{
    TempDatabase db(QString(), TempDatabase::Schema::Version1);
    auto c = db.connect();
    WszystkieTabele::wypelnij(*c, false);
    SchemaUpgrade::apply(*c);
    const QStringList metadata = SqlProbe::metadata(*c);
    const QStringList rows = SqlProbe::allRows(*c);
    QStringList lines;
    const SchemaUpgrade::Result r = SchemaUpgrade::apply(*c, [&lines](const QString &l) { lines.append(l); });
    QCOMPARE(r.from, SchemaVersion::newest());
    QCOMPARE(r.to, SchemaVersion::newest());
    QVERIFY(!r.upgraded());
    QVERIFY(lines.isEmpty());
    QCOMPARE(SqlProbe::metadata(*c), metadata);
    QCOMPARE(SqlProbe::allRows(*c), rows);
}

// A step that fails while its statements run, or only when its metadata is
// carried out at commit, leaves version 1 with its data and no trace of the
// step, even of the statements before the failing one.
void TestSchemaUpgrade::failingStepLeavesPreviousVersion_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("message");
    QTest::newRow("statement fails") << "ALTER TABLE NIE_MA_TAKIEJ ADD X INTEGER" << "NIE_MA_TAKIEJ";
    QTest::newRow("commit fails") << "CREATE UNIQUE INDEX KURSY_WAL ON KURSY (KOD_WAL)" << "KURSY_WAL";
}

void TestSchemaUpgrade::failingStepLeavesPreviousVersion()
{
    QFETCH(QString, failing);
    QFETCH(QString, message);
    TempDatabase db(QString(), TempDatabase::Schema::Version1);
    auto c = db.connect();
    WszystkieTabele::wypelnij(*c, false);
    const QStringList metadata = SqlProbe::metadata(*c);
    const QStringList rows = SqlProbe::allRows(*c);

    std::vector<SchemaUpgrade::Step> steps = SchemaUpgrade::steps();
    steps.front().script += QStringLiteral("\n") + failing + QStringLiteral(";\n");
    try {
        SchemaUpgrade::apply(*c, steps);
        QFAIL("the failing step was applied");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Nie udało się uaktualnić bazy danych do wersji 2; baza pozostała "
                                                       "w wersji 1 bez żadnych zmian.")),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
    }
    QCOMPARE(SchemaVersion::read(*c), 1);
    QCOMPARE(SqlProbe::metadata(*c), metadata);
    QCOMPARE(SqlProbe::allRows(*c), rows);
    // The database stays usable, and the real steps still bring it up.
    QCOMPARE(SchemaUpgrade::apply(*c).to, SchemaVersion::newest());
}

void TestSchemaUpgrade::newerDatabaseRefused()
{
    TempDatabase db;
    auto c = db.connect();
    const int newer = SchemaVersion::newest() + 1;
    SqlProbe::exec(*c, SchemaVersion::recordStatement(newer));
    QCOMPARE(SchemaVersion::read(*c), newer);
    QCOMPARE(SchemaVersion::match(newer), SchemaVersion::Match::Newer);
    const QStringList metadata = SqlProbe::metadata(*c);
    try {
        SchemaUpgrade::apply(*c);
        QFAIL("a newer database was upgraded");
    } catch (const core::AppError &e) {
        const QString expected = QStringLiteral("ma wersję %1, nowszą niż ta wersja programu (obsługuje bazy w wersji %2)")
                                     .arg(newer)
                                     .arg(SchemaVersion::newest());
        QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
    }
    QCOMPARE(SqlProbe::metadata(*c), metadata);
}

// The statement that records a version is the very text the schema script
// ends with, so the view of a new database and of an upgraded one are one.
void TestSchemaUpgrade::statementLeadsToView()
{
    const QStringList script = SchemaScript::statements(SchemaScript::text());
    QString recorded = SchemaVersion::recordStatement(SchemaVersion::newest());
    recorded.replace(QStringLiteral("CREATE OR ALTER VIEW"), QStringLiteral("CREATE VIEW"));
    QCOMPARE(script.last(), recorded);
}

QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
