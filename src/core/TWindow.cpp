/*
 * Saves and restores one window's geometry as four integers in a settings group named after the
 * window, under the application name.
 */
#include "core/TWindow.h"

#include "core/SettingsValues.h"

#include <QSettings>

namespace core {

TWindow::TWindow(const QString &applicationName, const QString &name)
    : FName(name), FApplicationName(applicationName)
{
}

bool TWindow::Read()
{
    QSettings s(QStringLiteral("Welmora"), FApplicationName);
    s.beginGroup(FName);
    // No keys in the group means the window was never saved, and the fields keep their current
    // values.
    if (s.childKeys().isEmpty())
        return false;
    // Each key is applied only if present, through the setters, so a stored negative Left or Top
    // loads as 0; a non-integer value throws AppError.
    if (const auto v = SettingsValues::readInt(s, QStringLiteral("Left")))
        setLeft(*v);
    if (const auto v = SettingsValues::readInt(s, QStringLiteral("Top")))
        setTop(*v);
    if (const auto v = SettingsValues::readInt(s, QStringLiteral("Width")))
        setWidth(*v);
    if (const auto v = SettingsValues::readInt(s, QStringLiteral("Height")))
        setHeight(*v);
    return true;
}

void TWindow::Write()
{
    QSettings s(QStringLiteral("Welmora"), FApplicationName);
    s.beginGroup(FName);
    SettingsValues::writeIfChanged(s, QStringLiteral("Left"), FLeft);
    SettingsValues::writeIfChanged(s, QStringLiteral("Top"), FTop);
    SettingsValues::writeIfChanged(s, QStringLiteral("Width"), FWidth);
    SettingsValues::writeIfChanged(s, QStringLiteral("Height"), FHeight);
}

} // namespace core
