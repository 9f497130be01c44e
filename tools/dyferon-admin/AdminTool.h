#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTextStream>

namespace db {
class Connection;
class DbSession;
}

// The subcommands of dyferon-admin. Each returns the process's exit code;
// what it made goes to standard output, failures to standard error.
class AdminTool
{
public:
    AdminTool();
    int run(const QStringList &arguments);

private:
    // A database and the server user to reach it as.
    struct Baza
    {
        QString nazwa;
        QString uzytkownik;
        QString haslo;
    };

    // Adds the database options, parses the arguments and reads them; false
    // (the reason printed) when they are wrong.
    bool parseDatabase(QCommandLineParser &parser, const QStringList &arguments, Baza &baza);
    int initDb(const QStringList &arguments);
    int info(const QStringList &arguments);
    int importRates(const QStringList &arguments);
    int post(const QStringList &arguments);
    int unpost(const QStringList &arguments);
    int importDocuments(const QStringList &arguments);
    int report(const QStringList &arguments);
    int upgradeDb(const QStringList &arguments);
    int backup(const QStringList &arguments);
    int restore(const QStringList &arguments);
    // Whether the database has the program's schema version; the reason
    // (and what to do) printed when it has not.
    bool versionMatches(db::Connection &connection);
    int checkRates(const QStringList &arguments);
    int importInvoices(const QStringList &arguments);
    // Adds --config and --company, parses the arguments and reads the
    // configuration; false (the reason printed) when they are wrong.
    bool parseCompany(QCommandLineParser &parser, const QStringList &arguments, bool companyRequired);
    // Adds --config, parses the arguments and reads the configuration.
    bool parseConfig(QCommandLineParser &parser, const QStringList &arguments);
    // The companies the --company (or --all) option names, in name order:
    // id and name. Empty when there is none (the reason printed).
    QList<QPair<int, QString>> companies(db::DbSession &sesja, const QString &company, bool all);
    int usage(int code);
    int fail(const QString &message);

    QTextStream m_out;
    QTextStream m_err;
};
