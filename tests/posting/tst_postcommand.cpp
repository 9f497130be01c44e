/*
 * Runs the dyferon-admin executable's post and unpost commands as child processes against a test
 * company database and checks exit codes, printed output and table contents. Each test gets a
 * fresh FirmaTestowa and a temporary ini file that points the tool at its database; argumenty adds
 * that --config to every command. Proces starts the tool and can react to each output line as it
 * arrives, which lets tests kill a run or start a second one at a chosen step. koniec pumps an
 * event loop until the process ends, and admin combines the two for plain runs. Exit codes
 * checked: 0 done, 1 error or refusal, 3 nothing to post, -1 crash or timeout.
 */
#include "posting/Ksiegowanie.h"
#include "support/FirmaTestowa.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace posting;

namespace {

// One finished run: the exit code as computed in koniec, all stdout lines (each trimmed and
// followed by a newline) and stderr as one string.
struct Run
{
    int code = -1;
    QString out, err;
};

// A started dyferon-admin; `naLinie` sees each line of its output as it comes.
class Proces
{
public:
    explicit Proces(const QStringList &arguments)
    {
        // Only whole lines are taken here. A last line without a newline stays buffered until
        // koniec reads the rest.
        QObject::connect(&p, &QProcess::readyReadStandardOutput, [this] {
            while (p.canReadLine()) {
                const QString linia = QString::fromUtf8(p.readLine()).trimmed();
                out += linia + QLatin1Char('\n');
                // Called from inside koniec's event loop, so a callback may signal the process or
                // start another one mid-run.
                if (naLinie)
                    naLinie(linia);
            }
        });
        p.start(QStringLiteral(DYFERON_ADMIN_PATH), arguments);
    }
    // Waits for the end (at most a minute).
    Run koniec()
    {
        // If the process has already ended there is no wait at all.
        if (p.state() != QProcess::NotRunning) {
            QEventLoop loop;
            QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            // Checked again after connecting, since a finish that came before the connect would
            // otherwise leave the loop waiting for the full minute.
            if (p.state() != QProcess::NotRunning)
                loop.exec();
        }
        Run r;
        // -1 covers both a crash (e.g. SIGKILL gives CrashExit) and a timeout that leaves it
        // running.
        r.code = p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        out += QString::fromUtf8(p.readAllStandardOutput());
        r.out = out;
        r.err = QString::fromUtf8(p.readAllStandardError());
        // After a timeout the process is killed and reaped, so no child outlives the test.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        return r;
    }
    QProcess p;
    QString out;
    std::function<void(const QString &)> naLinie;
};

Run admin(const QStringList &arguments)
{
    Proces p(arguments);
    return p.koniec();
}

} // namespace

// dyferon-admin post and unpost: the run and its reversal without a window,
// for nightly jobs; a stopped, killed or concurrent run leaves nothing half done.
class TestPostCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void postPrintsTheReportAndUnpostReverts();
    void stoppedRunIsNonZeroAndChangesNothing();
    void nothingToPostKeepsTheLastRun();
    void allCompaniesInNameOrder();
    void unknownCompany();
    void killedRunChangesNothing_data();
    void killedRunChangesNothing();
    void twoCompaniesAtOnce();
    void sameCompanyTwiceIsRefused();

private:
    QStringList argumenty(const QString &polecenie, const QStringList &reszta) const
    {
        return QStringList{polecenie, QStringLiteral("--config"), m_ini} + reszta;
    }

    std::unique_ptr<FirmaTestowa> m_f;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_ini;
};

void TestPostCommand::init()
{
    m_f = std::make_unique<FirmaTestowa>();
    m_dir = std::make_unique<QTemporaryDir>();
    // The ini's only setting is the database file (Baza/Plik), so the tool opens the same file
    // that the fixture checks.
    m_ini = m_dir->filePath(QStringLiteral("Dyferon.ini"));
    QFile f(m_ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Baza]\nPlik=%1\n").arg(m_f->s().database().name()).toUtf8());
}

void TestPostCommand::cleanup()
{
    m_f.reset();
    m_dir.reset();
}

void TestPostCommand::postPrintsTheReportAndUnpostReverts()
{
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09"});
    const QStringList przed = m_f->zrzut();
    // The padded name must still match and is printed trimmed as "Firma: Firma".
    Run r = admin(argumenty("post", {"--company", " Firma "}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.out, QStringLiteral("Firma: Firma\nWeryfikacja ilości środków na kontach walutowych\n"
                                   "Przetwarzanie rozliczonych dokumentów\nDopisywanie wpłat na konto walutowe\n"
                                   "Rozrachunki - aktualizacja tabeli\nŚrodki pieniężne - aktualizacja tabeli\n"
                                   "Usuwanie z tabeli głównej całkowicie rozliczonych pozycji\nKsięgowanie zakończone!!!\n"
                                   "Rozrachunki (RR) - dopisano pozycji: 1; różnice PLN (+) 100,00, (-) 0,00\n"
                                   "Środki pieniężne (SP) - dopisano pozycji: 0; różnice PLN (+) 0,00, (-) 0,00\n"
                                   "Usunięto z tabeli głównej dokumentów: 1\n"));
    QCOMPARE(m_f->s().one("select count(*) from RR"), QStringLiteral("1"));

    // Unpost also accepts the numeric company id.
    r = admin(argumenty("unpost", {"--company", QString::number(m_f->firmaId())}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.out, QStringLiteral("Rozliczenia - dopisanie pozycji\nTransakcje - dopisanie pozycji\n"
                                   "Rozrachunki - usunięcie pozycji\n"
                                   "Przywrócono pozycji: 2 (transakcje: 1, rozliczenia: 1, konto: 0)\n"
                                   "Usunięto pozycji: 1 (rozrachunki: 1, środki pieniężne: 0, konto: 0)\n"));
    QVERIFY(r.err.contains(QStringLiteral("Odksięgowanie zakończone!")));
    // A snapshot equal to the one taken before posting shows that the revert restores every row.
    QCOMPARE(m_f->zrzut(), przed);

    // Only the last run can be reverted, so a second unpost fails with code 1.
    r = admin(argumenty("unpost", {"--company", "Firma"}));
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Nie można cofnąć operacji księgowania.")), qPrintable(r.err));
}

void TestPostCommand::stoppedRunIsNonZeroAndChangesNothing()
{
    m_f->wpisz({"L 2024-03-01 4 100", "L 2024-03-05 4.1 50", "- WYP/1 120 2024-03-04 4.2 2024-03-01"});
    const QStringList przed = m_f->zrzut();
    // The withdrawal of 120 can't be covered; the error quotes that amount, and the snapshot and
    // the undo flag show that nothing was written.
    const Run r = admin(argumenty("post", {"--company", "Firma"}));
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Kwota do rozliczenia: 120,00")), qPrintable(r.err));
    QCOMPARE(m_f->zrzut(), przed);
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("N"));
}

void TestPostCommand::nothingToPostKeepsTheLastRun()
{
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09",
                "S FV/2 700 0 2024-03-02 4.2 2024-03-01", "K KR/1 1000 0 2024-01-15 4 2024-01-12"});
    const QStringList przed = m_f->zrzut();
    Run r = admin(argumenty("post", {"--company", "Firma"}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList po = m_f->zrzut();
    const QString log = m_f->s().one(QStringLiteral("select COFNIJ_SQL from FIRMY"));

    // Only the unsettled invoice and the loan are left.
    r = admin(argumenty("post", {"--company", "Firma"}));
    // Code 3 with only the company header on stdout; the saved undo script and flag stay those of
    // the first run.
    QCOMPARE(r.code, 3);
    QCOMPARE(r.out, QStringLiteral("Firma: Firma\n"));
    QVERIFY2(r.err.contains(QStringLiteral("Brak pozycji do księgowania.")), qPrintable(r.err));
    QVERIFY2(!r.err.contains(QStringLiteral("Księgowanie zakończone")), qPrintable(r.err));
    QCOMPARE(m_f->zrzut(), po);
    QCOMPARE(m_f->s().one(QStringLiteral("select COFNIJ_SQL from FIRMY")), log);
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("T"));

    r = admin(argumenty("unpost", {"--company", "Firma"}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The undo kept from the first run still brings back the state from before it.
    QCOMPARE(m_f->zrzut(), przed);
}

void TestPostCommand::allCompaniesInNameOrder()
{
    const int alfa = m_f->s().addCompany(QStringLiteral("Alfa"));
    const int zeta = m_f->s().addCompany(QStringLiteral("Żeton"));
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09"}, zeta);
    m_f->wpisz({"S FV/2 1000 0 2024-03-01 4.2 2024-02-29", "R FV/2 W/2 1000 0 2024-03-10 4.3 2024-03-09"}, alfa);
    Run r = admin(argumenty("post", {"--all"}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Companies are processed in name order. "Firma" has nothing to post, yet the whole run exits
    // 0 because others did post.
    QCOMPARE(r.out.split('\n').filter("Firma: "), (QStringList{"Firma: Alfa", "Firma: Firma", "Firma: Żeton"}));
    QVERIFY(r.err.contains(QStringLiteral("Brak pozycji do księgowania.")));
    QCOMPARE(m_f->dostCofnij(alfa), QStringLiteral("T"));
    QCOMPARE(m_f->dostCofnij(zeta), QStringLiteral("T"));
    // The company with nothing to post gets no undo.
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("N"));
    // Nothing left to post anywhere.
    r = admin(argumenty("post", {"--all"}));
    // With nothing to post anywhere, --all exits 3, the same as a single empty company.
    QCOMPARE(r.code, 3);
    r = admin(argumenty("post", {"--company", "Żeton"}));
    QCOMPARE(r.code, 3);
}

void TestPostCommand::unknownCompany()
{
    Run r = admin(argumenty("post", {"--company", "Nieznana"}));
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Nie ma firmy „Nieznana”")), qPrintable(r.err));
    // With neither --company nor --all the tool exits 1 and names the missing option.
    r = admin(argumenty("post", {}));
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("--company")));
}

void TestPostCommand::killedRunChangesNothing_data()
{
    QTest::addColumn<int>("sygnal");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("komunikat");
    // SIGKILL is a crash, so koniec reports -1 and no message; SIGTERM must end with code 1 and
    // the first line of Ksiegowanie::Przerwano.
    QTest::newRow("SIGKILL") << int(SIGKILL) << -1 << QString();
    QTest::newRow("SIGTERM") << int(SIGTERM) << 1 << Ksiegowanie::Przerwano.section('\r', 0, 0);
}

void TestPostCommand::killedRunChangesNothing()
{
    QFETCH(int, sygnal);
    // Enough sales that the run is still writing when the signal is sent.
    m_f->wieleSprzedazy(5000);
    const QStringList przed = m_f->zrzut();
    Proces p(argumenty("post", {"--company", "Firma"}));
    // Killed (or asked to end) while it writes the settlement differences.
    bool zabity = false;
    p.naLinie = [&](const QString &linia) {
        if (linia == QLatin1String("Rozrachunki - aktualizacja tabeli")) {
            ::kill(static_cast<pid_t>(p.p.processId()), sygnal);
            zabity = true;
        }
    };
    const Run r = p.koniec();
    // Fails if the trigger line never appeared, so a run that finished before the kill can't pass.
    QVERIFY2(zabity, qPrintable(r.out + r.err));
    QTEST(r.code, "kod");
    QFETCH(QString, komunikat);
    QVERIFY2(r.err.contains(komunikat), qPrintable(r.err));
    QVERIFY(!r.out.contains(QStringLiteral("Księgowanie zakończone!!!")));
    QCOMPARE(m_f->zrzut(), przed);
    // Whichever way it ends, the interrupted run leaves the data untouched and records no undo.
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("N"));
}

void TestPostCommand::twoCompaniesAtOnce()
{
    const int druga = m_f->s().addCompany(QStringLiteral("Druga"));
    m_f->wieleSprzedazy(1500);
    m_f->wieleSprzedazy(1000, druga);
    // Only "Druga" gets an account: a 500 deposit less the 120 withdrawal leaves 380 in KONTO and
    // one 120 row in SP.
    m_f->wpisz({"L 2024-01-01 4 500", "- WYP/1 120 2024-03-04 4.2 2024-03-01"}, druga);
    Proces a(argumenty("post", {"--company", "Firma"}));
    Proces b(argumenty("post", {"--company", "Druga"}));
    // Both were started before either wait, so the two runs overlap.
    const Run ra = a.koniec();
    const Run rb = b.koniec();
    QVERIFY2(ra.code == 0, qPrintable(ra.err));
    QVERIFY2(rb.code == 0, qPrintable(rb.err));
    // The test expects two RR rows per count passed to wieleSprzedazy: 1500 gives 3000 and 1000
    // gives 2000.
    QCOMPARE(m_f->s().one(QStringLiteral("select count(*) from RR where FIRMA_ID=%1").arg(m_f->firmaId())),
             QStringLiteral("3000"));
    QCOMPARE(m_f->s().one(QStringLiteral("select count(*) from RR where FIRMA_ID=%1").arg(druga)), QStringLiteral("2000"));
    QCOMPARE(m_f->wiersze(QStringLiteral("select FIRMA_ID, KWOTA_WAL from SP")),
             QStringList{QStringLiteral("%1 120").arg(druga)});
    QCOMPARE(m_f->wiersze(QStringLiteral("select FIRMA_ID, DOST_WAL from KONTO")),
             QStringList{QStringLiteral("%1 380").arg(druga)});
    // Empty TRANS and ROZLICZ show that both companies' documents were fully settled and removed.
    QCOMPARE(m_f->s().one(QStringLiteral("select count(*) from TRANS")), QStringLiteral("0"));
    QCOMPARE(m_f->s().one(QStringLiteral("select count(*) from ROZLICZ")), QStringLiteral("0"));
}

void TestPostCommand::sameCompanyTwiceIsRefused()
{
    m_f->wieleSprzedazy(5000);
    Proces a(argumenty("post", {"--company", "Firma"}));
    std::unique_ptr<Proces> b;
    // The second run starts once the first has printed its first step, while it is still working
    // on the same company.
    a.naLinie = [&](const QString &linia) {
        if (!b && linia == QStringLiteral("Weryfikacja ilości środków na kontach walutowych"))
            b = std::make_unique<Proces>(argumenty("post", {"--company", "Firma"}));
    };
    const Run ra = a.koniec();
    QVERIFY(b);
    const Run rb = b->koniec();
    QVERIFY2(ra.code == 0, qPrintable(ra.err));
    // The overlapping run on the same company is refused with code 1, and the first still posts
    // all of its rows.
    QCOMPARE(rb.code, 1);
    QVERIFY2(rb.err.contains(QStringLiteral("Tę firmę właśnie księguje")), qPrintable(rb.err));
    QCOMPARE(m_f->s().one(QStringLiteral("select count(*) from RR")), QStringLiteral("10000"));
}

QTEST_GUILESS_MAIN(TestPostCommand)
#include "tst_postcommand.moc"
