#pragma once

#include <QIcon>

namespace app {

// The program's icon, drawn at the sizes the desktop asks for.
class AppIcon
{
public:
    static QIcon icon();
    static QPixmap pixmap(int size);
};

} // namespace app
