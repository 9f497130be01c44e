#include "core/gui/KwotaEdit.h"

#include "core/AppError.h"
#include "core/Kwoty.h"
#include "core/Wpisy.h"

#include <QRegularExpressionValidator>

namespace core {

KwotaEdit::KwotaEdit(int miejsca, QWidget *parent) : QLineEdit(parent), m_miejsca(miejsca)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9 \\x{00A0}]*([,.][0-9]{0,%1})?").arg(miejsca)), this));
    connect(this, &QLineEdit::editingFinished, this, &KwotaEdit::uporzadkuj);
}

Currency KwotaEdit::wartosc() const
{
    return WpisanaKwota(text(), m_miejsca);
}

std::optional<Currency> KwotaEdit::wartoscJesliPoprawna() const
{
    try {
        return wartosc();
    } catch (const AppError &) {
        return std::nullopt;
    }
}

void KwotaEdit::ustaw(Currency v)
{
    setText(v.isZero() ? QString() : FormatKwota(v, m_miejsca));
}

// A value the field can read is shown again in the Polish way.
void KwotaEdit::uporzadkuj()
{
    if (isReadOnly())
        return;
    // A text that cannot be read stays as typed; saving says what is wrong.
    if (const auto v = wartoscJesliPoprawna())
        ustaw(*v);
}

} // namespace core
