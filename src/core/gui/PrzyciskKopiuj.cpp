/*
 * A tool button that takes no focus and copies the given line edit's text to the clipboard.
 */
#include "core/gui/PrzyciskKopiuj.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStyle>

namespace core {

PrzyciskKopiuj::PrzyciskKopiuj(QLineEdit *pole, QWidget *parent) : QToolButton(parent), m_pole(pole)
{
    setToolTip(QStringLiteral("Kopiuj"));
    setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, &PrzyciskKopiuj::kopiuj);
}

void PrzyciskKopiuj::kopiuj()
{
    // Selecting the text shows the user what was copied.
    m_pole->selectAll();
    QApplication::clipboard()->setText(m_pole->text());
}

} // namespace core
