/*
 * Tests IdGenerator, which draws ids from the NEXT_ID value in GENER. It checks consecutive
 * values, blocks taken in one step, each draw committed before next() returns, no id shared by two
 * connections drawing at once, and an error when GENER is empty. nextIdInDatabase reads the stored
 * value in its own read-only, read-committed transaction, so it shows only what has been
 * committed.
 */
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/IdGenerator.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/TempDatabase.h"

#include <QTest>
#include <QThread>
#include <set>

using namespace db;

using db::Statement;
using db::Transaction;

class TestIdGenerator : public QObject
{
    Q_OBJECT

private slots:
    void consecutiveIdsCommittedAtOnce();
    void twoConnectionsNeverShareAnId();
    void missingRowIsABrokenDatabase();

private:
    static int nextIdInDatabase(db::Connection &c);
};

int TestIdGenerator::nextIdInDatabase(db::Connection &c)
{
    Transaction t(c, db::TransactionOptions::readOnlyCommitted());
    t.start();
    Statement s(t, QStringLiteral("SELECT NEXT_ID FROM GENER"));
    s.execute();
    s.fetch();
    const int n = s.value(0).asInt();
    t.commit();
    return n;
}

void TestIdGenerator::consecutiveIdsCommittedAtOnce()
{
    TempDatabase database;
    auto c = database.connect();
    db::IdGenerator ids(*c);
    const int before = nextIdInDatabase(*c);
    const int first = ids.next();
    const int second = ids.next();
    // next() returns the stored value and leaves it one higher. With before = 100, first is 100,
    // second is 101 and GENER holds 102.
    QCOMPARE(first, before);
    QCOMPARE(second, before + 1);
    // Another connection sees the increment at once: it is committed.
    auto other = database.connect();
    QCOMPARE(nextIdInDatabase(*other), before + 2);
    QVERIFY(!ids.transaction().isActive());
    // A block of ids is taken in one step.
    QCOMPARE(ids.next(5), before + 2);
    QCOMPARE(ids.next(), before + 7);
    QVERIFY_THROWS_EXCEPTION(db::Error, ids.next(0));
}

void TestIdGenerator::twoConnectionsNeverShareAnId()
{
    TempDatabase database;
    constexpr int PerThread = 300;
    std::vector<int> a, b;
    QString failure;
    auto draw = [&database, &failure](std::vector<int> &out) {
        try {
            auto c = database.connect();
            db::IdGenerator ids(*c);
            for (int i = 0; i < PerThread; ++i)
                out.push_back(ids.next());
        } catch (const db::Error &e) {
            failure = e.message();
        }
    };
    QThread *ta = QThread::create(draw, std::ref(a));
    QThread *tb = QThread::create(draw, std::ref(b));
    ta->start();
    tb->start();
    QVERIFY(ta->wait(120000));
    QVERIFY(tb->wait(120000));
    delete ta;
    delete tb;
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    std::set<int> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    QCOMPARE(int(all.size()), 2 * PerThread);
    auto c = database.connect();
    // The stored value ends one past the highest id drawn, so the two threads left no id reserved
    // but unused.
    QCOMPARE(nextIdInDatabase(*c), *all.rbegin() + 1);
}

void TestIdGenerator::missingRowIsABrokenDatabase()
{
    TempDatabase database;
    auto c = database.connect();
    Transaction t(*c);
    t.start();
    // The trigger is switched off first because GENER otherwise refuses DELETE (see
    // generatorHoldsExactlyOneRow in the schema tests).
    Statement(t, QStringLiteral("ALTER TRIGGER GENER_BD INACTIVE")).execute();
    t.commit();
    t.start();
    Statement(t, QStringLiteral("DELETE FROM GENER")).execute();
    t.commit();
    db::IdGenerator ids(*c);
    try {
        ids.next();
        QFAIL("an id came from an empty GENER");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(QStringLiteral("uszkodzona")), qPrintable(e.message()));
    }
    // After the error, no transaction is left open on the generator.
    QVERIFY(!ids.transaction().isActive());
}

QTEST_GUILESS_MAIN(TestIdGenerator)
#include "tst_idgenerator.moc"

