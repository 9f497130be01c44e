/*
 * Checks the schema a TempDatabase is created with: each table's columns, types, NOT NULL flags
 * and WIN1250 character set, the named indexes, connection-private work tables, cascading removal
 * of a company's rows, the default entry date, Polish sort order of names, the guarded GENER row
 * and the message for duplicates. One database and one connection serve the whole test case.
 * init() empties the tables the tests fill, so fixed ids and unique values can be reused by each
 * test. Rows stored by exec are visible to later column() reads.
 */
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/IdGenerator.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/SqlProbe.h"
#include "support/TempDatabase.h"

#include <QTest>
#include <memory>

using namespace db;

using db::Statement;
using db::Transaction;
using db::TransactionOptions;

class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tableColumns_data();
    void tableColumns();
    void namedIndexes_data();
    void namedIndexes();
    void workTablesAreConnectionPrivate_data();
    void workTablesAreConnectionPrivate();
    void deletingCompanyDeletesItsData();
    void rowOfCompanyNewerThanSnapshot();
    void entryDateDefaultsToToday_data();
    void entryDateDefaultsToToday();
    void companyNamesInPolishOrder();
    void generatorHoldsExactlyOneRow();
    void safetyNetsRefuseDuplicates_data();
    void safetyNetsRefuseDuplicates();

private:
    void exec(const QString &sql);
    QStringList column(const QString &sql);

    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<db::Connection> m_conn;
};

void TestSchema::initTestCase()
{
    // Created once per test case rather than per test, so every test shares this database and
    // m_conn.
    m_db = std::make_unique<TempDatabase>();
    m_conn = m_db->connect();
}

void TestSchema::init()
{
    // Deleting from FIRMY also removes the company rows of the dependent tables (see
    // deletingCompanyDeletesItsData). KURSY, WCZYTANE and OPERATOR have no FIRMA_ID, so they are
    // emptied directly. GENER is left alone.
    for (const char *table : {"FIRMY", "KURSY", "WCZYTANE", "OPERATOR"})
        exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
}

void TestSchema::exec(const QString &sql)
{
    SqlProbe::exec(*m_conn, sql);
}

QStringList TestSchema::column(const QString &sql)
{
    return SqlProbe::column(*m_conn, sql);
}

// Every column as "NAME TYPE" with "!" for NOT NULL, in table order.
void TestSchema::tableColumns_data()
{
    QTest::addColumn<QString>("columns");
    // Each row's data tag is the table name, which tableColumns reads back with currentDataTag.
    const auto row = [](const char *table, const char *columns) { QTest::newRow(table) << QString::fromLatin1(columns); };
    row("FIRMY", "FIRMA_ID INTEGER!|NAZWA CHAR(80)!|DOST_COFNIJ VARCHAR(1)!|COFNIJ_SQL BLOB|NIP VARCHAR(10)");
    row("WYCIAGI_POZ", "FIRMA_ID INTEGER!|KOD_WAL VARCHAR(3)!|REF_WYCIAGU VARCHAR(64)!|REF_POZYCJI VARCHAR(64)!|"
                       "TRANS_ID INTEGER|ROZLICZ_ID INTEGER|DATA_WPR DATE");
    row("RACH_WAL", "FIRMA_ID INTEGER!|KOD_WAL VARCHAR(3)!");
    row("GENER", "NEXT_ID INTEGER");
    row("OPERATOR", "OPER_ID INTEGER!|NAZWA VARCHAR(30)!|HASLO VARCHAR(40)");
    row("KURSY", "KURS_ID INTEGER!|DATA DATE!|KOD_WAL CHAR(3)!|PRZEL INTEGER!|KURS NUMERIC(18,4)!");
    row("WCZYTANE", "DATA_PUBL DATE|PLIK_XML VARCHAR(64)");
    row("TRANS", "TRANS_ID INTEGER!|FIRMA_ID INTEGER!|KONTRAHENT CHAR(50)|KOD_OPER CHAR(1)|NR_DOKUM CHAR(40)|"
                 "KOD_WAL CHAR(3)!|NETTO_WAL NUMERIC(18,4)|VAT_WAL NUMERIC(18,4)|DATA_TRANS DATE!|DATA_KURS DATE|"
                 "KURS NUMERIC(18,4)!|PRZEL INTEGER!|NETTO_PLN NUMERIC(18,4)|VAT_PLN NUMERIC(18,4)|"
                 "NETTO_ROZL NUMERIC(18,4)|VAT_ROZL NUMERIC(18,4)|ROZLICZONE CHAR(1)|NIE_LICZ_ROZN CHAR(1)|DATA_WPR DATE");
    row("ROZLICZ", "ROZLICZ_ID INTEGER!|FIRMA_ID INTEGER!|TRANS_ID INTEGER!|NR_DOKUM VARCHAR(40)|DATA_ROZL DATE!|"
                   "KOD_OPER CHAR(1)!|KOD_WAL CHAR(3)!|NETTO_WAL NUMERIC(18,4)|VAT_WAL NUMERIC(18,4)|"
                   "NETTO_PLN NUMERIC(18,4)|VAT_PLN NUMERIC(18,4)|NETTO_PLUS NUMERIC(18,4)|NETTO_MINUS NUMERIC(18,4)|"
                   "VAT_PLUS NUMERIC(18,4)|VAT_MINUS NUMERIC(18,4)|DATA_KURS DATE|KURS NUMERIC(18,4)!|PRZEL INTEGER!|"
                   "ZAKS CHAR(1)!|WPLATA_TRANS_ID INTEGER|DATA_WPR DATE");
    row("RR", "WPIS_ID INTEGER!|FIRMA_ID INTEGER!|ORG_DOC_ID INTEGER!|KONTRAHENT VARCHAR(50)|KOD_OPER CHAR(1)!|"
              "NR_DOKUM VARCHAR(40)|KOD_WAL CHAR(3)!|NETTO_WAL NUMERIC(18,4)|VAT_WAL NUMERIC(18,4)|DATA_TRANS_A DATE!|"
              "DATA_TRANS_B DATE!|DATA_KURS_A DATE|DATA_KURS_B DATE|KURS_A NUMERIC(18,4)!|KURS_B NUMERIC(18,4)!|"
              "NETTO_PLN_A NUMERIC(18,4)|NETTO_PLN_B NUMERIC(18,4)|VAT_PLN_A NUMERIC(18,4)|VAT_PLN_B NUMERIC(18,4)|"
              "NETTO_PLUS NUMERIC(18,4)|NETTO_MINUS NUMERIC(18,4)|VAT_PLUS NUMERIC(18,4)|VAT_MINUS NUMERIC(18,4)");
    row("SP", "WPIS_ID INTEGER!|FIRMA_ID INTEGER!|ORG_DOC_ID INTEGER!|KOD_OPER CHAR(1)|KOD_WAL CHAR(3)!|PRZEL INTEGER!|"
              "KONTRAHENT VARCHAR(50)|NR_DOKUM_WPL VARCHAR(40)|NR_DOKUM_WYP VARCHAR(40)|KWOTA_WAL NUMERIC(18,4)!|"
              "DATA_WPL DATE!|DATA_WYP DATE!|DATA_KURS_WPL DATE|DATA_KURS_WYP DATE|KURS_WPL NUMERIC(18,4)!|"
              "KURS_WYP NUMERIC(18,4)!|KWOTA_PLN_WPL NUMERIC(18,4)!|KWOTA_PLN_WYP NUMERIC(18,4)!|"
              "ROZN_PLUS NUMERIC(18,4)|ROZN_MINUS NUMERIC(18,4)");
    row("KONTO", "WPIS_ID INTEGER!|FIRMA_ID INTEGER!|DATA_TRANS DATE!|KOD_WAL CHAR(3)!|DATA_KURS DATE|"
                 "KWOTA_WAL NUMERIC(18,4)!|PRZEL INTEGER!|KURS NUMERIC(18,4)!|DOST_WAL NUMERIC(18,4)!|KSIEG_ID INTEGER");
    row("TMP_TRANS", "TRANS_ID INTEGER!|ROZLICZ_ID INTEGER!|ORD VARCHAR(1)|KONTRAHENT VARCHAR(50)|KOD_OPER VARCHAR(1)!|"
                     "KOD_WAL VARCHAR(3)!|NR_DOKUM_FAKT VARCHAR(40)|NR_DOKUM_ROZL VARCHAR(40)|NETTO_WAL NUMERIC(18,4)|"
                     "VAT_WAL NUMERIC(18,4)|DATA_TRANS_A DATE!|DATA_TRANS_B DATE|DATA_KURS_A DATE|DATA_KURS_B DATE|"
                     "KURS_A NUMERIC(18,4)!|KURS_B NUMERIC(18,4)|PRZEL INTEGER!|NETTO_PLN_A NUMERIC(18,4)|"
                     "NETTO_PLN_B NUMERIC(18,4)|VAT_PLN_A NUMERIC(18,4)|VAT_PLN_B NUMERIC(18,4)|NETTO_PLUS NUMERIC(18,4)|"
                     "NETTO_MINUS NUMERIC(18,4)|VAT_PLUS NUMERIC(18,4)|VAT_MINUS NUMERIC(18,4)|NIE_LICZ_ROZN VARCHAR(1)|"
                     "DATA_WPR DATE!");
    row("TMP_KONTO", "WPIS_ID INTEGER!|KOD_WAL VARCHAR(3)!|DATA_TRANS DATE!|DATA_KURS DATE|KWOTA_WAL NUMERIC(18,4)|"
                     "PRZEL INTEGER!|KURS NUMERIC(18,4)!|DOST_WAL NUMERIC(18,4)!|KONTO_WPIS_ID INTEGER!");
}

void TestSchema::tableColumns()
{
    const QString table = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, columns);
    Transaction t(*m_conn, TransactionOptions::readOnlySnapshot());
    t.start();
    // The column's own NULL flag wins over its domain's, and a missing flag counts as nullable.
    // The LEFT JOIN keeps columns that have no character set, such as INTEGER.
    Statement s(t, QStringLiteral(
        "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, F.RDB$CHARACTER_LENGTH, "
        "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), CS.RDB$CHARACTER_SET_NAME "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
        "WHERE RF.RDB$RELATION_NAME = :T ORDER BY RF.RDB$FIELD_POSITION"));
    s.setParameter(QStringLiteral("T"), table);
    s.execute();
    QStringList found;
    while (s.fetch()) {
        QString type;
        // Firebird's field type codes are mapped to declared names. Any other code shows as "type
        // N", so an unexpected type fails the final comparison visibly.
        switch (s.value(1).asInt()) {
        case 8: type = QStringLiteral("INTEGER"); break;
        case 12: type = QStringLiteral("DATE"); break;
        case 14: type = QStringLiteral("CHAR(%1)").arg(s.value(4).asInt()); break;
        case 37: type = QStringLiteral("VARCHAR(%1)").arg(s.value(4).asInt()); break;
        // The scale is stored negative: a NUMERIC(18,4) column has precision 18 and scale -4,
        // printed back as NUMERIC(18,4) after the negation.
        case 16: type = QStringLiteral("NUMERIC(%1,%2)").arg(s.value(3).asInt()).arg(-s.value(2).asInt()); break;
        case 261: type = QStringLiteral("BLOB"); break;
        default: type = QStringLiteral("type %1").arg(s.value(1).asInt());
        }
        // System names are padded with blanks, so they are trimmed before being joined.
        found.append(s.value(0).asString().trimmed() + QLatin1Char(' ') + type
                     + (s.value(5).asInt() ? QStringLiteral("!") : QString()));
        const QString charset = s.value(6).asString().trimmed();
        // The "CHAR" match also covers VARCHAR, so every text column and BLOB must carry WIN1250.
        if (type.contains(QLatin1String("CHAR")) || type == QLatin1String("BLOB"))
            QCOMPARE(charset, QStringLiteral("WIN1250"));
    }
    t.commit();
    // Comparing the joined string checks the count, order, types and nullability of the columns at
    // once.
    QCOMPARE(found.join(QLatin1Char('|')), columns);
}

void TestSchema::namedIndexes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("unique");
    // Data tags are index names; unique marks indexes that must refuse duplicate keys.
    QTest::newRow("PK_FIRMY") << "FIRMY" << "FIRMA_ID" << true;
    QTest::newRow("FIRMY_NAZWA") << "FIRMY" << "NAZWA" << true;
    QTest::newRow("FK_RACH_WAL") << "RACH_WAL" << "FIRMA_ID" << false;
    QTest::newRow("TMP_TRANS_DATA_A") << "TMP_TRANS" << "DATA_TRANS_A,ORD" << false;
    QTest::newRow("TMP_KONTO_DATA_TRANS") << "TMP_KONTO" << "KOD_WAL,DATA_TRANS" << false;
    QTest::newRow("KURSY_DATA_WAL") << "KURSY" << "DATA,KOD_WAL" << true;
    QTest::newRow("KURSY_WAL_DATA") << "KURSY" << "KOD_WAL,DATA" << false;
    QTest::newRow("WCZYTANE_PLIK_XML") << "WCZYTANE" << "PLIK_XML" << true;
    QTest::newRow("TRANS_FIRMA_OPER_DATA") << "TRANS" << "FIRMA_ID,KOD_OPER,DATA_TRANS" << false;
    QTest::newRow("ROZLICZ_TRANS_ID") << "ROZLICZ" << "TRANS_ID" << false;
    QTest::newRow("ROZLICZ_FIRMA") << "ROZLICZ" << "FIRMA_ID" << false;
    QTest::newRow("PK_WYCIAGI_POZ") << "WYCIAGI_POZ" << "FIRMA_ID,KOD_WAL,REF_WYCIAGU,REF_POZYCJI" << true;
}

void TestSchema::namedIndexes()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    QFETCH(bool, unique);
    const QString index = QString::fromLatin1(QTest::currentDataTag());
    // A missing index gives an empty list, and a null RDB$UNIQUE_FLAG counts as not unique, so one
    // compare checks existence, table and uniqueness.
    const QStringList info = column(QStringLiteral(
        "SELECT TRIM(I.RDB$RELATION_NAME) || '/' || COALESCE(I.RDB$UNIQUE_FLAG, 0) FROM RDB$INDICES I "
        "WHERE I.RDB$INDEX_NAME = '%1'").arg(index));
    QCOMPARE(info, QStringList{table + QLatin1Char('/') + QString::number(unique ? 1 : 0)});
    const QStringList segments = column(QStringLiteral(
        "SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = '%1' ORDER BY RDB$FIELD_POSITION").arg(index));
    QCOMPARE(segments.join(QLatin1Char(',')), columns);
}

void TestSchema::workTablesAreConnectionPrivate_data()
{
    QTest::addColumn<QString>("insert");
    // %1 is the only value that differs between rows and becomes the row id in the test.
    QTest::newRow("TMP_TRANS") << "INSERT INTO TMP_TRANS (TRANS_ID, ROZLICZ_ID, KOD_OPER, KOD_WAL, DATA_TRANS_A, KURS_A, "
                                  "PRZEL, DATA_WPR) VALUES (%1, 0, 'S', 'EUR', '2024-01-02', 4.3, 1, '2024-01-02')";
    QTest::newRow("TMP_KONTO") << "INSERT INTO TMP_KONTO (WPIS_ID, KOD_WAL, DATA_TRANS, PRZEL, KURS, DOST_WAL, KONTO_WPIS_ID) "
                                  "VALUES (%1, 'EUR', '2024-01-02', 1, 4.3, 10, 1)";
}

void TestSchema::workTablesAreConnectionPrivate()
{
    QFETCH(QString, insert);
    const QString table = QString::fromLatin1(QTest::currentDataTag());
    // Two fresh connections besides m_conn, so the rows seen by one can be checked against the
    // other.
    auto first = m_db->connect();
    auto second = m_db->connect();
    auto rows = [&table](db::Connection &c) {
        Transaction t(c, TransactionOptions::readOnlyCommitted());
        t.start();
        Statement s(t, QStringLiteral("SELECT COUNT(*) FROM ") + table);
        s.execute();
        s.fetch();
        const int n = s.value(0).asInt();
        t.commit();
        return n;
    };
    for (auto *c : {first.get(), second.get()}) {
        Transaction t(*c);
        t.start();
        // The first connection stores ids 1 and 3, the second id 2, each in a committed
        // transaction. Parameters::None passes the text as it is, without the named-parameter
        // scan.
        Statement(t, insert.arg(c == first.get() ? 1 : 2), Statement::Parameters::None).execute();
        if (c == first.get())
            Statement(t, insert.arg(3), Statement::Parameters::None).execute();
        t.commit();
    }
    // Each connection sees its own rows, kept across commits.
    QCOMPARE(rows(*first), 2);
    QCOMPARE(rows(*second), 1);
    // The rows go with the connection.
    first->close();
    first = m_db->connect();
    // A new connection starts with the table empty, while the second connection's row is still
    // there.
    QCOMPARE(rows(*first), 0);
    QCOMPARE(rows(*second), 1);
}

void TestSchema::deletingCompanyDeletesItsData()
{
    // Ids are offset per company (10 + firma for TRANS, 20 + firma for ROZLICZ and so on), so
    // company 1 gets TRANS 11 and company 2 gets TRANS 12, with no key clash.
    for (int firma : {1, 2}) {
        const QString id = QString::number(firma);
        exec(QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (%1, 'Firma %1', 'N')").arg(id));
        exec(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (%1, 'EUR')").arg(id));
        exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, KOD_WAL, DATA_TRANS, KURS, PRZEL) "
                            "VALUES (%1, %2, 'S', 'EUR', '2024-01-02', 4.3, 1)").arg(10 + firma).arg(firma));
        exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, KURS, PRZEL, ZAKS) "
                            "VALUES (%1, %2, %3, '2024-02-01', 'S', 'EUR', 4.4, 1, 'N')").arg(20 + firma).arg(firma).arg(10 + firma));
        exec(QStringLiteral("INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, DATA_TRANS_A, DATA_TRANS_B, "
                            "KURS_A, KURS_B) VALUES (%1, %2, %3, 'S', 'EUR', '2024-01-02', '2024-02-01', 4.3, 4.4)")
                 .arg(30 + firma).arg(firma).arg(10 + firma));
        exec(QStringLiteral("INSERT INTO SP (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_WAL, PRZEL, KWOTA_WAL, DATA_WPL, DATA_WYP, "
                            "KURS_WPL, KURS_WYP, KWOTA_PLN_WPL, KWOTA_PLN_WYP) VALUES (%1, %2, %3, 'EUR', 1, 10, "
                            "'2024-01-02', '2024-02-01', 4.3, 4.4, 43, 44)").arg(40 + firma).arg(firma).arg(10 + firma));
        exec(QStringLiteral("INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, KWOTA_WAL, PRZEL, KURS, DOST_WAL) "
                            "VALUES (%1, %2, '2024-01-02', 'EUR', 10, 1, 4.3, 10)").arg(50 + firma).arg(firma));
        exec(QStringLiteral("INSERT INTO WYCIAGI_POZ (FIRMA_ID, KOD_WAL, REF_WYCIAGU, REF_POZYCJI, TRANS_ID) "
                            "VALUES (%1, 'EUR', 'W1', 'P1', %2)").arg(firma).arg(10 + firma));
    }
    // Only the FIRMY row is deleted. Every dependent table must then have lost company 1's row and
    // kept company 2's.
    exec(QStringLiteral("DELETE FROM FIRMY WHERE FIRMA_ID = 1"));
    for (const char *table : {"RACH_WAL", "TRANS", "ROZLICZ", "RR", "SP", "KONTO", "WYCIAGI_POZ"}) {
        const QString t = QString::fromLatin1(table);
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIRMA_ID = 1").arg(t)), QStringList{"0"});
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIRMA_ID = 2").arg(t)), QStringList{"1"});
    }
}

// A snapshot transaction that began before a company existed can still store
// the company's rows (the currency accounts of a new company are added so).
void TestSchema::rowOfCompanyNewerThanSnapshot()
{
    // older starts before FIRMY row 7 exists; the exec below stores that row separately.
    Transaction older(*m_conn);
    older.start();
    exec(QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (7, 'Nowa', 'N')"));
    // The insert goes through older, whose snapshot predates company 7, yet it must succeed and
    // commit.
    Statement(older, QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (7, 'EUR')")).execute();
    older.commit();
    QCOMPARE(column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = 7")), QStringList{"EUR"});
}

void TestSchema::entryDateDefaultsToToday_data()
{
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("table");
    QTest::newRow("TRANS") << "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, KOD_WAL, DATA_TRANS, KURS, PRZEL) "
                              "VALUES (5, 1, 'Z', 'USD', '2019-05-06', 3.8, 1)"
                           << "TRANS";
    QTest::newRow("ROZLICZ") << "INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, KURS, "
                                "PRZEL, ZAKS) VALUES (6, 1, 5, '2019-06-07', 'Z', 'USD', 3.9, 1, 'N')"
                             << "ROZLICZ";
}

void TestSchema::entryDateDefaultsToToday()
{
    QFETCH(QString, insert);
    QFETCH(QString, table);
    // The rows under test name FIRMA_ID 1, so that company is stored first.
    exec(QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (1, 'A', 'N')"));
    exec(insert);
    // The inserts leave out DATA_WPR. Casting it to VARCHAR(10) yields YYYY-MM-DD, the same form
    // as Qt::ISODate, so it must equal today.
    QCOMPARE(column(QStringLiteral("SELECT CAST(DATA_WPR AS VARCHAR(10)) FROM ") + table),
             QStringList{QDate::currentDate().toString(Qt::ISODate)});
}

void TestSchema::companyNamesInPolishOrder()
{
    // The names go in one by one as bound parameter values, so the Polish letters reach the
    // database as parameters rather than as SQL text.
    const QStringList names = {"Zeta", "Łódź", "Lublin", "Śrem", "Sopot", "Ania", "Ćma", "Cyna", "Żuraw", "Źródło", "Ostrów", "Ósemka"};
    int id = 1;
    for (const QString &n : names) {
        Transaction t(*m_conn);
        t.start();
        Statement s(t, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (:Id, :Nazwa, 'N')"));
        s.setParameter(QStringLiteral("Id"), id++);
        s.setParameter(QStringLiteral("Nazwa"), n);
        s.execute();
        t.commit();
    }
    // The expected order puts each accented letter just after its base letter: Cyna before Ćma,
    // Lublin before Łódź, Ostrów before Ósemka, Sopot before Śrem, and Zeta, Źródło, Żuraw in that
    // order.
    QCOMPARE(column(QStringLiteral("SELECT NAZWA FROM FIRMY ORDER BY NAZWA")),
             (QStringList{"Ania", "Cyna", "Ćma", "Lublin", "Łódź", "Ostrów", "Ósemka", "Sopot", "Śrem", "Zeta",
                          "Źródło", "Żuraw"}));
}

void TestSchema::generatorHoldsExactlyOneRow()
{
    // Relies on init() leaving GENER untouched, so the row the database was created with is still
    // there.
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM GENER")), QStringList{"1"});
    // Adding a second row, deleting the row and setting NEXT_ID to 0 must each fail, leaving the
    // single row in place.
    QVERIFY_THROWS_EXCEPTION(db::Error, exec(QStringLiteral("INSERT INTO GENER (NEXT_ID) VALUES (100)")));
    QVERIFY_THROWS_EXCEPTION(db::Error, exec(QStringLiteral("DELETE FROM GENER")));
    QVERIFY_THROWS_EXCEPTION(db::Error, exec(QStringLiteral("UPDATE GENER SET NEXT_ID = 0")));
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM GENER")), QStringList{"1"});
}

void TestSchema::safetyNetsRefuseDuplicates_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each row stores first, then a second statement that the schema must treat as a duplicate of
    // it.
    QTest::newRow("rate of a currency and day")
        << "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (1, '2024-01-02', 'EUR', 1, 4.3)"
        << "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (2, '2024-01-02', 'EUR', 1, 4.4)";
    QTest::newRow("imported file")
        << "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-01-02', 'a001z240102')"
        << "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-01-03', 'a001z240102')";
    // ' JAN ' differs from 'Jan' only in case and surrounding blanks, yet must count as the same
    // user name.
    QTest::newRow("user name in another case")
        << "INSERT INTO OPERATOR (OPER_ID, NAZWA) VALUES (1, 'Jan')"
        << "INSERT INTO OPERATOR (OPER_ID, NAZWA) VALUES (2, ' JAN ')";
    // The two names differ only in trailing blanks, which must not make them distinct.
    QTest::newRow("company name with trailing blanks")
        << "INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (1, 'Firma', 'N')"
        << "INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (2, 'Firma  ', 'N')";
}

void TestSchema::safetyNetsRefuseDuplicates()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // init() has emptied the table, so the first statement must succeed.
    exec(first);
    try {
        exec(second);
        QFAIL("a duplicate was stored");
    } catch (const db::Error &e) {
        // Each kind of duplicate must yield a db::Error whose message starts with the same text,
        // whichever index or check caught it.
        QVERIFY2(e.message().startsWith(QStringLiteral("Taki wpis już istnieje")), qPrintable(e.message()));
    }
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"

