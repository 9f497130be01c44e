/*
 * Prepares and runs one SQL statement within a transaction and reads its rows as Values. setSql
 * turns named parameters into positional ones and sizes the parameter slots. execute prepares on
 * demand and checks that every slot is set. It then builds the input metadata from each value's
 * kind and either opens a cursor or executes at once, keeping a singleton row as a pending row.
 * fetch hands out the pending row or the next cursor row, decoded by readRow. While a cursor is
 * open the statement observes its transaction, whose ending closes the cursor.
 */
#include "db/Statement.h"

#include "core/Win1250.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FbStatus.h"
#include "db/NamedParameters.h"
#include "db/Transaction.h"

#include <cstring>

using namespace core;
using namespace Firebird;

namespace db {

namespace {

// Firebird's character set number for WIN1250, set on every text parameter.
constexpr int CharsetWin1250 = 51;
// The longest text sent as VARCHAR; longer texts go as blobs.
constexpr unsigned MaxVarchar = 32765;
// ISC_DATE counts days from 1858-11-17; the program's dates from 1899-12-30.
constexpr int IscDateOfZero = 15018;

template <typename T>
T readAt(const unsigned char *p)
{
    // memcpy avoids unaligned reads from the message buffer.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void writeAt(unsigned char *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

QString readBlob(IAttachment *attachment, ITransaction *transaction, ISC_QUAD id)
{
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    IBlob *blob = attachment->openBlob(status, transaction, &id, 0, nullptr);
    QByteArray bytes;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(status, sizeof chunk, chunk, &got);
        // RESULT_SEGMENT means the segment was longer than the chunk: its first part is kept and
        // the rest comes on the next call. Any other result ends the read.
        if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT)
            bytes.append(chunk, got);
        else
            break;
    }
    blob->close(status);
    return Win1250::decode(bytes);
}

ISC_QUAD writeBlob(IAttachment *attachment, ITransaction *transaction, const QByteArray &bytes)
{
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    ISC_QUAD id;
    IBlob *blob = attachment->createBlob(status, transaction, &id, 0, nullptr);
    // Written in 32 KB segments: a 70000-byte text becomes segments of 32768, 32768 and 4464
    // bytes.
    for (qsizetype at = 0; at < bytes.size(); at += 32768) {
        const auto n = static_cast<unsigned>(std::min<qsizetype>(32768, bytes.size() - at));
        blob->putSegment(status, n, bytes.constData() + at);
    }
    blob->close(status);
    return id;
}

} // namespace

Statement::Statement(Transaction &transaction, const QString &sql, Parameters parameters)
    : m_connection(&transaction.connection()), m_transaction(&transaction)
{
    // The statement registers with its connection here, and the destructor detaches it.
    m_connection->attach(this);
    setSql(sql, parameters);
}

Statement::~Statement()
{
    release();
    if (m_connection)
        m_connection->detach(this);
}

void Statement::setSql(const QString &sql, Parameters parameters)
{
    // Changing the text frees any prepared statement and cursor, so the next execute prepares
    // anew.
    release();
    m_sql = sql;
    m_mode = parameters;
    if (parameters == Parameters::Named) {
        const NamedParameters parsed(sql);
        m_serverSql = parsed.positionalSql();
        // One name is kept per position, so a name used twice fills two positions.
        m_positionNames = parsed.names();
    } else {
        m_serverSql = sql;
        m_positionNames.clear();
    }
    // Every slot starts as a default Value and unset; execute refuses to run while any slot is
    // unset.
    m_params.assign(m_positionNames.size(), Value());
    m_paramSet.assign(m_positionNames.size(), false);
}

void Statement::setTransaction(Transaction &transaction)
{
    if (&transaction == m_transaction)
        return;
    // An open cursor belongs to the old transaction, so it is closed before the switch.
    close();
    m_transaction = &transaction;
}

QStringList Statement::parameterNames() const
{
    QStringList names;
    for (const QString &n : m_positionNames)
        if (!names.contains(n))
            names.append(n);
    return names;
}

bool Statement::hasParameter(const QString &name) const
{
    // The name is upper-cased before the lookup, so :Kwota and :KWOTA match the same positions.
    return m_positionNames.contains(name.toUpper());
}

void Statement::setParameter(const QString &name, const Value &value)
{
    const QString key = name.toUpper();
    bool found = false;
    // Sets every position with that name, and fails only if none matches.
    for (qsizetype i = 0; i < m_positionNames.size(); ++i) {
        if (m_positionNames.at(i) == key) {
            m_params[i] = value;
            m_paramSet[i] = true;
            found = true;
        }
    }
    if (!found)
        throw Error(QStringLiteral("Polecenie SQL nie ma parametru %1:\r%2").arg(name, m_sql));
}

void Statement::setParameters(const QHash<QString, Value> &values)
{
    for (qsizetype i = 0; i < m_positionNames.size(); ++i) {
        // A name missing from the hash gets a default-constructed Value and still counts as set.
        m_params[i] = values.value(m_positionNames.at(i));
        m_paramSet[i] = true;
    }
}

void Statement::clearParameters()
{
    m_params.assign(m_positionNames.size(), Value());
    m_paramSet.assign(m_positionNames.size(), false);
}

void Statement::release()
{
    // The cursor is closed before the statement is freed. If close or free throws, the handle is
    // only released.
    if (m_cursor) {
        m_transaction->removeObserver(this);
        try {
            FbStatus statusHolder;
            auto *status = statusHolder.get();
            m_cursor->close(status);
        } catch (const FbException &) {
            m_cursor->release();
        }
        m_cursor = nullptr;
    }
    m_pendingRow = false;
    if (m_outMeta) {
        m_outMeta->release();
        m_outMeta = nullptr;
    }
    if (m_statement) {
        try {
            FbStatus statusHolder;
            auto *status = statusHolder.get();
            m_statement->free(status);
        } catch (const FbException &) {
            m_statement->release();
        }
        m_statement = nullptr;
    }
    m_columns.clear();
    m_row.clear();
}

void Statement::prepare()
{
    // The statement is prepared once; later executes reuse it until release.
    if (m_statement)
        return;
    if (!m_connection)
        throw Error(QStringLiteral("Brak połączenia z bazą danych."));
    IAttachment *attachment = m_connection->handle();
    ITransaction *transaction = m_transaction->handle();
    // The SQL is encoded as Windows-1250 before it is prepared.
    const QByteArray text = Win1250::encode(m_serverSql);
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        m_statement = attachment->prepare(status, transaction, static_cast<unsigned>(text.size()), text.constData(),
                                          SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        m_statementType = m_statement->getType(status);
        m_outMeta = m_statement->getOutputMetadata(status);
        const unsigned count = m_outMeta->getCount(status);
        m_columns.clear();
        for (unsigned i = 0; i < count; ++i) {
            Column c;
            c.name = Win1250::decode(QByteArray(m_outMeta->getAlias(status, i)));
            c.field = Win1250::decode(QByteArray(m_outMeta->getField(status, i)));
            c.relation = Win1250::decode(QByteArray(m_outMeta->getRelation(status, i)));
            // The low bit of a type marks a nullable column and is masked off so readRow can
            // switch on the plain type: 449 becomes 448, SQL_VARYING.
            c.type = static_cast<int>(m_outMeta->getType(status, i) & ~1u);
            c.subType = m_outMeta->getSubType(status, i);
            c.scale = m_outMeta->getScale(status, i);
            c.length = static_cast<int>(m_outMeta->getLength(status, i));
            c.nullable = m_outMeta->isNullable(status, i);
            m_columns.push_back(c);
        }
        // One output buffer sized to the whole message, reused for every row.
        m_outBuffer.assign(m_outMeta->getMessageLength(status), 0);
    } catch (const FbException &e) {
        // The error is made first; then the half-prepared statement is released, so the next call
        // prepares from scratch.
        const Error error = FbClient::instance().toError(e);
        release();
        throw error;
    }
}

void Statement::execute()
{
    // Any earlier cursor is closed first, so execute can run again with new parameters.
    close();
    prepare();
    for (qsizetype i = 0; i < m_positionNames.size(); ++i)
        if (!m_paramSet[i])
            throw Error(QStringLiteral("Parametr %1 polecenia SQL nie ma wartości:\r%2").arg(m_positionNames.at(i), m_sql));

    // Texts are converted before any client call, so that a character the
    // connection cannot carry stops the statement cleanly.
    std::vector<QByteArray> bytes(m_params.size());
    for (size_t i = 0; i < m_params.size(); ++i)
        if (m_params[i].kind() == Value::Kind::Text)
            bytes[i] = Win1250::encode(m_params[i].asString());

    IAttachment *attachment = m_connection->handle();
    ITransaction *transaction = m_transaction->handle();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    IMessageMetadata *described = nullptr;
    IMetadataBuilder *builder = nullptr;
    IMessageMetadata *inMeta = nullptr;
    try {
        described = m_statement->getInputMetadata(status);
        const unsigned count = described->getCount(status);
        builder = described->getBuilder(status);
        for (unsigned i = 0; i < count; ++i) {
            const Value &v = m_params[i];
            // Without its nullable bit, the declared type matters only for null values and for
            // choosing a blob for text.
            const unsigned declared = described->getType(status, i) & ~1u;
            switch (v.kind()) {
            case Value::Kind::Null:
                // A null keeps the declared type, with the nullable bit set.
                builder->setType(status, i, declared | 1u);
                break;
            case Value::Kind::Integer:
                // A value of scale 0 that fits 32 bits goes as SQL_LONG: 5 goes as SQL_LONG,
                // 5000000000 goes as SQL_INT64, and so does any value of nonzero scale.
                if (v.scale() == 0 && v.unscaled() >= INT32_MIN && v.unscaled() <= INT32_MAX) {
                    builder->setType(status, i, SQL_LONG | 1u);
                    builder->setLength(status, i, 4);
                } else {
                    builder->setType(status, i, SQL_INT64 | 1u);
                    builder->setLength(status, i, 8);
                }
                builder->setScale(status, i, v.scale());
                break;
            case Value::Kind::Date:
                builder->setType(status, i, SQL_TYPE_DATE | 1u);
                builder->setLength(status, i, sizeof(ISC_DATE));
                break;
            case Value::Kind::Text:
                if (declared == SQL_BLOB || static_cast<unsigned>(bytes[i].size()) > MaxVarchar) {
                    // A long text goes as a text blob; the server converts it
                    // and reports a column too short for it.
                    builder->setType(status, i, SQL_BLOB | 1u);
                    builder->setSubType(status, i, 1);
                    builder->setCharSet(status, i, CharsetWin1250);
                } else {
                    builder->setType(status, i, SQL_VARYING | 1u);
                    // An empty text still declares length 1, and its 2-byte length prefix is 0.
                    builder->setLength(status, i, std::max<unsigned>(1, bytes[i].size()));
                    builder->setCharSet(status, i, CharsetWin1250);
                }
                break;
            case Value::Kind::Double:
                builder->setType(status, i, SQL_DOUBLE | 1u);
                builder->setLength(status, i, sizeof(double));
                builder->setScale(status, i, 0);
                break;
            case Value::Kind::Boolean:
                builder->setType(status, i, SQL_BOOLEAN | 1u);
                builder->setLength(status, i, 1);
                break;
            }
        }
        // The built metadata, not the described one, shapes the message, so the server converts
        // each value to the parameter's own type.
        inMeta = builder->getMetadata(status);

        // A zero-filled input message, laid out by the offsets of the built metadata.
        std::vector<unsigned char> in(inMeta->getMessageLength(status), 0);
        for (unsigned i = 0; i < count; ++i) {
            const Value &v = m_params[i];
            unsigned char *p = in.data() + inMeta->getOffset(status, i);
            // The null indicator is written for every parameter: -1 for null, 0 otherwise.
            writeAt<short>(in.data() + inMeta->getNullOffset(status, i), v.isNull() ? -1 : 0);
            switch (v.kind()) {
            case Value::Kind::Null:
                break;
            case Value::Kind::Integer:
                if ((inMeta->getType(status, i) & ~1u) == SQL_LONG)
                    writeAt<ISC_LONG>(p, static_cast<ISC_LONG>(v.unscaled()));
                else
                    writeAt<ISC_INT64>(p, v.unscaled());
                break;
            case Value::Kind::Date:
                // Shifts the program's day count to Firebird's: program day 0 becomes ISC_DATE
                // 15018, and day 1 becomes 15019.
                writeAt<ISC_DATE>(p, v.asDate().days() + IscDateOfZero);
                break;
            case Value::Kind::Text:
                if ((inMeta->getType(status, i) & ~1u) == SQL_BLOB) {
                    // The blob is created in the same transaction, and its id goes into the
                    // message.
                    writeAt<ISC_QUAD>(p, writeBlob(attachment, transaction, bytes[i]));
                } else {
                    // The VARYING layout is a 2-byte length followed by the bytes.
                    writeAt<unsigned short>(p, static_cast<unsigned short>(bytes[i].size()));
                    std::memcpy(p + 2, bytes[i].constData(), bytes[i].size());
                }
                break;
            case Value::Kind::Double:
                writeAt<double>(p, v.asDouble());
                break;
            case Value::Kind::Boolean:
                *p = v.asBool() ? 1 : 0;
                break;
            }
        }

        // A statement with a result set, such as SELECT, gets a cursor; any other statement runs
        // at once.
        const bool hasCursor = m_statement->getFlags(status) & IStatement::FLAG_HAS_CURSOR;
        if (hasCursor) {
            m_cursor = m_statement->openCursor(status, transaction, inMeta, in.data(), m_outMeta, 0);
            // Observing the transaction lets its end close this cursor through transactionEnding.
            m_transaction->addObserver(this);
        } else {
            m_statement->execute(status, transaction, inMeta, in.data(), m_outMeta,
                                 m_columns.empty() ? nullptr : m_outBuffer.data());
            m_affected = m_statement->getAffectedRecords(status);
            // A statement without a cursor that still returns columns yields its one row at once,
            // and fetch hands that row out first.
            if (!m_columns.empty()) {
                readRow(m_outBuffer.data());
                m_pendingRow = true;
            }
        }
    } catch (const FbException &e) {
        // Releases whatever was obtained before the failure; the objects not yet obtained are
        // still null.
        for (IReferenceCounted *r : {static_cast<IReferenceCounted *>(described), static_cast<IReferenceCounted *>(builder),
                                     static_cast<IReferenceCounted *>(inMeta)})
            if (r)
                r->release();
        throw FbClient::instance().toError(e);
    }
    described->release();
    builder->release();
    inMeta->release();
}

bool Statement::fetch()
{
    // The singleton row read in execute is returned exactly once.
    if (m_pendingRow) {
        m_pendingRow = false;
        return true;
    }
    if (!m_cursor)
        return false;
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        if (m_cursor->fetchNext(status, m_outBuffer.data()) == IStatus::RESULT_OK) {
            readRow(m_outBuffer.data());
            return true;
        }
    } catch (const FbException &e) {
        const Error error = FbClient::instance().toError(e);
        close();
        throw error;
    }
    // The end of the data closes the cursor, so later fetches return false.
    close();
    return false;
}

void Statement::close()
{
    m_pendingRow = false;
    if (!m_cursor)
        return;
    m_transaction->removeObserver(this);
    // The member is cleared before the close, so a failed close never leaves a cursor to close
    // twice.
    IResultSet *cursor = m_cursor;
    m_cursor = nullptr;
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        cursor->close(status);
    } catch (const FbException &e) {
        cursor->release();
        throw FbClient::instance().toError(e);
    }
}

void Statement::transactionEnding(Transaction &)
{
    // A failed close is ignored here, so the ending of the transaction goes on.
    try {
        close();
    } catch (const Error &) {
    }
}

int Statement::columnIndex(const QString &name) const
{
    // Matches column aliases case-insensitively; the first match wins, and -1 means none.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

const Value &Statement::value(int index) const
{
    // at throws for an index outside the current row.
    return m_row.at(static_cast<size_t>(index));
}

const Value &Statement::value(const QString &name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Zapytanie nie zwraca kolumny %1.").arg(name));
    return value(i);
}

void Statement::readRow(const unsigned char *buffer)
{
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    // Every column starts as a default Value and stays so when its null indicator is set.
    m_row.assign(m_columns.size(), Value());
    for (unsigned i = 0; i < m_columns.size(); ++i) {
        const Column &c = m_columns[i];
        if (readAt<short>(buffer + m_outMeta->getNullOffset(status, i)) != 0)
            continue;
        const unsigned char *p = buffer + m_outMeta->getOffset(status, i);
        Value &v = m_row[i];
        switch (c.type) {
        case SQL_TEXT:
            // CHAR is decoded at its full declared length, trailing padding included.
            v = Win1250::decode(reinterpret_cast<const char *>(p), c.length);
            break;
        case SQL_VARYING:
            v = Win1250::decode(reinterpret_cast<const char *>(p + 2), readAt<unsigned short>(p));
            break;
        case SQL_SHORT:
            // Integers carry the column's scale: a NUMERIC(9,2) holding 12.34 comes as 1234 with
            // scale -2.
            v = Value::scaled(readAt<short>(p), c.scale);
            break;
        case SQL_LONG:
            v = Value::scaled(readAt<ISC_LONG>(p), c.scale);
            break;
        case SQL_INT64:
            v = Value::scaled(readAt<ISC_INT64>(p), c.scale);
            break;
        case SQL_FLOAT:
            v = static_cast<double>(readAt<float>(p));
            break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            v = readAt<double>(p);
            break;
        case SQL_TYPE_DATE:
            v = ::Date(readAt<ISC_DATE>(p) - IscDateOfZero);
            break;
        case SQL_TIMESTAMP:
            // Only the date part of a timestamp is kept, and the time is dropped.
            v = ::Date(readAt<ISC_TIMESTAMP>(p).timestamp_date - IscDateOfZero);
            break;
        case SQL_BOOLEAN:
            v = *p != 0;
            break;
        case SQL_BLOB:
            // Blobs are read in the statement's transaction and decoded as text, whatever their
            // subtype.
            v = readBlob(m_connection->handle(), m_transaction->handle(), readAt<ISC_QUAD>(p));
            break;
        default:
            throw Error(QStringLiteral("Kolumna %1 ma typ, którego program nie obsługuje (%2).").arg(c.name).arg(c.type));
        }
    }
}

} // namespace db
