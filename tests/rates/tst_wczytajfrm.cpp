/*
 * Drives the rate download window against a local HTTPS server that serves three generated NBP
 * tables for 1–3 February 2024 and a listing naming them. init starts that server, adds an [NBP]
 * section pointing the program's ini file at it, then starts DyferonProgram and shows the main
 * window; cleanup tears everything down in reverse. The cases open TWczytajFrm modally and act
 * inside it through onModal handlers. They also watch the PobieranieKursow signals postep and
 * tabelaWczytana to see the progress bar and the buttons while tables load. A last case checks
 * GlowneOkno::RokArchiwum on its own.
 */
#include "app/logic/GlowneOkno.h"
#include "app/windows/DyferonProgram.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
#include "core/gui/DyferonApplication.h"
#include "core/TGlobal.h"
#include "rates/PobieranieKursow.h"
#include "rates/windows/TWczytajFrm.h"
#include "support/GuiTestCase.h"
#include "support/NbpTables.h"
#include "support/ProgramFixture.h"
#include "support/TestHttpsServer.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace core;
using namespace rates;
using namespace app;

namespace {
// Directory holding the test certificate, key and CA file, fixed at build time by the
// DYFERON_TEST_DATA macro.
const QString Data = QStringLiteral(DYFERON_TEST_DATA);
}

class TestWczytajFrm : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void downloadFromMainWindow();
    void emptyRunShowsNoProgress();
    void closingRefusedWhileRunning();
    void archiveYear_data();
    void archiveYear();

private:
    // Owners of the fixture, server and program; init creates fresh ones for each test.
    std::unique_ptr<ProgramFixture> m_fixture;
    std::unique_ptr<TestHttpsServer> m_server;
    std::unique_ptr<DyferonProgram> m_program;
};

void TestWczytajFrm::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    // The server must exist before the ini is written, because its port goes into the [NBP]
    // section.
    m_server = std::make_unique<TestHttpsServer>(Data + QStringLiteral("/test-server.pem"), Data + QStringLiteral("/test-server.key"));
    QFile ini(m_fixture->configDirectory() + QStringLiteral("/Dyferon.ini"));
    // Appending keeps whatever the fixture already wrote into Dyferon.ini.
    QVERIFY(ini.open(QIODevice::Append));
    ini.write(QStringLiteral("\n[NBP]\nSerwer=127.0.0.1\nPort=%1\nCA=%2/test-ca.pem\n").arg(m_server->port()).arg(Data).toUtf8());
    ini.close();
    QStringList names;
    // For i = 1..3, the table for 2024-02-0i is numbered 0(i+20), giving 021, 022 and 023. Each
    // uses rates from NbpTables::usualRates(i) and is served under the path the listing names.
    for (int i = 1; i <= 3; ++i) {
        const QDate day(2024, 2, i);
        names.append(NbpTables::fileName(i + 20, day));
        m_server->serve(QStringLiteral("/dane/kursy/xml/") + names.last() + QStringLiteral(".xml"),
                        NbpTables::table(QStringLiteral("0%1/A/NBP/2024").arg(i + 20), day, NbpTables::usualRates(i)));
    }
    // The listing served as dir.txt names exactly the three files served above.
    m_server->serve(QStringLiteral("/dane/kursy/xml/dir.txt"), NbpTables::directory(names, true));
    clearExpectations();
    m_program = std::make_unique<DyferonProgram>();
    // Start is given the fixture's directory, so it runs only after the ini is complete.
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
    App_Operator = QStringLiteral("KIEROWNIKPLUS");
    m_program->MainFrm().show();
}

void TestWczytajFrm::cleanup()
{
    // Released in reverse of creation order: the program, then the server, then the fixture.
    m_program.reset();
    m_server.reset();
    m_fixture.reset();
}

void TestWczytajFrm::downloadFromMainWindow()
{
    TMainFrm &main = m_program->MainFrm();
    // Shows "-" before any table is loaded; after the run it shows the date of the newest table.
    QCOMPARE(main.lblTabData->text(), QStringLiteral("-"));
    QStringList listed;
    QStringList progress;
    bool shownBefore = true;
    bool shownAfter = true;
    TWczytajFrm *window = &m_program->Okna().WczytajFrm();
    // Progress text is recorded only while the bar is visible, so a signal sent with the bar
    // hidden leaves no entry.
    connect(&window->Pobieranie(), &PobieranieKursow::postep, this, [&] {
        if (window->Postep->isVisible())
            progress.append(window->Postep->text());
    });
    // The handler runs while the window is modal. The list and bar are read right after
    // WczytajBtn->click(), so the click must return only once the download has ended.
    onModal<TWczytajFrm>([&](TWczytajFrm *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("NBP - kursy średnie walut obcych "));
        shownBefore = w->Postep->isVisible();
        QCOMPARE(w->findChild<QGroupBox *>()->title(), QStringLiteral("Wczytane tabele kursów NBP "));
        QCOMPARE(w->WczytajBtn->text(), QStringLiteral("&Wczytaj kursy NBP"));
        w->WczytajBtn->click();
        for (int i = 0; i < w->ListaTabel->count(); ++i)
            listed.append(w->ListaTabel->item(i)->text());
        shownAfter = w->Postep->isVisible();
        QVERIFY(w->WczytajBtn->isEnabled());
        w->ZamknijBtn->click();
    });
    main.PobierzBtn->click();
    QCOMPARE(listed, (QStringList{"021/A/NBP/2024 z 01-02-2024", "022/A/NBP/2024 z 02-02-2024",
                                  "023/A/NBP/2024 z 03-02-2024"}));
    // The bar shows only while the run works, counting its tables.
    QVERIFY(!shownBefore);
    // Four steps for three tables: one at 0 before the first table, then one after each table.
    QCOMPARE(progress, (QStringList{"0 z 3", "1 z 3", "2 z 3", "3 z 3"}));
    QVERIFY(!shownAfter);
    // Exactly one message line, the completion notice.
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Informacja: Wczytywanie kursów zakończone!")});
    QCOMPARE(main.lblTabData->text(), QStringLiteral("03-02-2024"));
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestWczytajFrm::emptyRunShowsNoProgress()
{
    // Everything the server has is imported already.
    TWczytajFrm *window = &m_program->Okna().WczytajFrm();
    // Running the download once directly leaves nothing new on the server for the window's own
    // run.
    window->Pobieranie().WczytajKursy();
    // Drops the first run's message, so only the window's run is compared.
    messages.clear();
    bool shown = false;
    // shown latches to true if the bar was visible at any postep signal.
    connect(&window->Pobieranie(), &PobieranieKursow::postep, this, [&] { shown = shown || window->Postep->isVisible(); });
    onModal<TWczytajFrm>([](TWczytajFrm *w) {
        w->WczytajBtn->click();
        w->ZamknijBtn->click();
    });
    window->Execute();
    QVERIFY(!shown);
    QVERIFY(!window->Postep->isVisible());
    // When nothing is new, this notice replaces the completion message.
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Informacja: Operacja zakończona - nie znaleziono nowszych danych.")});
}

void TestWczytajFrm::closingRefusedWhileRunning()
{
    TWczytajFrm *window = &m_program->Okna().WczytajFrm();
    QList<bool> visibleAfterClose;
    QList<bool> buttonsDuringRun;
    // On each loaded table, tries to close the window both ways while the run is still going.
    connect(&window->Pobieranie(), &PobieranieKursow::tabelaWczytana, this, [&] {
        window->close();
        window->reject();
        visibleAfterClose.append(window->isVisible());
        buttonsDuringRun.append(window->WczytajBtn->isEnabled() || window->ZamknijBtn->isEnabled());
    });
    onModal<TWczytajFrm>([](TWczytajFrm *w) {
        w->WczytajBtn->click();
        // Once the click returns the run is over, so this close is expected to take effect.
        w->close();
    });
    window->Execute();
    // Three tables give three signals. Each time the window stayed open and both buttons were
    // disabled.
    QCOMPARE(visibleAfterClose, (QList<bool>{true, true, true}));
    QCOMPARE(buttonsDuringRun, (QList<bool>{false, false, false}));
    QVERIFY(!window->isVisible());
}

void TestWczytajFrm::archiveYear_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("year");
    // RokArchiwum gives the year before today's: 2025-01-10 gives 2024 and 2026-12-12 gives 2025.
    // A 2016 date gives 2015, and so does a date in 2014.
    QTest::newRow("January") << QDate(2025, 1, 10) << 2024;
    QTest::newRow("December") << QDate(2026, 12, 12) << 2025;
    QTest::newRow("2016") << QDate(2016, 6, 1) << 2015;
    QTest::newRow("before 2016") << QDate(2014, 6, 1) << 2015;
}

void TestWczytajFrm::archiveYear()
{
    QFETCH(QDate, today);
    QFETCH(int, year);
    QCOMPARE(GlowneOkno::RokArchiwum(today), year);
}

int main(int argc, char *argv[])
{
    // The application object is built before qExec runs any test, since the tests create widgets.
    DyferonApplication app(argc, argv);
    TestWczytajFrm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wczytajfrm.moc"

