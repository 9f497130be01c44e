/*
 * Implements the dyferon-admin command-line tool. run takes the first argument as a command name
 * and passes the rest to one handler per command. Handlers share helpers: parseDatabase for
 * commands that name a database directly; parseCompany and parseConfig for commands that read
 * connection settings from an ini file through KonfigZPliku; companies to resolve --company or
 * --all; and versionMatches to refuse a database whose schema version is not the one the program
 * works with. Each handler returns the process exit code. Each catches AppError and turns it into
 * fail, which writes to stderr and yields 1. Progress lines are flushed one by one, so output
 * appears as the work goes on.
 */
#include "AdminTool.h"

#include "CliMessages.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/TerminationSignals.h"
#include "core/WersjaProgramu.h"
#include "db/Connection.h"
#include "db/DatabaseBackup.h"
#include "db/DatabaseInit.h"
#include "db/DatabaseRestore.h"
#include "db/FbClient.h"
#include "db/DbError.h"
#include "db/DbSession.h"
#include "db/Konfig.h"
#include "db/SchemaUpgrade.h"
#include "db/SchemaVersion.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "einvoices/ImportEFaktur.h"
#include "entry/ImportDokumentow.h"
#include "documents/ListyDokumentow.h"
#include "posting/Ksiegowanie.h"
#include "posting/Odksiegowanie.h"
#include "rates/KursyNbp.h"
#include "rates/PobieranieKursow.h"
#include "reports/FormatyRaportu.h"
#include "reports/KontrolaKursow.h"
#include "reports/RaportKontroliKursow.h"
#include "reports/ListaKontaRap.h"
#include "reports/RaportKonta.h"
#include "reports/RaportyRoznic.h"
#include "reports/ZapisPdf.h"
#include "TerminalPrompt.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

using namespace rates;
using namespace db;
using namespace core;

namespace {

// Firebird user that parseDatabase uses when --user is not given.
const QString DefaultUser = QStringLiteral("SYSDBA");
// Password that parseDatabase uses when neither DYFERON_DB_PASSWORD nor --password-file supplies
// one.
const QString DefaultPassword = QStringLiteral("plonderig");

// The first line of a file, without its line end; false when unreadable.
bool firstLine(const QString &path, QString *line)
{
    // A missing or unreadable file returns false and leaves *line untouched, so the caller's
    // earlier value stays.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // readLine stops after the first '\n', so only the first line is read. An empty file gives an
    // empty text and still returns true.
    QString text = QString::fromUtf8(file.readLine());
    // Strips any run of trailing CR and LF characters, so "secret\r\n" and "secret\n" both become
    // "secret".
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    *line = text;
    return true;
}

// The first column of every row, trimmed.
QStringList names(db::Transaction &t, const QString &sql)
{
    db::Statement s(t, sql, db::Statement::Parameters::None);
    s.execute();
    QStringList out;
    while (s.fetch())
        out.append(s.value(0).asString().trimmed());
    return out;
}

// "wiersz", "wiersze" or "wierszy", as the number wants it.
QString wierszy(int n)
{
    // Polish plural of "row". 1 gives "wiersz". A number ending in 2–4, but not in 12–14, gives
    // "wiersze". Anything else gives "wierszy".
    if (n == 1)
        return QStringLiteral("wiersz");
    const int j = n % 10, d = n % 100;
    // Worked cases: 22 gives j=2, d=22, so "wiersze". 13 gives j=3, d=13, so "wierszy". 21 gives
    // j=1, so "wierszy". 0 and 5 also give "wierszy".
    return j >= 2 && j <= 4 && (d < 12 || d > 14) ? QStringLiteral("wiersze") : QStringLiteral("wierszy");
}

} // namespace

// Both streams write to the process's standard output and standard error.
AdminTool::AdminTool() : m_out(stdout), m_err(stderr)
{
    // UTF-8 is set explicitly so that the Polish messages are encoded the same way whatever the
    // locale.
    m_out.setEncoding(QStringConverter::Utf8);
    m_err.setEncoding(QStringConverter::Utf8);
}

int AdminTool::run(const QStringList &arguments)
{
    // No command at all is a usage error: the help text goes to stderr and the exit code is 2.
    if (arguments.isEmpty())
        return usage(2);
    const QString command = arguments.first();
    // QCommandLineParser::parse skips the first element as the program name. Putting
    // "dyferon-admin <command>" first keeps the real options in place. Example: ["post", "--all",
    // "--config", "a.ini"] becomes ["dyferon-admin post", "--all", "--config", "a.ini"].
    const QStringList rest = QStringList{QStringLiteral("dyferon-admin ") + command} + arguments.mid(1);
    if (command == QLatin1String("init-db"))
        return initDb(rest);
    if (command == QLatin1String("info"))
        return info(rest);
    if (command == QLatin1String("import-rates"))
        return importRates(rest);
    if (command == QLatin1String("post"))
        return post(rest);
    if (command == QLatin1String("unpost"))
        return unpost(rest);
    if (command == QLatin1String("import-documents"))
        return importDocuments(rest);
    if (command == QLatin1String("report"))
        return report(rest);
    if (command == QLatin1String("upgrade-db"))
        return upgradeDb(rest);
    if (command == QLatin1String("backup"))
        return backup(rest);
    if (command == QLatin1String("restore"))
        return restore(rest);
    if (command == QLatin1String("check-rates"))
        return checkRates(rest);
    if (command == QLatin1String("import-invoices"))
        return importInvoices(rest);
    // Requested help is printed to stdout and exits with 0.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help"))
        return usage(0);
    if (command == QLatin1String("--version")) {
        m_out << "dyferon-admin " << WersjaProgramu() << "\n";
        m_out.flush();
        return 0;
    }
    // An unknown command is named on stderr, then the help text follows with exit code 2.
    m_err << "Nieznane polecenie: " << command << "\n";
    return usage(2);
}

int AdminTool::usage(int code)
{
    // Help that was asked for (code 0) goes to stdout; help printed after an error goes to stderr
    // with the error.
    QTextStream &s = code == 0 ? m_out : m_err;
    s << "Użycie:\n"
         "  dyferon-admin init-db --database NAZWA [--admin-password-file PLIK] [--user NAZWA] [--password-file PLIK]\n"
         "                       [--no-next-step]\n"
         "      tworzy nową bazę danych z administratorem KIEROWNIKPLUS; hasło administratora\n"
         "      z pliku, ze zmiennej DYFERON_ADMIN_PASSWORD albo podane w terminalu;\n"
         "      --no-next-step: bez wskazówki, co wpisać w Dyferon.ini (gdy plik zapisuje skrypt)\n"
         "  dyferon-admin info --database NAZWA [--user NAZWA] [--password-file PLIK]\n"
         "      pokazuje, co zawiera baza danych\n"
         "  dyferon-admin import-rates --config PLIK [--year RRRR]\n"
         "      pobiera brakujące tabele kursów NBP bieżącego roku (albo archiwum roku RRRR)\n"
         "      do bazy i z serwera wskazanych w pliku Dyferon.ini\n"
         "  dyferon-admin post --config PLIK (--company NAZWA|ID | --all)\n"
         "      księguje rozliczone dokumenty i operacje bankowe firmy (albo wszystkich firm\n"
         "      po kolei według nazwy); kod wyjścia 0: zaksięgowano, 3: w żadnej firmie nie było\n"
         "      czego księgować, 1: któreś księgowanie przerwane (ta firma bez żadnych zmian)\n"
         "  dyferon-admin unpost --config PLIK --company NAZWA|ID\n"
         "      cofa ostatnie księgowanie firmy\n"
         "  dyferon-admin import-documents --config PLIK --company NAZWA|ID [--dry-run] PLIK_WPISOW\n"
         "      wprowadza dokumenty, operacje bankowe, kredyty, rozliczenia i spłaty z pliku\n"
         "      (pola oddzielone „;”, pierwszy wiersz to nazwy kolumn); przy jakimkolwiek\n"
         "      błędzie nie zapisuje niczego; --dry-run tylko sprawdza plik\n"
         "  dyferon-admin report --config PLIK (--company NAZWA|ID | --all) --month RRRR-MM\n"
         "                       --kind rr|rr-det|sp|sp-det|konto --out KATALOG\n"
         "      zapisuje raport miesiąca firmy (albo każdej firmy) w pliku PDF w katalogu;\n"
         "      firmę bez danych do raportu pomija\n"
         "  dyferon-admin upgrade-db --config PLIK [--no-backup]\n"
         "      uaktualnia bazę do wersji tego programu (kod wyjścia 0: uaktualniona albo już\n"
         "      aktualna, 1: błąd); przedtem wykonuje kopię zapasową obok bazy, chyba że --no-backup\n"
         "  dyferon-admin backup --config PLIK --out PLIK.fbk\n"
         "      kopia zapasowa bazy (usługą serwera Firebird, spójna także w czasie pracy innych)\n"
         "  dyferon-admin restore --in PLIK.fbk --database NAZWA [--replace] [--user NAZWA] [--password-file PLIK]\n"
         "      odtwarza bazę z kopii; istniejącą bazę zastępuje tylko z --replace i tylko wtedy,\n"
         "      gdy nikt jej nie używa\n"
         "  dyferon-admin check-rates --config PLIK (--company NAZWA|ID | --all) --month RRRR-MM\n"
         "                            [--out KATALOG]\n"
         "      sprawdza kursy dokumentów, operacji i rozliczeń miesiąca z tabelami NBP w bazie;\n"
         "      wiersz na każdą nieprawidłowość, z --out także PDF każdej firmy; kod wyjścia\n"
         "      0: bez nieprawidłowości, 4: są nieprawidłowości, 1: błąd\n"
         "  dyferon-admin import-invoices --config PLIK --company NAZWA|ID [--dry-run] SCIEZKA...\n"
         "      wprowadza faktury w walutach obcych z e-faktur (FA(3), FA(2)): plików XML, archiwów\n"
         "      ZIP i folderów z nimi; wiersz na każdy plik; faktury już wprowadzone pomija; przy\n"
         "      jakimkolwiek błędzie nie zapisuje niczego (kod wyjścia 1); --dry-run tylko sprawdza\n"
         "  dyferon-admin --version\n"
         "      pokazuje wersję programu\n";
    s.flush();
    // Returns its argument so that callers can write return usage(n).
    return code;
}

// Single error path for all handlers: prefixes "Błąd: ", flushes at once and always gives exit
// code 1, so callers can return fail(...) directly.
int AdminTool::fail(const QString &message)
{
    QString text = message;
    // Carriage returns in a message become line feeds, so each part of a multi-part message starts
    // its own line instead of overprinting.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_err << "Błąd: " << text << "\n";
    m_err.flush();
    return 1;
}

// Adds the database, user and password-file options to a parser that may already hold the caller's
// options, then parses once. Callers must therefore add their own options before calling, or parse
// would reject them as unknown. Returns false after reporting through fail.
bool AdminTool::parseDatabase(QCommandLineParser &parser, const QStringList &arguments, Baza &baza)
{
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Nazwa bazy: ścieżka pliku albo host:ścieżka."),
                                      QStringLiteral("NAZWA"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Użytkownik serwera Firebird (domyślnie SYSDBA)."),
                                  QStringLiteral("NAZWA"), DefaultUser);
    const QCommandLineOption passwordFile(
        QStringLiteral("password-file"),
        QStringLiteral("Plik z hasłem użytkownika serwera Firebird (albo zmienna DYFERON_DB_PASSWORD)."), QStringLiteral("PLIK"));
    parser.addOptions({database, user, passwordFile});
    // Parsing fails on an unknown option or on an option that lacks its value.
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        return false;
    }
    if (!parser.isSet(database)) {
        fail(QStringLiteral("Należy podać nazwę bazy: --database NAZWA."));
        return false;
    }
    baza.nazwa = parser.value(database);
    baza.uzytkownik = parser.value(user);
    // Password precedence: the environment variable replaces the built-in default. The next step
    // replaces both with the first line of --password-file when that option is given.
    baza.haslo = qEnvironmentVariable("DYFERON_DB_PASSWORD", DefaultPassword);
    // A password file that cannot be read stops the command rather than falling back to the
    // environment or the default.
    if (parser.isSet(passwordFile) && !firstLine(parser.value(passwordFile), &baza.haslo)) {
        fail(QStringLiteral("Nie można odczytać pliku %1.").arg(parser.value(passwordFile)));
        return false;
    }
    return true;
}

// Creates a new database. The administrator password comes from the first line of
// --admin-password-file, else from DYFERON_ADMIN_PASSWORD, else from a terminal prompt. Connection
// details come from parseDatabase.
int AdminTool::initDb(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption adminFile(QStringLiteral("admin-password-file"),
                                       QStringLiteral("Plik z hasłem administratora (pierwszy wiersz)."),
                                       QStringLiteral("PLIK"));
    // The set-up script writes Dyferon.ini itself: the advice to write it
    // would only mislead.
    const QCommandLineOption noNextStep(QStringLiteral("no-next-step"),
                                        QStringLiteral("Bez wskazówki, co wpisać w Dyferon.ini (plik zapisuje wywołujący)."));
    // Added before parseDatabase because that call runs the single parse; options added later
    // would be rejected as unknown.
    parser.addOptions({adminFile, noNextStep});
    Baza baza;
    if (!parseDatabase(parser, arguments, baza))
        return 1;

    QString adminPassword;
    if (parser.isSet(adminFile)) {
        if (!firstLine(parser.value(adminFile), &adminPassword))
            return fail(QStringLiteral("Nie można odczytać pliku %1.").arg(parser.value(adminFile)));
    } else if (qEnvironmentVariableIsSet("DYFERON_ADMIN_PASSWORD")) {
        adminPassword = qEnvironmentVariable("DYFERON_ADMIN_PASSWORD");
    } else {
        adminPassword = TerminalPrompt::readSecret(
            QStringLiteral("Hasło administratora %1 (co najmniej %2 znaków): ")
                .arg(db::DatabaseInit::AdministratorName)
                .arg(db::DatabaseInit::MinPasswordLength));
        // The repeat prompt is shown only on an interactive terminal, and only when
        // passwordProblem returns an empty text for the first entry. A password with a reported
        // problem goes on to create unchanged, without a second prompt.
        if (TerminalPrompt::isInteractive() && db::DatabaseInit::passwordProblem(adminPassword).isEmpty()
            && TerminalPrompt::readSecret(QStringLiteral("Powtórz hasło: ")) != adminPassword)
            return fail(QStringLiteral("Hasło wprowadzone powtórnie różni się od wprowadzonego hasła."));
    }

    try {
        const db::DatabaseInit::Report report =
            db::DatabaseInit::create(baza.nazwa, baza.uzytkownik, baza.haslo, adminPassword);
        m_out << "Utworzono bazę danych: " << report.database << "\n"
              << "Administrator: " << report.administrator << " (z podanym hasłem)\n";
        // Without --no-next-step, prints the ini lines that point the program at the new database,
        // using the name that create reported.
        if (!parser.isSet(noNextStep))
            m_out << "Dalej: w pliku Dyferon.ini obok programu (albo ~/.config/Welmora/Dyferon.ini) wpisz\n"
                  << "  [Baza]\n"
                  << "  Plik=" << report.database << "\n"
                  << "i uruchom program. Zawartość bazy pokazuje: dyferon-admin info --database " << report.database << "\n";
        m_out.flush();
        return 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Prints counts and schema objects of a database named on the command line. Only a read-only
// snapshot transaction is used, and the schema version is shown but not enforced, so this also
// works on databases that are older or newer than the program.
int AdminTool::info(const QStringList &arguments)
{
    QCommandLineParser parser;
    Baza baza;
    if (!parseDatabase(parser, arguments, baza))
        return 1;

    try {
        db::Connection connection;
        connection.open(baza.nazwa, baza.uzytkownik, baza.haslo);
        db::Transaction t(connection, db::TransactionOptions::readOnlySnapshot());
        t.start();
        // The four values come from subselects over RDB$DATABASE, the single-row system table, so
        // one fetch returns them all.
        db::Statement s(t, QStringLiteral("SELECT (SELECT COUNT(*) FROM FIRMY), (SELECT COUNT(*) FROM OPERATOR), "
                                          "(SELECT COUNT(*) FROM KURSY), (SELECT MAX(DATA_PUBL) FROM WCZYTANE) "
                                          "FROM RDB$DATABASE"));
        s.execute();
        s.fetch();
        // An empty date text, for example when WCZYTANE has no rows and MAX gives NULL, is printed
        // as "-" below.
        const QString last = DataNaStr(s.value(3).asDate());
        // The version is read inside the same snapshot transaction as the counts, so both describe
        // the same state of the database.
        const int wersja = SchemaVersion::read(t);
        m_out << "Baza danych: " << baza.nazwa << "\n"
              << "Wersja bazy: " << wersja;
        // A version mismatch is only noted next to the number; info does not stop on it.
        if (wersja != SchemaVersion::newest())
            m_out << " (program pracuje z wersją " << SchemaVersion::newest() << ")";
        m_out << "\n"
              << "Firmy: " << s.value(0).asInt() << "\n"
              << "Użytkownicy: " << s.value(1).asInt() << "\n"
              << "Kursy walut: " << s.value(2).asInt() << "\n"
              << "Ostatnia tabela kursów: "
              << (last.isEmpty() ? QStringLiteral("-") : last) << "\n";
        // The first statement is closed before the same transaction runs the name queries.
        s.close();
        // COALESCE makes both 0 and NULL in RDB$SYSTEM_FLAG count as user objects, so system
        // tables and indexes are left out.
        const QStringList tables = names(t, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                                          "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
        const QStringList indexes = names(t, QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES "
                                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
        // GENER is expected to hold exactly one row. Zero rows or several rows print the row count
        // with a damaged-database note instead of the next id.
        const QStringList gener = names(t, QStringLiteral("SELECT NEXT_ID FROM GENER"));
        m_out << "Tabele (" << tables.size() << "): " << tables.join(QStringLiteral(", ")) << "\n"
              << "Indeksy (" << indexes.size() << "): " << indexes.join(QStringLiteral(", ")) << "\n"
              << "Licznik identyfikatorów GENER: "
              << (gener.size() == 1 ? QStringLiteral("następny %1").arg(gener.first())
                                    : QStringLiteral("%1 wierszy (baza uszkodzona)").arg(gener.size()))
              << "\n";
        m_out.flush();
        // The transaction is committed only after all output has been written. An AppError thrown
        // earlier goes to fail instead.
        t.commit();
        connection.close();
        return 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Loads missing NBP exchange-rate tables into the database named in the ini file. rok 0 means the
// current year. A given --year switches the run to that year's archive.
int AdminTool::importRates(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Plik Dyferon.ini."), QStringLiteral("PLIK"));
    const QCommandLineOption year(QStringLiteral("year"), QStringLiteral("Rok archiwum."), QStringLiteral("RRRR"));
    parser.addOptions({config, year});
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.isSet(config))
        return fail(QStringLiteral("Należy podać plik konfiguracyjny: --config PLIK."));
    int rok = 0;
    if (parser.isSet(year)) {
        bool ok = false;
        rok = parser.value(year).toInt(&ok);
        // Accepts only an integer year from 2002 to 2100. For example, "2001" or "20x4" is
        // rejected before any connection is made.
        if (!ok || rok < 2002 || rok > 2100)
            return fail(QStringLiteral("Rok „%1” jest niepoprawny.").arg(parser.value(year)));
    }
    // On failure the ini error text is in KonfigErr.
    if (!KonfigZPliku(parser.value(config)))
        return fail(KonfigErr);

    CliMessages messages(m_out, m_err);
    try {
        db::DbSession sesja;
        sesja.Polacz(DatabaseFile, DatabaseUser, DatabasePassword);
        // versionMatches has already printed the reason, so only the exit code is returned.
        if (!versionMatches(sesja.Database()))
            return 1;
        // After the database client, which catches SIGINT and SIGTERM itself:
        // a request to end stops the run between two tables.
        TerminationSignals sygnaly;
        PobieranieKursow pobieranie(sesja, NbpKonfig::read(KonfigPlik()), messages);
        // Archiwum must be called before WczytajKursy so that the run reads the given year's
        // archive.
        if (rok > 0)
            pobieranie.Archiwum(rok);
        // Prints each table line as soon as the signal delivers it, with a flush, so long
        // downloads show progress.
        QObject::connect(&pobieranie, &PobieranieKursow::tabelaWczytana, [this](const QString &line) {
            m_out << line << "\n";
            m_out.flush();
        });
        const bool ok = pobieranie.WczytajKursy();
        sesja.Zamknij();
        // The exit code follows WczytajKursy's result: false gives 1 without a further message
        // from this method.
        return ok ? 0 : 1;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Shared option handling for commands that take an ini file and a company: adds --config and
// --company, parses once, checks them and loads the ini file. The caller's own options must
// already be on the parser. companyRequired is false for commands that also accept --all and check
// that choice themselves.
bool AdminTool::parseCompany(QCommandLineParser &parser, const QStringList &arguments, bool companyRequired)
{
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Plik Dyferon.ini."), QStringLiteral("PLIK"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Nazwa albo identyfikator firmy."),
                                     QStringLiteral("NAZWA|ID"));
    parser.addOptions({config, company});
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        return false;
    }
    if (!parser.isSet(config)) {
        fail(QStringLiteral("Należy podać plik konfiguracyjny: --config PLIK."));
        return false;
    }
    if (companyRequired && !parser.isSet(company)) {
        fail(QStringLiteral("Należy podać firmę: --company NAZWA|ID."));
        return false;
    }
    if (!KonfigZPliku(parser.value(config))) {
        fail(KonfigErr);
        return false;
    }
    return true;
}

// Reads every company, ordered by name. With all set, returns the whole list. Otherwise returns
// the single match for company, first by exact trimmed name and then by numeric id. An empty
// result means fail has already printed the reason, so callers just return 1.
QList<QPair<int, QString>> AdminTool::companies(db::DbSession &sesja, const QString &company, bool all)
{
    QList<QPair<int, QString>> firmy;
    sesja.readRows({QStringLiteral("SELECT FIRMA_ID, NAZWA FROM FIRMY ORDER BY NAZWA")}, [&firmy](const Statement &s) {
        firmy.append({s.value(0).asInt(), s.value(1).asString().trimmed()});
        return true;
    });
    if (all) {
        // With --all and no companies in the database, the message is printed and the empty list
        // makes the caller exit with 1.
        if (firmy.isEmpty())
            fail(QStringLiteral("W bazie nie ma żadnej firmy."));
        return firmy;
    }
    // The exact name first, then the id.
    const QString szukana = company.trimmed();
    // The name is tried before the id, so a company literally named "12" is chosen over the
    // company whose id is 12.
    for (const auto &f : firmy)
        if (f.second == szukana)
            return {f};
    bool liczba = false;
    // Non-numeric text leaves liczba false, so the id loop matches nothing and the lookup fails.
    const int id = szukana.toInt(&liczba);
    for (const auto &f : firmy)
        if (liczba && f.first == id)
            return {f};
    fail(QStringLiteral("Nie ma firmy „%1” (należy podać dokładną nazwę albo identyfikator).").arg(szukana));
    return {};
}

// Posts settled documents for one company or, with --all, for each company in name order, each
// with a fresh Ksiegowanie. A stopped posting does not end the loop; it only marks the final exit
// code.
int AdminTool::post(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("Wszystkie firmy, według nazwy."));
    parser.addOption(all);
    if (!parseCompany(parser, arguments, false))
        return 1;
    // Equal values mean both or neither of --company and --all were given; exactly one is
    // required.
    if (parser.isSet(QStringLiteral("company")) == parser.isSet(all))
        return fail(QStringLiteral("Należy podać firmę (--company NAZWA|ID) albo --all."));

    CliMessages messages(m_out, m_err);
    try {
        db::DbSession sesja;
        sesja.Polacz(DatabaseFile, DatabaseUser, DatabasePassword);
        if (!versionMatches(sesja.Database()))
            return 1;
        // After the database client, which catches SIGINT and SIGTERM itself:
        // a request to end stops the run, which then changes nothing.
        TerminationSignals sygnaly;
        const QList<QPair<int, QString>> firmy = companies(sesja, parser.value(QStringLiteral("company")), parser.isSet(all));
        if (firmy.isEmpty())
            return 1;
        bool zatrzymane = false;
        int zaksiegowane = 0;
        for (const auto &[id, nazwa] : firmy) {
            // A termination request is checked between companies. The run ends with 1 before the
            // next company starts, and companies already done are not revisited.
            if (TerminationSignals::requested())
                return 1;
            m_out << "Firma: " << nazwa << "\n";
            m_out.flush();
            posting::Ksiegowanie ksiegowanie(sesja, messages);
            ksiegowanie.setNaLinie([this](const QString &linia) {
                m_out << linia << "\n";
                m_out.flush();
            });
            // Zakonczone counts a posted company. BrakPozycji means there was nothing to post.
            // Zatrzymane marks the run as stopped but lets the remaining companies proceed.
            switch (ksiegowanie.Ksieguj(id).stan) {
            case posting::Ksiegowanie::Wynik::Zakonczone:
                ++zaksiegowane;
                break;
            case posting::Ksiegowanie::Wynik::BrakPozycji:
                break;
            case posting::Ksiegowanie::Wynik::Zatrzymane:
                zatrzymane = true;
                break;
            }
        }
        sesja.Zamknij();
        // Stopped wins over everything, then nothing posted. For example: Zakonczone, BrakPozycji,
        // Zatrzymane gives 1; BrakPozycji twice gives 3; Zakonczone and BrakPozycji gives 0.
        return zatrzymane ? 1 : zaksiegowane == 0 ? 3 : 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Undoes the last posting of exactly one company. Only the Zakonczone result gives exit code 0;
// any other result gives 1.
int AdminTool::unpost(const QStringList &arguments)
{
    QCommandLineParser parser;
    if (!parseCompany(parser, arguments, true))
        return 1;

    CliMessages messages(m_out, m_err);
    try {
        db::DbSession sesja;
        sesja.Polacz(DatabaseFile, DatabaseUser, DatabasePassword);
        if (!versionMatches(sesja.Database()))
            return 1;
        TerminationSignals sygnaly;
        // all=false makes companies return at most one entry, so firmy.first() is the requested
        // company.
        const QList<QPair<int, QString>> firmy = companies(sesja, parser.value(QStringLiteral("company")), false);
        if (firmy.isEmpty())
            return 1;
        posting::Odksiegowanie odksiegowanie(sesja, messages);
        odksiegowanie.setNaLinie([this](const QString &linia) {
            m_out << linia << "\n";
            m_out.flush();
        });
        // The command is the confirmation.
        const posting::Odksiegowanie::Wynik wynik = odksiegowanie.Odksieguj(firmy.first().first, false);
        sesja.Zamknij();
        return wynik == posting::Odksiegowanie::Wynik::Zakonczone ? 0 : 1;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Imports entries for one company from a semicolon-separated file. The file is read whole before
// connecting, so an unreadable file fails without touching the database.
int AdminTool::importDocuments(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption dryRun(QStringLiteral("dry-run"), QStringLiteral("Tylko sprawdza plik, nic nie zapisuje."));
    parser.addOption(dryRun);
    parser.addPositionalArgument(QStringLiteral("PLIK_WPISOW"), QStringLiteral("Plik z wpisami."));
    if (!parseCompany(parser, arguments, true))
        return 1;
    // Exactly one positional argument is required: no file and several files are both rejected.
    if (parser.positionalArguments().size() != 1)
        return fail(QStringLiteral("Należy podać jeden plik z wpisami."));
    const QString sciezka = parser.positionalArguments().first();
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Nie można odczytać pliku %1 (%2).").arg(sciezka, plik.errorString()));
    const QByteArray dane = plik.readAll();

    CliMessages messages(m_out, m_err);
    try {
        db::DbSession sesja;
        sesja.Polacz(DatabaseFile, DatabaseUser, DatabasePassword);
        if (!versionMatches(sesja.Database()))
            return 1;
        const QList<QPair<int, QString>> firmy = companies(sesja, parser.value(QStringLiteral("company")), false);
        if (firmy.isEmpty())
            return 1;
        rates::KursyNbp kursy(sesja);
        entry::ImportDokumentow import(sesja, kursy);
        // With --dry-run, Importuj only checks the data and no rows are written.
        const bool probne = parser.isSet(dryRun);
        const entry::ImportDokumentow::Wynik wynik = import.Importuj(firmy.first().first, dane, probne);
        // Warnings are printed whether or not errors follow. Carriage returns become spaces so
        // that each message stays on one line.
        for (const QString &o : wynik.ostrzezenia)
            m_err << "Uwaga: " << QString(o).replace(QLatin1Char('\r'), QLatin1Char(' ')) << "\n";
        if (!wynik.bledy.isEmpty()) {
            for (const QString &b : wynik.bledy)
                m_err << "Błąd: " << QString(b).replace(QLatin1Char('\r'), QLatin1Char(' ')) << "\n";
            // When the error count reaches MaxBledow, a note says that only the first MaxBledow
            // errors are listed.
            if (wynik.bledy.size() >= entry::ImportDokumentow::MaxBledow)
                m_err << "(pokazano pierwsze " << entry::ImportDokumentow::MaxBledow << " błędów)\n";
            m_err << "Plik " << sciezka << " zawiera błędy; nic nie zostało zapisane.\n";
            m_err.flush();
            sesja.Zamknij();
            // Any error gives exit 1 after the closing "nothing saved" line on stderr.
            return 1;
        }
        // The row count gets its Polish plural from wierszy. For example, 3 rows print "3
        // wiersze".
        m_out << (probne ? "Sprawdzono bez błędów (nic nie zapisano, --dry-run): " : "Wprowadzono: ")
              << wynik.wiersze << ' ' << wierszy(wynik.wiersze) << " do firmy " << firmy.first().second
              << "\n";
        // Only kinds with a non-zero count are listed.
        for (const auto &[rodzaj, ile] : wynik.liczby)
            if (ile > 0)
                m_out << "  " << rodzaj << ": " << ile << "\n";
        m_out.flush();
        m_err.flush();
        sesja.Zamknij();
        return 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Writes one PDF report per company for a month. All arguments are checked, and the output
// directory is created, before connecting. A company with no rows for the chosen list is skipped
// with a message, which does not change the exit code 0.
int AdminTool::report(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("Wszystkie firmy, według nazwy."));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("Miesiąc raportu."), QStringLiteral("RRRR-MM"));
    const QCommandLineOption kind(QStringLiteral("kind"), QStringLiteral("Rodzaj raportu."),
                                  QStringLiteral("rr|rr-det|sp|sp-det|konto"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Katalog plików PDF."), QStringLiteral("KATALOG"));
    parser.addOptions({all, month, kind, out});
    if (!parseCompany(parser, arguments, false))
        return 1;
    if (parser.isSet(QStringLiteral("company")) == parser.isSet(all))
        return fail(QStringLiteral("Należy podać firmę (--company NAZWA|ID) albo --all."));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d{4})-(\\d{2})$")).match(parser.value(month));
    // Without a match, captured gives empty texts and toInt gives 0. hasMatch is tested in the
    // same condition, so those zeros never pass.
    const int rok = m.captured(1).toInt(), mies = m.captured(2).toInt();
    // For example, "2024-13" fails on the month, "1999-05" fails on the year, and "2024-3" does
    // not match the pattern.
    if (!m.hasMatch() || mies < 1 || mies > 12 || rok < 2000)
        return fail(QStringLiteral("Należy podać miesiąc w postaci RRRR-MM: --month 2024-03."));
    const QString rodzaj = parser.value(kind);
    const QStringList rodzaje{QStringLiteral("rr"), QStringLiteral("rr-det"), QStringLiteral("sp"), QStringLiteral("sp-det"),
                              QStringLiteral("konto")};
    if (!rodzaje.contains(rodzaj))
        return fail(QStringLiteral("Należy podać rodzaj raportu: --kind %1.").arg(rodzaje.join(QLatin1Char('|'))));
    if (!parser.isSet(out))
        return fail(QStringLiteral("Należy podać katalog plików: --out KATALOG."));
    QDir katalog(parser.value(out));
    // mkpath(".") creates the directory with any missing parents and also succeeds when it already
    // exists.
    if (!katalog.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("Nie można utworzyć katalogu %1.").arg(katalog.path()));

    CliMessages messages(m_out, m_err);
    try {
        db::DbSession sesja;
        sesja.Polacz(DatabaseFile, DatabaseUser, DatabasePassword);
        if (!versionMatches(sesja.Database()))
            return 1;
        const QList<QPair<int, QString>> firmy = companies(sesja, parser.value(QStringLiteral("company")), parser.isSet(all));
        if (firmy.isEmpty())
            return 1;
        // Both list objects are created once and reopened for each company in the loop.
        documents::ListyDokumentow listy(sesja);
        reports::ListaKontaRap konto(sesja);
        const QString miesiac = parser.value(month);
        for (const auto &[id, nazwa] : firmy) {
            const db::Dataset *lista = nullptr;
            // "rr" and "rr-det" share the RR list, and "sp" and "sp-det" share the SP list.
            // "konto" opens the account list with the company id alone, so for that kind the month
            // enters only the file name.
            if (rodzaj.startsWith(QLatin1String("rr"))) {
                listy.OtworzRR(id, rok, mies);
                lista = &listy.qRR;
            } else if (rodzaj.startsWith(QLatin1String("sp"))) {
                listy.OtworzSP(id, rok, mies);
                lista = &listy.qSP;
            } else {
                konto.Otworz(id);
                lista = &konto.qKontoRap;
            }
            if (lista->isEmpty()) {
                m_out << "Firma " << nazwa << ": brak danych do raportu " << rodzaj << " za " << miesiac << " – pominięto.\n";
                continue;
            }
            using reports::RaportyRoznic;
            // The detailed kinds use the full report builders and the plain kinds use the general
            // ones, all fed with the same opened list.
            const reports::DokumentRaportu dokument = rodzaj == QLatin1String("rr")      ? RaportyRoznic::RR_GeneralReport(*lista, nazwa)
                                                      : rodzaj == QLatin1String("rr-det") ? RaportyRoznic::RR_Report(*lista, nazwa)
                                                      : rodzaj == QLatin1String("sp")     ? RaportyRoznic::SP_GeneralReport(*lista, nazwa)
                                                      : rodzaj == QLatin1String("sp-det") ? RaportyRoznic::SP_Report(*lista, nazwa)
                                                                                          : reports::RaportKonta::KontoRap(*lista, nazwa);
            // plikPdf builds the file name from company, kind and month, so reruns for the same
            // month produce the same path.
            const QString sciezka = katalog.filePath(reports::FormatyRaportu::plikPdf(nazwa, rodzaj, rok, mies));
            reports::ZapisPdf::zapisz(dokument, sciezka);
            m_out << "Zapisano " << sciezka << " (stron: " << dokument.strony.size() << ")\n";
            m_out.flush();
        }
        listy.Zamknij();
        sesja.Zamknij();
        return 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Option handling for commands that need only the ini file: adds --config to the caller's options,
// parses once and loads the ini file, reporting through fail on any error.
bool AdminTool::parseConfig(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Plik Dyferon.ini."), QStringLiteral("PLIK"));
    parser.addOption(config);
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        return false;
    }
    if (!parser.isSet(config)) {
        fail(QStringLiteral("Należy podać plik konfiguracyjny: --config PLIK."));
        return false;
    }
    if (!KonfigZPliku(parser.value(config))) {
        fail(KonfigErr);
        return false;
    }
    return true;
}

// Accepts only a database at the program's own schema version. A newer database is refused with
// newerMessage. An older one gets the upgrade-db command to run, with the ini path filled in.
bool AdminTool::versionMatches(db::Connection &connection)
{
    const int wersja = SchemaVersion::read(connection);
    switch (SchemaVersion::match(wersja)) {
    case SchemaVersion::Match::Current:
        return true;
    case SchemaVersion::Match::Newer:
        fail(SchemaVersion::newerMessage(connection.databaseName(), wersja, SchemaVersion::newest()));
        return false;
    case SchemaVersion::Match::Older:
        break;
    }
    fail(QStringLiteral("Baza danych %1 ma wersję %2, a ten program pracuje z bazą w wersji %3.\n"
                        "Należy ją najpierw uaktualnić: dyferon-admin upgrade-db --config %4")
             .arg(connection.databaseName())
             .arg(wersja)
             .arg(SchemaVersion::newest())
             .arg(KonfigPlik()));
    return false;
}

// Upgrades the schema of the database from the ini file. versionMatches is not used here because
// an Older database is exactly the case this command must accept. A Current database exits 0
// unchanged, and a Newer one fails.
int AdminTool::upgradeDb(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption noBackup(QStringLiteral("no-backup"), QStringLiteral("Bez kopii zapasowej przed uaktualnieniem."));
    parser.addOption(noBackup);
    if (!parseConfig(parser, arguments))
        return 1;
    try {
        db::Connection connection;
        connection.open(DatabaseFile, DatabaseUser, DatabasePassword);
        const int wersja = SchemaVersion::read(connection);
        m_out << "Baza danych: " << DatabaseFile << ", wersja " << wersja << "\n";
        switch (SchemaVersion::match(wersja)) {
        case SchemaVersion::Match::Current:
            m_out << "Baza jest aktualna (wersja " << wersja << "); nic nie zmieniono.\n";
            m_out.flush();
            connection.close();
            return 0;
        case SchemaVersion::Match::Newer:
            return fail(SchemaVersion::newerMessage(DatabaseFile, wersja, SchemaVersion::newest()));
        case SchemaVersion::Match::Older:
            break;
        }
        // The backup runs before apply, so if DatabaseBackup::run throws, the AppError is caught
        // below and the schema is never touched.
        if (!parser.isSet(noBackup)) {
            // The suggested backup name is derived from the database file, the current time and
            // the version being left.
            const QString plik = DatabaseBackup::suggestedFile(DatabaseFile, QDateTime::currentDateTime(), wersja);
            m_out << "Kopia zapasowa przed uaktualnieniem: " << plik << "\n";
            m_out.flush();
            const DatabaseBackup::Result kopia = DatabaseBackup::run(DatabaseFile, DatabaseUser, DatabasePassword, plik);
            m_out << "Zapisano kopię: " << DatabaseBackup::sizeText(kopia.bytes) << "\n";
        }
        // apply reports each step through the callback, and each line is flushed at once.
        const SchemaUpgrade::Result wynik = SchemaUpgrade::apply(connection, [this](const QString &linia) {
            m_out << linia << "\n";
            m_out.flush();
        });
        m_out << "Uaktualniono bazę z wersji " << wynik.from << " do wersji " << wynik.to << ".\n";
        m_out.flush();
        connection.close();
        return 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Backs up the database from the ini file to --out. It prints a progress line per 4 MB and the
// total time at the end. Termination signals are polled through the cancel callback.
int AdminTool::backup(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Plik kopii zapasowej."), QStringLiteral("PLIK.fbk"));
    parser.addOption(out);
    if (!parseConfig(parser, arguments))
        return 1;
    if (!parser.isSet(out))
        return fail(QStringLiteral("Należy podać plik kopii zapasowej: --out PLIK.fbk."));
    try {
        // After the database client, which catches SIGINT and SIGTERM
        // itself: a request to end stops the backup and leaves no file.
        db::FbClient::instance();
        TerminationSignals sygnaly;
        QElapsedTimer czas;
        czas.start();
        // Holds the byte count at the last printed progress line.
        qint64 pokazane = 0;
        m_out << "Kopia zapasowa bazy " << DatabaseFile << " do pliku " << parser.value(out) << "\n";
        m_out.flush();
        const DatabaseBackup::Result wynik = DatabaseBackup::run(
            DatabaseFile, DatabaseUser, DatabasePassword, parser.value(out),
            [this, &pokazane](qint64 bajty) {
                // A line for every 4 MB written.
                if (bajty - pokazane >= 4 * 1024 * 1024) {
                    pokazane = bajty;
                    m_out << "  zapisano " << DatabaseBackup::sizeText(bajty) << "\n";
                    m_out.flush();
                }
            },
            [] { return TerminationSignals::requested(); });
        // Milliseconds become seconds with one decimal, and the point becomes a comma for Polish
        // notation. For example, 12345 ms prints "12,3 s".
        m_out << "Zapisano kopię zapasową: " << wynik.file << " (" << DatabaseBackup::sizeText(wynik.bytes) << ", "
              << QString::number(czas.elapsed() / 1000.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) << " s)\n";
        m_out.flush();
        return 0;
    } catch (const AppError &e) {
        // The engine's backup may still run: it ends before the process does.
        db::FbClient::instance().shutdown(30);
        return fail(e.message());
    }
}

// Restores a backup into the database named on the command line, printing the restore's progress
// lines. It then opens the result only to read its schema version.
int AdminTool::restore(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption in(QStringLiteral("in"), QStringLiteral("Plik kopii zapasowej."), QStringLiteral("PLIK.fbk"));
    const QCommandLineOption replace(QStringLiteral("replace"), QStringLiteral("Zastępuje istniejącą bazę (nieużywaną)."));
    parser.addOptions({in, replace});
    Baza baza;
    if (!parseDatabase(parser, arguments, baza))
        return 1;
    if (!parser.isSet(in))
        return fail(QStringLiteral("Należy podać plik kopii zapasowej: --in PLIK.fbk."));
    try {
        m_out << "Odtwarzanie bazy " << baza.nazwa << " z kopii " << parser.value(in) << "\n";
        m_out.flush();
        // The replace flag is passed straight to the restore; without --replace, existing
        // databases are passed on with replace false.
        DatabaseRestore::run(parser.value(in), baza.nazwa, baza.uzytkownik, baza.haslo, parser.isSet(replace),
                             [this](const QString &linia) {
                                 m_out << linia << "\n";
                                 m_out.flush();
                             });
        db::Connection connection;
        connection.open(baza.nazwa, baza.uzytkownik, baza.haslo);
        const int wersja = SchemaVersion::read(connection);
        connection.close();
        m_out << "Odtworzono bazę danych: " << baza.nazwa << " (wersja " << wersja << ")\n";
        // Only an older schema gets the upgrade advice; the restore itself still counts as success
        // with exit 0.
        if (SchemaVersion::match(wersja) == SchemaVersion::Match::Older)
            m_out << "Przed pracą bazę należy uaktualnić: dyferon-admin upgrade-db\n";
        m_out.flush();
        return 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Checks the rates used in a month against the NBP tables for one company or, with --all, for each
// company. It prints a line per irregularity and a per-company summary, and writes a PDF per
// company only when --out is given. Exit code 4 means irregularities were found.
int AdminTool::checkRates(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("Wszystkie firmy, według nazwy."));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("Sprawdzany miesiąc."), QStringLiteral("RRRR-MM"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Katalog plików PDF."), QStringLiteral("KATALOG"));
    parser.addOptions({all, month, out});
    if (!parseCompany(parser, arguments, false))
        return 1;
    if (parser.isSet(QStringLiteral("company")) == parser.isSet(all))
        return fail(QStringLiteral("Należy podać firmę (--company NAZWA|ID) albo --all."));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d{4})-(\\d{2})$")).match(parser.value(month));
    const int rok = m.captured(1).toInt(), mies = m.captured(2).toInt();
    if (!m.hasMatch() || mies < 1 || mies > 12 || rok < 2000)
        return fail(QStringLiteral("Należy podać miesiąc w postaci RRRR-MM: --month 2024-03."));
    // QDir is built even without --out, but mkpath and file writing happen only when the option is
    // set.
    QDir katalog(parser.value(out));
    if (parser.isSet(out) && !katalog.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("Nie można utworzyć katalogu %1.").arg(katalog.path()));

    try {
        db::DbSession sesja;
        sesja.Polacz(DatabaseFile, DatabaseUser, DatabasePassword);
        if (!versionMatches(sesja.Database()))
            return 1;
        const QList<QPair<int, QString>> firmy = companies(sesja, parser.value(QStringLiteral("company")), parser.isSet(all));
        if (firmy.isEmpty())
            return 1;
        // Irregularities summed over all companies decide the final exit code.
        size_t razem = 0;
        for (const auto &[id, nazwa] : firmy) {
            const reports::KontrolaKursow::Wynik wynik = reports::KontrolaKursow::Sprawdz(sesja, id, rok, mies);
            for (const reports::KontrolaKursow::Uchybienie &u : wynik.uchybienia)
                m_out << reports::KontrolaKursow::Linia(nazwa, u) << "\n";
            m_out << "Firma " << nazwa << ": sprawdzono pozycji " << wynik.sprawdzone << ", nieprawidłowości "
                  << wynik.uchybienia.size() << "\n";
            razem += wynik.uchybienia.size();
            if (parser.isSet(out)) {
                const reports::DokumentRaportu dokument = reports::RaportKontroliKursow::Raport(wynik, nazwa);
                // Here plikPdf takes the whole document, unlike in report, which passes company,
                // kind and month.
                const QString sciezka = katalog.filePath(reports::FormatyRaportu::plikPdf(dokument));
                reports::ZapisPdf::zapisz(dokument, sciezka);
                m_out << "Zapisano " << sciezka << " (stron: " << dokument.strony.size() << ")\n";
            }
            m_out.flush();
        }
        m_out << "Nieprawidłowości razem: " << razem << "\n";
        m_out.flush();
        sesja.Zamknij();
        return razem > 0 ? 4 : 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}

// Imports foreign-currency invoices from e-invoice XML files, ZIP archives and folders for one
// company. Wczytaj reads and checks every path first. Importuj then either writes or only checks.
// Per-file lines are printed after the session is closed, and any error gives exit 1 with nothing
// saved.
int AdminTool::importInvoices(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption dryRun(QStringLiteral("dry-run"), QStringLiteral("Tylko sprawdza e-faktury, nic nie zapisuje."));
    parser.addOption(dryRun);
    parser.addPositionalArgument(QStringLiteral("SCIEZKA"), QStringLiteral("Pliki XML, archiwa ZIP albo foldery e-faktur."));
    if (!parseCompany(parser, arguments, true))
        return 1;
    const QStringList sciezki = parser.positionalArguments();
    // At least one path is required; options alone are rejected.
    if (sciezki.isEmpty())
        return fail(QStringLiteral("Należy podać pliki XML, archiwa ZIP albo foldery e-faktur."));

    using einvoices::ImportEFaktur;
    try {
        db::DbSession sesja;
        sesja.Polacz(DatabaseFile, DatabaseUser, DatabasePassword);
        if (!versionMatches(sesja.Database()))
            return 1;
        const QList<QPair<int, QString>> firmy = companies(sesja, parser.value(QStringLiteral("company")), false);
        if (firmy.isEmpty())
            return 1;
        const int firmaId = firmy.first().first;
        ImportEFaktur import(sesja);
        ImportEFaktur::Wynik wynik = import.Wczytaj(firmaId, sciezki);
        // A file that cannot be read stops the import as a refused invoice does.
        const bool probne = parser.isSet(dryRun) || wynik.bledy() > 0;
        import.Importuj(firmaId, wynik, probne);
        // The session is closed before printing, so the per-file report below uses only wynik.
        sesja.Zamknij();

        // Carriage returns become spaces so that each description or note stays within its line.
        auto jednaLinia = [](QString t) { return t.replace(QLatin1Char('\r'), QLatin1Char(' ')); };
        for (const ImportEFaktur::Pozycja &p : wynik.pozycje) {
            QStringList pola{p.plik};
            // An entry without kodOper prints only the file name and description. "S" is printed
            // as a sale, and any other code as a purchase.
            if (!p.kodOper.isEmpty())
                pola << (p.kodOper == QLatin1String("S") ? QStringLiteral("sprzedaż") : QStringLiteral("zakup")) << p.numer
                     << p.kontrahent << p.kodWal << FormatKwota(p.netto, 2, false) << FormatKwota(p.vat, 2, false)
                     << (p.kurs.isZero() ? QString() : FormatKurs(p.kurs) + QStringLiteral(" z ") + DataNaStr(p.dataKursu));
            pola << jednaLinia(p.opis);
            m_out << pola.join(QStringLiteral(" | ")) << "\n";
            // Notes and questions are both printed under "uwaga", indented below their file's
            // line.
            for (const QString &u : p.uwagi + p.pytania)
                m_out << "    uwaga: " << jednaLinia(u) << "\n";
        }
        m_out << wynik.Podsumowanie() << "\n";
        if (wynik.bledy() > 0) {
            // stdout is flushed before the error lines, so the summary appears ahead of them when
            // both streams go to one terminal.
            m_out.flush();
            for (const ImportEFaktur::Pozycja &p : wynik.pozycje)
                if (p.stan == ImportEFaktur::Stan::Blad)
                    m_err << "Błąd: " << p.plik << ": " << jednaLinia(p.opis) << "\n";
            // niesprawdzone counts invoices left unchecked after too many errors, and the count is
            // reported on stderr.
            if (wynik.niesprawdzone > 0)
                m_err << "Nie sprawdzono " << wynik.niesprawdzone << " e-faktur: za dużo błędów.\n";
            m_err << "E-faktury zawierają błędy; nic nie zostało zapisane.\n";
            m_err.flush();
            return 1;
        }
        if (parser.isSet(dryRun))
            m_out << "Sprawdzono bez błędów (nic nie zapisano, --dry-run).\n";
        else if (wynik.liczba(ImportEFaktur::Stan::Wpisana) == 0)
            m_out << "Nic nowego do wpisania do firmy " << firmy.first().second << ".\n";
        else
            m_out << "Zapisano w firmie " << firmy.first().second << ".\n";
        m_out.flush();
        return 0;
    } catch (const AppError &e) {
        return fail(e.message());
    }
}
