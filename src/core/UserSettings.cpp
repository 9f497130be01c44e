/*
 * Stores per-user grid widths, the current company and each program user's workspace month as
 * integers in one settings file. It goes through SettingsValues, so unchanged values are not
 * rewritten and junk values throw.
 */
#include "core/UserSettings.h"

#include "core/AppError.h"
#include "core/SettingsValues.h"

#include <QSettings>

namespace core {

namespace {

QSettings dyferonSettings()
{
    return QSettings(QStringLiteral("Welmora"), QStringLiteral("Dyferon"));
}

QString gridGroup(const QString &gridName)
{
    return QStringLiteral("Grid/") + gridName;
}

QString userGroup(const QString &user)
{
    // Percent-encoding the UTF-8 name keeps a slash or other special character inside one key:
    // "a/b" becomes "a%2Fb" rather than a subgroup.
    return QStringLiteral("Uzytkownik/") + QString::fromLatin1(user.toUtf8().toPercentEncoding());
}

} // namespace

QString NazwaKol(int Nr)
{
    return QStringLiteral("Kol") + QString::number(Nr);
}

void SaveGridColWidths(const QString &gridName, const QList<int> &widths)
{
    QSettings s = dyferonSettings();
    s.beginGroup(gridGroup(gridName));
    for (int i = 0; i < widths.size(); ++i)
        SettingsValues::writeIfChanged(s, NazwaKol(i), widths.at(i));
}

QList<int> LoadGridColWidths(const QString &gridName, const QList<int> &widths)
{
    QSettings s = dyferonSettings();
    s.beginGroup(gridGroup(gridName));
    QList<int> out = widths;
    for (int i = 0; i < out.size(); ++i) {
        if (const auto stored = SettingsValues::readInt(s, NazwaKol(i)))
            out[i] = std::max(5, *stored);
    }
    return out;
}

void SaveCurrentFirmId(int Firma_Id)
{
    QSettings s = dyferonSettings();
    SettingsValues::writeIfChanged(s, QStringLiteral("Firma_Id"), Firma_Id);
}

int GetCurrentFirmId()
{
    QSettings s = dyferonSettings();
    // A settings file with no key at all, grid widths included, reads as 0; settings without
    // Firma_Id read as -1.
    if (s.allKeys().isEmpty())
        return 0;
    return SettingsValues::readInt(s, QStringLiteral("Firma_Id")).value_or(-1);
}

void SaveWorkspaceMonth(const QString &user, int Rok, int Mies)
{
    if (user.isEmpty())
        return;
    QSettings s = dyferonSettings();
    s.beginGroup(userGroup(user));
    SettingsValues::writeIfChanged(s, QStringLiteral("Rok"), Rok);
    SettingsValues::writeIfChanged(s, QStringLiteral("Miesiac"), Mies);
}

std::optional<std::pair<int, int>> LoadWorkspaceMonth(const QString &user)
{
    if (user.isEmpty())
        return std::nullopt;
    QSettings s = dyferonSettings();
    s.beginGroup(userGroup(user));
    const std::optional<int> rok = SettingsValues::readInt(s, QStringLiteral("Rok"));
    const std::optional<int> mies = SettingsValues::readInt(s, QStringLiteral("Miesiac"));
    // Year and month must both be present and plausible; a month of 13 or a year of 0 discards the
    // pair.
    if (!rok || !mies || *rok <= 0 || *mies < 1 || *mies > 12)
        return std::nullopt;
    return std::pair{*rok, *mies};
}

} // namespace core
