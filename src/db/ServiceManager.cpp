/*
 * Wraps a Firebird services manager attachment. The constructor attaches to service_mgr on the
 * database's server with the user and password, start sends an action block that the caller's
 * Filler fills, and queryData or queryLines poll the running action. query packs a one-second
 * timeout and optional input into the send block, asks for the chosen items, and walks the tagged
 * reply buffer into a Reply. Firebird exceptions are turned into db::Error through FbClient.
 */
#include "db/ServiceManager.h"

#include "core/Win1250.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FbStatus.h"

#include <QRegularExpression>

#include <cstdio>
#include <vector>

using namespace Firebird;

namespace db {

namespace {

// The position of the first character of the path in a server name: after
// "host:" or "host/port:", or after the host part of "inet://host[:port]/".
qsizetype pathStart(const QString &database)
{
    static const QRegularExpression url(QStringLiteral("^(inet[46]?|wnet|xnet)://[^/]*/"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = url.match(database);
    if (m.hasMatch())
        return m.capturedLength();
    // A local path has no server part, so its path starts at 0 and the service name is plain
    // service_mgr.
    if (!Connection::isRemoteName(database))
        return 0;
    // For host:path the path starts after the first colon: srv:C:/db.fdb gives C:/db.fdb, and
    // srv/3051:C:/db.fdb gives the same.
    return database.indexOf(QLatin1Char(':')) + 1;
}

unsigned readShort(const unsigned char *p)
{
    // Reply numbers are little-endian: the bytes 0x10 0x02 read as 0x0210, which is 528.
    return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
}

unsigned readInt(const unsigned char *p)
{
    return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8) | (static_cast<unsigned>(p[2]) << 16)
        | (static_cast<unsigned>(p[3]) << 24);
}

} // namespace

QString ServiceManager::serviceName(const QString &database)
{
    // The server prefix of the name plus service_mgr: srv:C:/db.fdb gives srv:service_mgr.
    return database.left(pathStart(database)) + QStringLiteral("service_mgr");
}

QString ServiceManager::pathOnServer(const QString &database)
{
    return database.mid(pathStart(database));
}

ServiceManager::ServiceManager(const QString &database, const QString &user, const QString &password)
    : m_database(database)
{
    FbClient &client = FbClient::instance();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    IXpbBuilder *spb = nullptr;
    try {
        spb = client.util()->getXpbBuilder(status, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        spb->insertString(status, isc_spb_user_name, user.toUtf8().constData());
        spb->insertString(status, isc_spb_password, password.toUtf8().constData());
        const QByteArray name = serviceName(database).toUtf8();
        m_service = client.provider()->attachServiceManager(status, name.constData(), spb->getBufferLength(status),
                                                           spb->getBuffer(status));
        spb->dispose();
    } catch (const FbException &e) {
        if (spb)
            spb->dispose();
        throw client.toError(e);
    }
}

ServiceManager::~ServiceManager()
{
    if (!m_service)
        return;
    FbStatus statusHolder;
    try {
        m_service->detach(statusHolder.get());
    } catch (const FbException &e) {
        std::fprintf(stderr, "Dyferon: detaching the services manager failed: %s\n",
                     FbClient::instance().toError(e).what());
        // If detach throws, the handle is released instead and the error is only printed, so the
        // destructor never throws.
        m_service->release();
    }
}

void ServiceManager::start(const Filler &fill)
{
    FbClient &client = FbClient::instance();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    IXpbBuilder *spb = nullptr;
    try {
        spb = client.util()->getXpbBuilder(status, IXpbBuilder::SPB_START, nullptr, 0);
        fill(spb, status);
        m_service->start(status, spb->getBufferLength(status), spb->getBuffer(status));
        spb->dispose();
    } catch (const FbException &e) {
        if (spb)
            spb->dispose();
        throw client.toError(e);
    }
}

ServiceManager::Reply ServiceManager::queryData()
{
    // Asks for everything up to the end of the output stream, as raw bytes.
    const unsigned char items[] = {isc_info_svc_to_eof};
    return query(nullptr, QByteArray(reinterpret_cast<const char *>(items), sizeof items));
}

ServiceManager::Reply ServiceManager::queryLines(const QByteArray *input, bool acceptInput)
{
    QByteArray items;
    items.append(char(isc_info_svc_line));
    if (acceptInput)
        items.append(char(isc_info_svc_stdin));
    return query(input, items);
}

ServiceManager::Reply ServiceManager::query(const QByteArray *input, const QByteArray &items)
{
    // A timeout of one second, then the input, if any, as one block.
    QByteArray send;
    send.append(char(isc_info_svc_timeout));
    // The timeout item is a 16-bit length of 4, then the 32-bit little-endian value 1, that is one
    // second.
    send.append(char(4)).append(char(0));
    send.append(char(1)).append(char(0)).append(char(0)).append(char(0));
    if (input) {
        // The engine takes its input as a "line" item of any bytes; an empty
        // one is the end of the input.
        send.append(char(isc_info_svc_line));
        // The length takes two little-endian bytes, so the input must stay below 65536 bytes.
        send.append(char(input->size() & 0xff)).append(char((input->size() >> 8) & 0xff));
        send.append(*input);
    }
    send.append(char(isc_info_end));

    // Lengths inside the reply are 16-bit; a buffer well below 64 KB keeps every item whole.
    std::vector<unsigned char> buffer(32768);
    FbStatus statusHolder;
    try {
        m_service->query(statusHolder.get(), static_cast<unsigned>(send.size()),
                         reinterpret_cast<const unsigned char *>(send.constData()), static_cast<unsigned>(items.size()),
                         reinterpret_cast<const unsigned char *>(items.constData()),
                         static_cast<unsigned>(buffer.size()), buffer.data());
    } catch (const FbException &e) {
        throw FbClient::instance().toError(e);
    }

    Reply reply;
    const unsigned char *p = buffer.data();
    const unsigned char *const end = p + buffer.size();
    // Each item is a tag byte followed by its data; the loop ends at isc_info_end or at the end of
    // the buffer.
    while (p < end && *p != isc_info_end) {
        switch (*p++) {
        case isc_info_svc_to_eof: {
            const unsigned length = readShort(p);
            p += 2;
            // A zero length means no output this time; any output marks the service as still
            // running.
            if (length > 0) {
                reply.data.append(reinterpret_cast<const char *>(p), length);
                reply.running = true;
            }
            p += length;
            break;
        }
        case isc_info_svc_line: {
            const unsigned length = readShort(p);
            p += 2;
            if (length > 0) {
                // Lines are decoded from Windows-1250 and trimmed of surrounding whitespace.
                reply.lines.append(core::Win1250::decode(reinterpret_cast<const char *>(p), length).trimmed());
                reply.running = true;
            }
            p += length;
            break;
        }
        case isc_info_svc_stdin:
            // A four-byte count; more than zero means the service waits for input and so is still
            // running.
            reply.stdinWanted = readInt(p);
            p += 4;
            if (reply.stdinWanted > 0)
                reply.running = true;
            break;
        // Truncated, timed out or not ready: there is no data now, but the action hasn't finished,
        // so the caller polls again.
        case isc_info_truncated:
        case isc_info_svc_timeout:
        case isc_info_data_not_ready:
            reply.running = true;
            break;
        default:
            // p[-1] is the tag just read, and it goes into the message.
            throw Error(QStringLiteral("Nieoczekiwana odpowiedź usługi serwera Firebird (%1).").arg(p[-1]));
        }
    }
    return reply;
}

} // namespace db
