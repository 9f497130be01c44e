/*
 * Loads the Firebird client once per process and turns failed client calls into db::Error. Before
 * the client is first obtained, prepareEnvironment builds a private configuration directory in the
 * user's cache from the system installation: it copies the character-set module and its
 * configuration, links the message and plugin files, writes firebird.conf, and points FIREBIRD at
 * the result. The constructor runs that step and then fetches the master, dispatcher and utility
 * interfaces, and instance keeps the object in a function-local static. toError formats the status
 * text, collects every gds code from the status vector, derives SQLSTATE and puts a user-facing
 * explanation before known codes.
 */
#include "db/FbClient.h"

#include "core/Win1250.h"
#include "db/FbStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

using namespace core;

namespace db {

namespace {

// Written verbatim as the private firebird.conf; writeIfChanged compares it byte for byte, so a
// change to this text rewrites the file on the next start.
const char *const PrivateConf =
    "# Written by Dyferon. The embedded engine runs in SuperClassic mode, so that\n"
    "# several processes can open one database file at the same time; they share\n"
    "# their locks through the common lock directory.\n"
    "ServerMode = SuperClassic\n";

QString systemRoot()
{
    const QStringList candidates = {
#ifdef DYFERON_FIREBIRD_ROOT
        QStringLiteral(DYFERON_FIREBIRD_ROOT),
#endif
        QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0"),
        QStringLiteral("/usr/lib/aarch64-linux-gnu/firebird/3.0"),
        QStringLiteral("/usr/lib/firebird/3.0"),
        QStringLiteral("/opt/firebird"),
    };
    // The first directory holding firebird.msg is taken as the installation root; an empty result
    // makes prepareEnvironment leave the configuration alone.
    for (const QString &dir : candidates)
        if (QFileInfo::exists(dir + QStringLiteral("/firebird.msg")))
            return dir;
    return {};
}

// A real copy: the engine refuses character-set modules reached through links.
bool copyIfChanged(const QString &from, const QString &to)
{
    const QFileInfo src(from), dst(to);
    if (!src.exists())
        return false;
    // A target of the same size that is at least as new as the source counts as current, so the
    // copy is skipped on later starts.
    if (dst.exists() && dst.size() == src.size() && dst.lastModified() >= src.lastModified())
        return true;
    // Copying to a temporary name keeps a half-written file out of the target path, and the
    // process id keeps two processes from sharing one temporary.
    const QString tmp = to + QStringLiteral(".tmp%1").arg(QCoreApplication::applicationPid());
    QFile::remove(tmp);
    if (!QFile::copy(from, tmp))
        return false;
    QFile::remove(to);
    // A failed rename still counts as success while some file exists at the target.
    return QFile::rename(tmp, to) || QFileInfo::exists(to);
}

bool linkTo(const QString &target, const QString &link)
{
    const QFileInfo info(link);
    // An existing link with the right target is kept as it is.
    if (info.isSymLink() && info.symLinkTarget() == target)
        return true;
    QFile::remove(link);
    // As with copies, a link that exists after a failed create is accepted.
    return QFile::link(target, link) || QFileInfo(link).isSymLink();
}

bool writeIfChanged(const QString &path, const QByteArray &content)
{
    QFile current(path);
    // Identical content leaves the file and its time stamp untouched.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return true;
    // QSaveFile writes to a temporary and replaces the file only on commit, so a reader never sees
    // a partial file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(content);
    return out.commit();
}

// What the common failures mean, in the user's words; the server's own text
// follows.
QString explanation(const std::vector<long> &codes)
{
    // The checks run in order and the first match wins, so a status with both a truncation code
    // and a unique-key code gets the truncation text.
    auto has = [&codes](long code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    if (has(isc_string_truncation))
        return QStringLiteral("Wprowadzony tekst jest za długi dla pola w bazie danych.");
    if (has(isc_unique_key_violation) || has(isc_no_dup))
        return QStringLiteral("Taki wpis już istnieje w bazie danych.");
    if (has(isc_foreign_key))
        return QStringLiteral("Wpis jest powiązany z innymi danymi w bazie danych.");
    if (has(isc_update_conflict) || has(isc_lock_conflict) || has(isc_deadlock) || has(isc_lock_timeout))
        return QStringLiteral("Te same dane zmienia w tej chwili inny użytkownik. Należy spróbować ponownie.");
    if (has(isc_network_error) || has(isc_net_read_err) || has(isc_net_write_err) || has(isc_att_shutdown)
        || has(isc_shutdown) || has(isc_conn_lost))
        return QStringLiteral("Połączenie z bazą danych zostało przerwane.");
    if (has(isc_login))
        return QStringLiteral("Serwer bazy danych nie przyjął nazwy użytkownika lub hasła.");
    return QString();
}

} // namespace

QString FbClient::prepareEnvironment()
{
    // The lambda runs once per process as a static initializer, so later calls return the same
    // directory without touching any file.
    static const QString prepared = [] {
        // An existing FIREBIRD is respected; the empty result then means nothing was prepared.
        if (qEnvironmentVariableIsSet("FIREBIRD"))
            return QString();
        const QString sys = systemRoot();
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (sys.isEmpty() || base.isEmpty())
            return QString();
        const QString dir = base + QStringLiteral("/Dyferon/firebird3");
        // The && chain stops at the first failed step, so a missing intl module also skips the
        // links and the configuration file.
        const bool ok = QDir().mkpath(dir + QStringLiteral("/intl"))
            && copyIfChanged(sys + QStringLiteral("/intl/libfbintl.so"), dir + QStringLiteral("/intl/libfbintl.so"))
            && copyIfChanged(sys + QStringLiteral("/intl/fbintl.conf"), dir + QStringLiteral("/intl/fbintl.conf"))
            && linkTo(sys + QStringLiteral("/firebird.msg"), dir + QStringLiteral("/firebird.msg"))
            && linkTo(sys + QStringLiteral("/plugins.conf"), dir + QStringLiteral("/plugins.conf"))
            && writeIfChanged(dir + QStringLiteral("/firebird.conf"), QByteArray(PrivateConf));
        if (!ok) {
            std::fprintf(stderr, "Dyferon: cannot prepare %s; the embedded engine keeps the system's settings\n",
                         qPrintable(dir));
            return QString();
        }
        // FIREBIRD is set only after every step succeeded, so the engine is never pointed at a
        // half-prepared directory.
        qputenv("FIREBIRD", QFile::encodeName(dir));
        return dir;
    }();
    return prepared;
}

FbClient::FbClient()
{
    // prepareEnvironment has to run before the first client call below for the FIREBIRD setting to
    // take effect.
    prepareEnvironment();
    m_master = Firebird::fb_get_master_interface();
    m_provider = m_master->getDispatcher();
    m_util = m_master->getUtilInterface();
}

FbClient &FbClient::instance()
{
    // A function-local static is built once, on first use, and C++11 makes that initialization
    // thread-safe.
    static FbClient client;
    return client;
}

void FbClient::shutdown(int seconds)
{
    FbStatus statusHolder;
    try {
        // Seconds become milliseconds (5 gives 5000); a failure is reported on stderr and not
        // thrown.
        m_provider->shutdown(statusHolder.get(), static_cast<unsigned>(seconds) * 1000u, fb_shutrsn_app_stopped);
    } catch (const Firebird::FbException &e) {
        std::fprintf(stderr, "Dyferon: shutting the database client down failed: %s\n", toError(e).what());
    }
}

Error FbClient::toError(const Firebird::FbException &e) const
{
    return toError(e.getStatus());
}

Error FbClient::toError(Firebird::IStatus *status) const
{
    char text[2048];
    // One byte is held back so the text keeps room for a terminator, and the length is clamped
    // again when decoding.
    const unsigned length = m_util->formatStatus(text, sizeof text - 1, status);
    QString message = Win1250::decode(text, qMin<unsigned>(length, sizeof text - 1)).trimmed();
    // Line breaks become \r, the separator the program's own messages use.
    message.replace(QLatin1Char('\n'), QLatin1Char('\r'));

    const intptr_t *vector = status->getErrors();
    std::vector<long> codes;
    // Walks the status vector as a kind followed by its value up to isc_arg_end, keeping the value
    // of each isc_arg_gds entry; isc_arg_cstring carries a length and a pointer, so two values
    // follow its kind.
    for (const intptr_t *p = vector; *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_cstring) {
            p += 2;
            continue;
        }
        if (kind == isc_arg_gds)
            codes.push_back(static_cast<long>(*p));
        ++p;
    }
    // Five characters plus a terminator; the Latin-1 read takes exactly the five.
    char state[6] = {};
    fb_sqlstate(state, reinterpret_cast<const ISC_STATUS *>(vector));
    const QString hint = explanation(codes);
    // A known cause comes first, separated from the server's own text by an empty line.
    if (!hint.isEmpty())
        message = hint + QStringLiteral("\r\r") + message;
    // The first gds code becomes code(); with no gds code it is 0 and the list stays empty.
    return Error(message, codes.empty() ? 0 : codes.front(), QString::fromLatin1(state, 5), codes);
}

} // namespace db
