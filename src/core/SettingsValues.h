#pragma once

#include <QSettings>
#include <QString>
#include <optional>

namespace core {

// Integer values in the user's settings.
class SettingsValues
{
public:
    // The value of the key, nothing when missing; raises AppError when the
    // stored value is not an integer.
    static std::optional<int> readInt(const QSettings &settings, const QString &key);
    // Writes the value only when it is missing or differs.
    static void writeIfChanged(QSettings &settings, const QString &key, int value);
};

} // namespace core
