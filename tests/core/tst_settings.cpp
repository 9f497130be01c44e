/*
 * Tests persistence in UserSettings and TWindow: the current firm id, grid column widths, window
 * geometry and the workspace month kept per user, all stored through QSettings in an INI file.
 * initTestCase points XDG_CONFIG_HOME at a temporary directory before any QSettings use. init
 * deletes the settings directory before each slot, so every slot starts as a first run. conf and
 * writeConf read and write the raw file bytes, so a slot can check exactly what was written or
 * build a file by hand.
 */
#include "core/AppError.h"
#include "core/gui/GridColumns.h"
#include "core/TWindow.h"
#include "core/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace core;

// Settings are written into a temporary XDG_CONFIG_HOME, set before the first
// use of QSettings and emptied before every test.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstRunFindsNothing();
    void companyIdStored();
    void companyIdMissingIsMinusOne();
    void gridWidthsAtLeastFive();
    void gridWidthsBeyondColumnsIgnored();
    void unchangedValuesAreNotWritten();
    void windowGeometry();
    void windowPartlyMissingValues();
    void nonIntegerValueRaises();
    void tableViewColumns();
    void workspaceMonthPerUser();
    void workspaceMonthNotAMonth_data();
    void workspaceMonthNotAMonth();

private:
    // This is the INI file that QSettings opens on this platform for the organisation and
    // application names used here, under XDG_CONFIG_HOME.
    QString confPath() const { return m_dir.filePath(QStringLiteral("Welmora/Dyferon.conf")); }
    QByteArray conf() const;
    void writeConf(const QByteArray &content);

    QTemporaryDir m_dir;
};

void TestSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // It must be set before the first QSettings is made, or settings would go to the user's real
    // configuration directory.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
}

void TestSettings::init()
{
    // Removing the whole directory also deletes the .conf file, so the next slot finds no settings
    // at all.
    QDir(m_dir.filePath(QStringLiteral("Welmora"))).removeRecursively();
}

QByteArray TestSettings::conf() const
{
    QFile f(confPath());
    // When there is no file, the result is an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestSettings::writeConf(const QByteArray &content)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("Welmora")));
    QFile f(confPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void TestSettings::workspaceMonthPerUser()
{
    // The names differ only in case, or hold a slash, a backslash, a space or a percent escape;
    // each must round-trip to its own month, so no two of them may map to the same key.
    const QStringList uzytkownicy{"Jan", "JAN", "KIEROWNIKPLUS", "Łucja/Kadry", "a b\\c", "x%2Fy"};
    for (int i = 0; i < uzytkownicy.size(); ++i)
        SaveWorkspaceMonth(uzytkownicy[i], 2020 + i, i + 1);
    for (int i = 0; i < uzytkownicy.size(); ++i)
        QCOMPARE(LoadWorkspaceMonth(uzytkownicy[i]), std::optional(std::pair(2020 + i, i + 1)));
    QCOMPARE(LoadWorkspaceMonth(QStringLiteral("Ktoś")), std::nullopt);
    // No name, nothing stored.
    SaveWorkspaceMonth(QString(), 2024, 5);
    // An empty user name stores nothing, and loading it gives nullopt.
    QCOMPARE(LoadWorkspaceMonth(QString()), std::nullopt);
    // The other settings are not touched.
    QCOMPARE(GetCurrentFirmId(), -1);
}

void TestSettings::workspaceMonthNotAMonth_data()
{
    QTest::addColumn<QVariant>("rok");
    QTest::addColumn<QVariant>("miesiac");
    QTest::newRow("month 13") << QVariant(2024) << QVariant(13);
    QTest::newRow("month 0") << QVariant(2024) << QVariant(0);
    QTest::newRow("no year") << QVariant() << QVariant(3);
    QTest::newRow("year 0") << QVariant(0) << QVariant(3);
}

void TestSettings::workspaceMonthNotAMonth()
{
    QFETCH(QVariant, rok);
    QFETCH(QVariant, miesiac);
    {
        // The braces end the QSettings object before LoadWorkspaceMonth reads, so the forged
        // values are already on disk; removing the group first clears values left by earlier rows.
        QSettings s(QStringLiteral("Welmora"), QStringLiteral("Dyferon"));
        s.remove(QStringLiteral("Uzytkownik"));
        if (rok.isValid())
            s.setValue(QStringLiteral("Uzytkownik/Jan/Rok"), rok);
        s.setValue(QStringLiteral("Uzytkownik/Jan/Miesiac"), miesiac);
    }
    // A month outside 1..12, a missing year or year 0 must all give nullopt.
    QCOMPARE(LoadWorkspaceMonth(QStringLiteral("Jan")), std::nullopt);
}

void TestSettings::firstRunFindsNothing()
{
    QCOMPARE(GetCurrentFirmId(), 0);
    // When nothing is saved, the designed widths come back unchanged.
    QCOMPARE(LoadGridColWidths(QStringLiteral("TransGrid"), {60, 120}), (QList<int>{60, 120}));
    TWindow w(QStringLiteral("Dyferon"), QStringLiteral("MainFrm"));
    w.setWidth(804);
    // Read reports false when nothing is saved and leaves the width set on the object.
    QVERIFY(!w.Read());
    QCOMPARE(w.Width(), 804);
}

void TestSettings::companyIdStored()
{
    SaveCurrentFirmId(17);
    QCOMPARE(GetCurrentFirmId(), 17);
    // The firm id is stored under the General section as Firma_Id.
    QVERIFY(conf().contains("Firma_Id=17"));
    SaveCurrentFirmId(0);
    QCOMPARE(GetCurrentFirmId(), 0);
}

void TestSettings::companyIdMissingIsMinusOne()
{
    SaveGridColWidths(QStringLiteral("RRGrid"), {70});
    QCOMPARE(GetCurrentFirmId(), -1);
}

void TestSettings::gridWidthsAtLeastFive()
{
    SaveGridColWidths(QStringLiteral("TransGrid"), {100, 0, -3, 50});
    // Saved widths 0 and -3 come back as 5, and the fifth column, which has no saved value, keeps
    // its designed 80.
    QCOMPARE(LoadGridColWidths(QStringLiteral("TransGrid"), {80, 80, 80, 80, 80}), (QList<int>{100, 5, 5, 50, 80}));
    // The registry's layout: Grid\<name>\Kol<i>.
    QSettings raw(confPath(), QSettings::IniFormat);
    // In the INI file, keys sit under Grid/<grid name>/Kol<index>.
    QCOMPARE(raw.value(QStringLiteral("Grid/TransGrid/Kol0")).toInt(), 100);
    QCOMPARE(raw.value(QStringLiteral("Grid/TransGrid/Kol3")).toInt(), 50);
    // Another grid keeps its designed widths.
    QCOMPARE(LoadGridColWidths(QStringLiteral("SPGrid"), {33}), QList<int>{33});
}

void TestSettings::gridWidthsBeyondColumnsIgnored()
{
    SaveGridColWidths(QStringLiteral("BankGrid"), {10, 20, 30, 40});
    // The result always has the length of the designed list, so saved widths past that count are
    // dropped.
    QCOMPARE(LoadGridColWidths(QStringLiteral("BankGrid"), {1, 2}), (QList<int>{10, 20}));
}

void TestSettings::unchangedValuesAreNotWritten()
{
    // Written by hand in a form QSettings would never write itself: the file
    // stays byte for byte what it was while the stored numbers do not change.
    const QByteArray byHand = "[General]\nFirma_Id = 4\n\n[Grid]\nTransGrid\\Kol0 = 100\nTransGrid\\Kol1 = 5\n\n"
                              "[MainFrm]\nLeft = 0\nTop = 10\nWidth = 804\nHeight = 500\n";
    writeConf(byHand);
    SaveCurrentFirmId(4);
    SaveGridColWidths(QStringLiteral("TransGrid"), {100, 5});
    TWindow w(QStringLiteral("Dyferon"), QStringLiteral("MainFrm"));
    QVERIFY(w.Read());
    w.Write();
    QCOMPARE(conf(), byHand);
    // Changing one width rewrites the file, and the new value reads back.
    SaveGridColWidths(QStringLiteral("TransGrid"), {100, 6});
    QVERIFY(conf() != byHand);
    QCOMPARE(LoadGridColWidths(QStringLiteral("TransGrid"), {1, 1}), (QList<int>{100, 6}));
}

void TestSettings::windowGeometry()
{
    TWindow w(QStringLiteral("Dyferon"), QStringLiteral("MainFrm"));
    w.setLeft(-40);
    w.setTop(-3);
    w.setWidth(900);
    w.setHeight(-1);
    // Negative Left and Top become 0 when set, while a Height of -1 is kept and round-trips.
    QCOMPARE(w.Left(), 0);
    QCOMPARE(w.Top(), 0);
    w.Write();
    TWindow r(QStringLiteral("Dyferon"), QStringLiteral("MainFrm"));
    QVERIFY(r.Read());
    QCOMPARE(r.Left(), 0);
    QCOMPARE(r.Width(), 900);
    QCOMPARE(r.Height(), -1);
    QCOMPARE(r.Name(), QStringLiteral("MainFrm"));
    QCOMPARE(r.ApplicationName(), QStringLiteral("Dyferon"));
}

void TestSettings::windowPartlyMissingValues()
{
    // The hand-written file has a negative Left, and no Top or Height.
    writeConf("[MainFrm]\nLeft=-20\nWidth=640\n");
    TWindow w(QStringLiteral("Dyferon"), QStringLiteral("MainFrm"));
    w.setTop(33);
    QVERIFY(w.Read());
    // The negative Left read from the file becomes 0, the missing Top keeps the 33 set before
    // Read, and Height, never set, reads as 0.
    QCOMPARE(w.Left(), 0);
    QCOMPARE(w.Top(), 33);
    QCOMPARE(w.Width(), 640);
    QCOMPARE(w.Height(), 0);
}

void TestSettings::nonIntegerValueRaises()
{
    // Text where a whole number should be must raise AppError, both for the firm id and for a grid
    // width.
    writeConf("[General]\nFirma_Id=abc\n\n[Grid]\nRozliczGrid\\Kol0=szeroka\n");
    QVERIFY_THROWS_EXCEPTION(AppError, GetCurrentFirmId());
    QVERIFY_THROWS_EXCEPTION(AppError, LoadGridColWidths(QStringLiteral("RozliczGrid"), {1}));
}

void TestSettings::tableViewColumns()
{
    QStandardItemModel model(2, 3);
    QTableView grid;
    grid.setObjectName(QStringLiteral("RozliczGrid"));
    grid.setModel(&model);
    // The minimum section size is lowered to 1 so the view really holds width 3; both views use
    // the same object name, which is the key for their widths.
    grid.horizontalHeader()->setMinimumSectionSize(1);
    grid.setColumnWidth(0, 120);
    grid.setColumnWidth(1, 3);
    grid.setColumnWidth(2, 77);
    SaveGridCol(&grid);
    // The stored 3 reads back as 5.
    QCOMPARE(LoadGridColWidths(QStringLiteral("RozliczGrid"), {0, 0, 0}), (QList<int>{120, 5, 77}));

    QTableView other;
    other.setObjectName(QStringLiteral("RozliczGrid"));
    other.setModel(&model);
    other.horizontalHeader()->setMinimumSectionSize(1);
    LoadGridCol(&other);
    QCOMPARE(other.columnWidth(0), 120);
    QCOMPARE(other.columnWidth(1), 5);
    QCOMPARE(other.columnWidth(2), 77);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

