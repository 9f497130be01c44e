#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QString>
#include <QtGlobal>

namespace db {

// One parameter or column value as it crosses the database layer. Numbers
// keep the scale of their column: NUMERIC(18,4) arrives as an integer of
// scale -4 and is read with asCurrency. A NULL reads as 0, no date or empty text.
class Value
{
public:
    enum class Kind { Null, Integer, Date, Text, Double, Boolean };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : m_kind(Kind::Integer), m_int(v) {}
    Value(qint64 v) : m_kind(Kind::Integer), m_int(v) {}
    Value(core::Currency v) : m_kind(Kind::Integer), m_int(v.raw()), m_scale(-4) {}
    // No date (0) is NULL.
    Value(core::Date v) : m_kind(v.isNull() ? Kind::Null : Kind::Date), m_int(v.days()) {}
    Value(const QString &v) : m_kind(Kind::Text), m_text(v) {}
    Value(const char *v) : m_kind(Kind::Text), m_text(QString::fromUtf8(v)) {}
    Value(double v) : m_kind(Kind::Double), m_double(v) {}
    Value(bool v) : m_kind(Kind::Boolean), m_int(v ? 1 : 0) {}

    static Value scaled(qint64 unscaled, int scale);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    // For integers: the power of ten the stored integer is multiplied by (0 or negative).
    int scale() const { return m_scale; }
    qint64 unscaled() const { return m_int; }

    // A 32-bit integer; raises db::Error when the value does not fit or has decimals.
    qint32 asInt() const;
    qint64 asInt64() const;
    // Four decimals; more decimals are rounded half away from zero.
    core::Currency asCurrency() const;
    core::Date asDate() const;
    // Text as stored (CHAR columns keep their trailing blanks); numbers in
    // plain decimal notation with a point.
    QString asString() const;
    double asDouble() const;
    bool asBool() const;

    bool operator==(const Value &o) const;

private:
    Kind m_kind = Kind::Null;
    qint64 m_int = 0;
    int m_scale = 0;
    double m_double = 0;
    QString m_text;
};

} // namespace db
