/*
 * Reads and writes integer settings by parsing the stored value as trimmed text, so a value kept
 * as text or as a number reads alike. Reading rejects junk with AppError, and writing skips a
 * value that is already equal.
 */
#include "core/SettingsValues.h"

#include "core/AppError.h"

namespace core {

std::optional<int> SettingsValues::readInt(const QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return std::nullopt;
    const QVariant v = settings.value(key);
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok) {
        const QString group = settings.group();
        throw AppError(QStringLiteral("Ustawienie %1 w pliku %2 nie jest liczbą całkowitą: „%3”.")
                           .arg(group.isEmpty() ? key : group + QLatin1Char('/') + key, settings.fileName(),
                                v.toString()));
    }
    return n;
}

void SettingsValues::writeIfChanged(QSettings &settings, const QString &key, int value)
{
    bool same = false;
    if (settings.contains(key)) {
        bool ok = false;
        // A stored value that does not parse counts as different and is overwritten.
        same = settings.value(key).toString().trimmed().toInt(&ok) == value && ok;
    }
    if (!same)
        settings.setValue(key, value);
}

} // namespace core
