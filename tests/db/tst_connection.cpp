/*
 * Tests the db layer's Connection, Transaction and Statement against a live Firebird attachment.
 * It covers conversion of text, blobs, amounts, dates and nulls; named parameters; server errors;
 * and what commit, rollback and close do to transactions and cursors. initTestCase makes one
 * database with table T_VAL that every test shares, and init empties that table before each test.
 * count() reads the row count in its own read-committed transaction, so it sees only committed
 * work.
 */
#include "core/ConversionError.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/FbTestServer.h"
#include "support/TempDatabase.h"

#include <QTest>
#include <ibase.h>
#include <memory>

using namespace core;
using namespace db;

using db::Statement;
using db::Transaction;
using db::TransactionOptions;
using db::Value;

// Runs on the embedded engine, or with DYFERON_TEST_SERVER=1 through a private
// Firebird server on a loopback port: every test then crosses the network.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void textRoundTrip_data();
    void textRoundTrip();
    void longBlobRoundTrip();
    void nullsReadAsEmpty();
    void amountRoundTrip_data();
    void amountRoundTrip();
    void dateRoundTrip_data();
    void dateRoundTrip();
    void dateZeroIsNull();
    void characterOutsideWin1250Refused();
    void nameUsedTwiceAndCaseInsensitive();
    void unsetParameterRefused();
    void composedTextRunsAsWritten();
    void serverErrorCarriesTextAndCode();
    void failingStatementLeavesNothing();
    void readCommittedSeesCommitRetainingSnapshotDoesNot();
    void severalTransactionsOnOneAttachment();
    void closingCommitsOpenTransactions();
    void destroyedTransactionRollsBack();
    void commitClosesCursors();

private:
    int count(const QString &where = QStringLiteral("1=1"));

    std::unique_ptr<FbTestServer> m_server;
    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<db::Connection> m_conn;
};

void TestConnection::initTestCase()
{
    QString prefix;
    // Only the value 1 starts the server; otherwise the prefix stays empty and the database is
    // opened by the embedded engine.
    if (qEnvironmentVariableIntValue("DYFERON_TEST_SERVER") == 1) {
        m_server = std::make_unique<FbTestServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->error()));
        prefix = m_server->prefix();
    }
    m_db = std::make_unique<TempDatabase>(prefix);
    m_conn = m_db->connect();
    Transaction t(*m_conn);
    t.start();
    // Parameters::None sends the DDL exactly as written, without scanning it for parameter names.
    Statement(t, QStringLiteral("CREATE TABLE T_VAL (ID INTEGER NOT NULL PRIMARY KEY, C CHAR(60), V VARCHAR(60), "
                                "B BLOB SUB_TYPE TEXT, N NUMERIC(18,4), D DATE, I INTEGER)"),
              Statement::Parameters::None)
        .execute();
    t.commit();
}

void TestConnection::init()
{
    Transaction t(*m_conn);
    t.start();
    // The delete is committed, so each test starts from an empty table whatever the previous test
    // left.
    Statement(t, QStringLiteral("DELETE FROM T_VAL")).execute();
    t.commit();
}

void TestConnection::cleanupTestCase()
{
    // Resets in dependency order: the connection before its database, and the database before the
    // server it may live on.
    m_conn.reset();
    m_db.reset();
    m_server.reset();
}

int TestConnection::count(const QString &where)
{
    // A read-only read-committed transaction sees every commit made so far, but nothing that is
    // still uncommitted.
    Transaction t(*m_conn, TransactionOptions::readOnlyCommitted());
    t.start();
    // The condition is appended as raw SQL, so callers pass complete predicates such as "D IS
    // NULL".
    Statement s(t, QStringLiteral("SELECT COUNT(*) FROM T_VAL WHERE ") + where);
    s.execute();
    s.fetch();
    const int n = s.value(0).asInt();
    t.commit();
    return n;
}

void TestConnection::textRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("Firma");
    QTest::newRow("Polish letters") << QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    QTest::newRow("euro and dashes") << QStringLiteral("€ – „cudzysłów”");
    QTest::newRow("quote") << QStringLiteral("O'Neil");
    // An empty QString must come back empty from V and B, and as 60 blanks from C.
    QTest::newRow("empty") << QString();
}

void TestConnection::textRoundTrip()
{
    QFETCH(QString, text);
    Transaction t(*m_conn);
    t.start();
    // One named parameter may feed several places; :T fills all three columns with the same value.
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, C, V, B) VALUES (1, :T, :T, :T)"));
    ins.setParameter(QStringLiteral("T"), text);
    ins.execute();
    t.commit();

    t.start();
    Statement sel(t, QStringLiteral("SELECT C, V, B FROM T_VAL WHERE ID = 1"));
    sel.execute();
    QVERIFY(sel.fetch());
    // CHAR comes back padded with blanks to its length.
    QCOMPARE(sel.value(QStringLiteral("C")).asString(), text.leftJustified(60));
    // Column names are looked up without regard to letter case, so "v" finds column V.
    QCOMPARE(sel.value(QStringLiteral("v")).asString(), text);
    QCOMPARE(sel.value(2).asString(), text);
    QVERIFY(!sel.fetch());
    t.commit();
}

void TestConnection::longBlobRoundTrip()
{
    QString text;
    // 5000 lines of about 40 characters give over 100000 characters, including non-ASCII letters,
    // for the blob to carry.
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("DELETE FROM Rozlicz WHERE Nazwa='Łódź %1';\n").arg(i);
    QVERIFY(text.size() > 100000);
    Transaction t(*m_conn);
    t.start();
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, B) VALUES (1, :B)"));
    ins.setParameter(QStringLiteral("B"), text);
    ins.execute();
    t.commit();
    t.start();
    Statement sel(t, QStringLiteral("SELECT B FROM T_VAL"));
    sel.execute();
    QVERIFY(sel.fetch());
    QCOMPARE(sel.value(0).asString(), text);
    t.commit();
}

void TestConnection::nullsReadAsEmpty()
{
    Transaction t(*m_conn);
    t.start();
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, C, V, B, N, D, I) VALUES (1, :C, :V, :B, :N, :D, :I)"));
    for (const char *p : {"C", "V", "B", "N", "D", "I"})
        ins.setParameter(QString::fromLatin1(p), Value());
    ins.execute();
    Statement sel(t, QStringLiteral("SELECT C, V, B, N, D, I FROM T_VAL"));
    sel.execute();
    QVERIFY(sel.fetch());
    for (int i = 0; i < 6; ++i)
        QVERIFY2(sel.value(i).isNull(), qPrintable(sel.columns()[i].name));
    // Nulls read back as neutral values: an empty Currency, a null Date, an empty string and 0.
    QCOMPARE(sel.value(QStringLiteral("N")).asCurrency(), Currency());
    QVERIFY(sel.value(QStringLiteral("D")).asDate().isNull());
    QCOMPARE(sel.value(QStringLiteral("V")).asString(), QString());
    QCOMPARE(sel.value(QStringLiteral("I")).asInt(), 0);
    t.commit();
}

void TestConnection::amountRoundTrip_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0.0000";
    // Raw values count ten-thousandths: 42675 is 4.2675. The largest and smallest qint64 values
    // still fit NUMERIC(18,4).
    QTest::newRow("rate") << qint64(42675) << "4.2675";
    QTest::newRow("negative") << qint64(-12345) << "-1.2345";
    QTest::newRow("smallest step") << qint64(1) << "0.0001";
    QTest::newRow("minus smallest step") << qint64(-1) << "-0.0001";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "922337203685477.5807";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-922337203685477.5808";
}

void TestConnection::amountRoundTrip()
{
    QFETCH(qint64, raw);
    QFETCH(QString, text);
    Transaction t(*m_conn);
    t.start();
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, N) VALUES (1, :N)"));
    ins.setParameter(QStringLiteral("N"), Currency::fromRaw(raw));
    ins.execute();
    // The server sees the same number: its own text of the value.
    Statement sel(t, QStringLiteral("SELECT N, CAST(N AS VARCHAR(30)) FROM T_VAL"));
    sel.execute();
    QVERIFY(sel.fetch());
    QCOMPARE(sel.value(0).asCurrency().raw(), raw);
    QCOMPARE(sel.value(1).asString(), text);
    // The client's text of the value must match the server's own cast exactly, down to four
    // decimals and the sign.
    QCOMPARE(sel.value(0).asString(), text);
    t.commit();
}

void TestConnection::dateRoundTrip_data()
{
    QTest::addColumn<QDate>("date");
    // Date's zero is 1899-12-30 (see dateZeroIsNull), so 1899-12-31 is day 1 and 1899-12-29 lies
    // before day 0, a negative day number.
    QTest::newRow("day 1") << QDate(1899, 12, 31);
    QTest::newRow("before day 0") << QDate(1899, 12, 29);
    QTest::newRow("first document day") << QDate(2018, 1, 1);
    QTest::newRow("leap day") << QDate(2024, 2, 29);
    QTest::newRow("far future") << QDate(2100, 12, 31);
}

void TestConnection::dateRoundTrip()
{
    QFETCH(QDate, date);
    const Date d = Date::fromQDate(date);
    // None of these dates may equal the null date, or the round trip would store NULL instead.
    QVERIFY(!d.isNull());
    Transaction t(*m_conn);
    t.start();
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, D) VALUES (1, :D)"));
    ins.setParameter(QStringLiteral("D"), d);
    ins.execute();
    Statement sel(t, QStringLiteral("SELECT D, CAST(D AS VARCHAR(10)) FROM T_VAL"));
    sel.execute();
    QVERIFY(sel.fetch());
    QCOMPARE(sel.value(0).asDate(), d);
    QCOMPARE(sel.value(1).asString(), date.toString(Qt::ISODate));
    t.commit();
}

void TestConnection::dateZeroIsNull()
{
    QCOMPARE(Date::fromYmd(1899, 12, 30), Date());
    Transaction t(*m_conn);
    t.start();
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, D) VALUES (1, :D)"));
    // The zero Date is written as SQL NULL, which count then finds with D IS NULL.
    ins.setParameter(QStringLiteral("D"), Date());
    ins.execute();
    t.commit();
    QCOMPARE(count(QStringLiteral("D IS NULL")), 1);
}

void TestConnection::characterOutsideWin1250Refused()
{
    Transaction t(*m_conn);
    t.start();
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, V) VALUES (1, :V)"));
    ins.setParameter(QStringLiteral("V"), QStringLiteral("Señor"));
    try {
        // The character check happens in execute rather than in setParameter, and its error names
        // both the rejected character and the code page.
        ins.execute();
        QFAIL("a character outside WIN1250 was accepted");
    } catch (const ConversionError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("„ñ”")), qPrintable(e.message()));
        QVERIFY(e.message().contains(QStringLiteral("Windows-1250")));
    }
    // A composed text is checked the same way.
    Statement composed(t, QStringLiteral("INSERT INTO T_VAL (ID, V) VALUES (2, 'Привет')"), Statement::Parameters::None);
    QVERIFY_THROWS_EXCEPTION(ConversionError, composed.execute());
    t.commit();
    QCOMPARE(count(), 0);
}

void TestConnection::nameUsedTwiceAndCaseInsensitive()
{
    Transaction t(*m_conn);
    t.start();
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, I, V) VALUES (:Id, :ID, :Tekst)"));
    ins.setParameter(QStringLiteral("id"), 7);
    ins.setParameter(QStringLiteral("TEKST"), QStringLiteral("a:b"));
    ins.execute();
    QCOMPARE(ins.affectedRows(), quint64(1));
    // Names are listed upper-cased, each once, in the order they first appear. The colon inside
    // the bound value "a:b" is not taken as a parameter.
    QCOMPARE(ins.parameterNames(), (QStringList{QStringLiteral("ID"), QStringLiteral("TEKST")}));
    t.commit();
    QCOMPARE(count(QStringLiteral("ID = 7 AND I = 7 AND V = 'a:b'")), 1);
    // Setting a name that the statement does not use throws.
    QVERIFY_THROWS_EXCEPTION(db::Error, ins.setParameter(QStringLiteral("Brak"), 1));
}

void TestConnection::unsetParameterRefused()
{
    Transaction t(*m_conn);
    t.start();
    Statement ins(t, QStringLiteral("INSERT INTO T_VAL (ID, I) VALUES (:Id, :I)"));
    ins.setParameter(QStringLiteral("Id"), 1);
    QVERIFY_THROWS_EXCEPTION(db::Error, ins.execute());
    t.commit();
    QCOMPARE(count(), 0);
}

void TestConnection::composedTextRunsAsWritten()
{
    Transaction t(*m_conn);
    t.start();
    // Without parameter parsing, the colons, the ":Nazwa" and the "?" inside the literal stay
    // text, and the trailing semicolon is accepted.
    Statement s(t, QStringLiteral("INSERT INTO T_VAL (ID, V) VALUES (3, 'godz. 12:30 :Nazwa ?');"),
                Statement::Parameters::None);
    QVERIFY(s.parameterNames().isEmpty());
    s.execute();
    t.commit();
    QCOMPARE(count(QStringLiteral("V = 'godz. 12:30 :Nazwa ?'")), 1);
}

void TestConnection::serverErrorCarriesTextAndCode()
{
    Transaction t(*m_conn);
    t.start();
    Statement(t, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (1)")).execute();
    try {
        Statement(t, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (1)")).execute();
        QFAIL("a duplicate key was accepted");
    } catch (const db::Error &e) {
        // The error keeps the server's code, the SQLSTATE 23000 and a message naming the table.
        QVERIFY(e.hasCode(isc_unique_key_violation));
        QCOMPARE(e.sqlState(), QStringLiteral("23000"));
        QVERIFY2(e.message().contains(QStringLiteral("T_VAL")), qPrintable(e.message()));
    }
    try {
        Statement(t, QStringLiteral("SELECT NIE_MA FROM T_VAL")).execute();
        QFAIL("an unknown column was accepted");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(QStringLiteral("NIE_MA")), qPrintable(e.message()));
    }
    // Both failing statements leave the transaction usable, so it can still be rolled back.
    t.rollback();
}

void TestConnection::failingStatementLeavesNothing()
{
    Transaction t(*m_conn);
    t.start();
    Statement(t, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (1)")).execute();
    t.commit();
    // The second of the selected rows breaks the key: none of them stays.
    t.start();
    // 2 - id + id is 2 for both selected relation rows, so both inserted rows have ID 2. The
    // second collides with the first, and the whole statement is undone.
    Statement many(t, QStringLiteral("INSERT INTO T_VAL (ID) SELECT 2 - RDB$RELATION_ID + RDB$RELATION_ID FROM RDB$RELATIONS "
                                     "WHERE RDB$RELATION_ID IN (0, 1)"));
    QVERIFY_THROWS_EXCEPTION(db::Error, many.execute());
    // One statement kept, then another fails: rolling back leaves neither.
    Statement(t, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (5)")).execute();
    QVERIFY_THROWS_EXCEPTION(db::Error, Statement(t, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (1)")).execute());
    t.rollback();
    QCOMPARE(count(), 1);
}

void TestConnection::readCommittedSeesCommitRetainingSnapshotDoesNot()
{
    Transaction writer(*m_conn);
    // Three transactions share one connection: a writer, a read-only snapshot and a read-only
    // read-committed reader.
    Transaction snapshot(*m_conn, TransactionOptions::readOnlySnapshot());
    Transaction committed(*m_conn, TransactionOptions::readOnlyCommitted());
    writer.start();
    snapshot.start();
    committed.start();
    auto countIn = [](Transaction &t) {
        Statement s(t, QStringLiteral("SELECT COUNT(*) FROM T_VAL"));
        s.execute();
        s.fetch();
        return s.value(0).asInt();
    };
    QCOMPARE(countIn(snapshot), 0);
    Statement(writer, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (1)")).execute();
    // Before any commit, the read-committed reader does not see the writer's insert.
    QCOMPARE(countIn(committed), 0);
    // commitRetaining makes the insert visible to read-committed readers and keeps the writer
    // active; the snapshot still counts 0.
    writer.commitRetaining();
    QVERIFY(writer.isActive());
    QCOMPARE(countIn(committed), 1);
    QCOMPARE(countIn(snapshot), 0);
    // The writer goes on in its retained context and sees its own work.
    QCOMPARE(countIn(writer), 1);
    writer.commit();
    snapshot.commit();
    committed.commit();
}

void TestConnection::severalTransactionsOnOneAttachment()
{
    // Three concurrent transactions on one attachment are independent: rolling back b removes only
    // ID 2.
    Transaction a(*m_conn), b(*m_conn), c(*m_conn);
    a.start();
    b.start();
    c.start();
    Statement(a, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (1)")).execute();
    Statement(b, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (2)")).execute();
    Statement(c, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (3)")).execute();
    a.commit();
    b.rollback();
    c.commit();
    QCOMPARE(count(QStringLiteral("ID IN (1, 3)")), 2);
    QCOMPARE(count(), 2);
}

void TestConnection::closingCommitsOpenTransactions()
{
    auto other = m_db->connect();
    Transaction open(*other);
    open.start();
    Statement(open, QStringLiteral("INSERT INTO T_VAL (ID, V) VALUES (9, 'zostaje')")).execute();
    Statement reader(open, QStringLiteral("SELECT ID FROM T_VAL"));
    reader.execute();
    // Closing the connection commits its open transaction, leaving row 9 visible, and marks both
    // the transaction and its cursor as closed.
    other->close();
    QVERIFY(!open.isActive());
    QVERIFY(!reader.isOpen());
    QCOMPARE(count(QStringLiteral("ID = 9")), 1);
}

void TestConnection::destroyedTransactionRollsBack()
{
    {
        // The transaction is destroyed at the end of this block without a commit, and its insert
        // is rolled back.
        Transaction t(*m_conn);
        t.start();
        Statement(t, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (4)")).execute();
    }
    QCOMPARE(count(), 0);
}

void TestConnection::commitClosesCursors()
{
    Transaction t(*m_conn);
    t.start();
    Statement(t, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (1)")).execute();
    Statement(t, QStringLiteral("INSERT INTO T_VAL (ID) VALUES (2)")).execute();
    Statement sel(t, QStringLiteral("SELECT ID FROM T_VAL ORDER BY ID"));
    sel.execute();
    QVERIFY(sel.fetch());
    // commitRetaining leaves the cursor open, so fetching continues with row 2.
    t.commitRetaining();
    QVERIFY(sel.isOpen());
    QVERIFY(sel.fetch());
    QCOMPARE(sel.value(0).asInt(), 2);
    // Re-executing reopens the cursor, and a full commit then closes it, after which fetch returns
    // false.
    sel.execute();
    t.commit();
    QVERIFY(!sel.isOpen());
    QVERIFY(!sel.fetch());
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"

