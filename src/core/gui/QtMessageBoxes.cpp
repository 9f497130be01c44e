/*
 * Shows each message as an AnswerBox over the active window and returns the answer chosen.
 */
#include "core/gui/QtMessageBoxes.h"

#include "core/gui/AnswerBox.h"

#include <QApplication>

namespace core {

bool QtMessageBoxes::show(MessageKind kind, const QString &text)
{
    AnswerBox box(kind, text, QApplication::activeWindow());
    box.exec();
    return box.answer();
}

} // namespace core
