/*
 * A date field limited to digits and dashes; reading the value goes through WpisanaData and
 * setting it through DataNaStr.
 */
#include "core/gui/DataEdit.h"

#include "core/Daty.h"
#include "core/Wpisy.h"

#include <QRegularExpressionValidator>

namespace core {

DataEdit::DataEdit(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("dd-mm-rrrr"));
    // The validator only limits the characters and the length to 10; whether the text is a real
    // date is decided in data().
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]{0,10}")), this));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 16);
}

Date DataEdit::data() const
{
    return WpisanaData(text());
}

void DataEdit::ustaw(Date d)
{
    setText(DataNaStr(d));
}

} // namespace core
