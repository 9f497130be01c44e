#pragma once

#include <QString>

namespace core {

// The stored position and size of one window, under
// Welmora/<ApplicationName>/<Name> in the user's settings.
class TWindow
{
public:
    TWindow(const QString &applicationName, const QString &name);

    const QString &Name() const { return FName; }
    const QString &ApplicationName() const { return FApplicationName; }
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // A negative position is stored as 0.
    void setLeft(int v) { FLeft = v < 0 ? 0 : v; }
    void setTop(int v) { FTop = v < 0 ? 0 : v; }
    void setWidth(int v) { FWidth = v; }
    void setHeight(int v) { FHeight = v; }

    // Loads the values that exist; false when nothing is stored for the window.
    bool Read();
    void Write();

private:
    QString FName;
    QString FApplicationName;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
};

} // namespace core
