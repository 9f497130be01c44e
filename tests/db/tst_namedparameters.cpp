/*
 * Checks that NamedParameters rewrites each :Name in SQL to a positional ? and lists the names
 * upper-cased, in order of appearance. Colons inside string literals, quoted identifiers and line
 * or block comments are left as they are, and a colon not followed by a name is not a parameter.
 * No application object is created, since only strings are involved.
 */
#include "db/NamedParameters.h"

#include <QTest>

using namespace db;

class TestNamedParameters : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestNamedParameters::parse_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("positional");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("none") << "select 1 from rdb$database" << "select 1 from rdb$database" << QStringList();
    QTest::newRow("two names") << "Where Firma_Id=:Firma_Id And Kod_Oper=:Kod_Oper"
                               << "Where Firma_Id=? And Kod_Oper=?" << QStringList{"FIRMA_ID", "KOD_OPER"};
    // Names compare without regard to case, but each occurrence keeps its own slot, so :X and :x
    // give two entries, both X.
    QTest::newRow("a name twice") << "where a=:X or b=:x" << "where a=? or b=?" << QStringList{"X", "X"};
    // The name stops at ',' and ')', which stay in the positional text along with the final ';'.
    QTest::newRow("name ends at punctuation") << "VALUES (:Data_Publ, :Plik_Xml);" << "VALUES (?, ?);"
                                              << QStringList{"DATA_PUBL", "PLIK_XML"};
    QTest::newRow("colon inside a literal") << "select ':nie' from t where a=:Tak" << "select ':nie' from t where a=?"
                                            << QStringList{"TAK"};
    // The doubled quote is an escaped quote inside the literal, so the literal continues past it
    // and :Neil is not taken.
    QTest::newRow("doubled quote inside a literal") << "where s='O'':Neil' and a=:A" << "where s='O'':Neil' and a=?"
                                                    << QStringList{"A"};
    QTest::newRow("quoted identifier") << "select \":x\" from t where a=:A" << "select \":x\" from t where a=?"
                                       << QStringList{"A"};
    QTest::newRow("line comment") << "select 1 -- :skip\nfrom t where a=:A" << "select 1 -- :skip\nfrom t where a=?"
                                  << QStringList{"A"};
    QTest::newRow("block comment") << "select /* :skip */ 1 from t where a=:A" << "select /* :skip */ 1 from t where a=?"
                                   << QStringList{"A"};
    QTest::newRow("lone colon") << "select a : b" << "select a : b" << QStringList();
}

void TestNamedParameters::parse()
{
    QFETCH(QString, sql);
    QFETCH(QString, positional);
    QFETCH(QStringList, names);
    const db::NamedParameters parsed(sql);
    QCOMPARE(parsed.positionalSql(), positional);
    QCOMPARE(parsed.names(), names);
}

QTEST_APPLESS_MAIN(TestNamedParameters)
#include "tst_namedparameters.moc"

