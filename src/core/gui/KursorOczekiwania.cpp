/*
 * Pushes Qt's wait cursor onto the override stack at construction and pops it at destruction, one
 * entry per object.
 */
#include "core/gui/KursorOczekiwania.h"

#include <QCursor>
#include <QGuiApplication>

namespace core {

KursorOczekiwania::KursorOczekiwania()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

KursorOczekiwania::~KursorOczekiwania()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace core
