#include "QtMessageBoxes.h"

#include "AnswerBox.h"

#include <QApplication>

bool QtMessageBoxes::show(MessageKind kind, const QString &text)
{
    AnswerBox box(kind, text, QApplication::activeWindow());
    box.exec();
    return box.answer();
}
