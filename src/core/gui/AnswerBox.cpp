/*
 * Builds a message box whose caption, icon and buttons come from MessageStyle for the given kind,
 * and makes a yes/no box impossible to dismiss without choosing.
 */
#include "core/gui/AnswerBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace core {

namespace {

QMessageBox::Icon iconOf(MessageStyle::Icon icon)
{
    switch (icon) {
    case MessageStyle::Icon::Warning:
        return QMessageBox::Warning;
    case MessageStyle::Icon::Information:
        return QMessageBox::Information;
    case MessageStyle::Icon::Critical:
        return QMessageBox::Critical;
    case MessageStyle::Icon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the listed icons.
    return QMessageBox::NoIcon;
}

} // namespace

AnswerBox::AnswerBox(MessageKind kind, const QString &text, QWidget *parent)
    : QMessageBox(parent), m_kind(kind), m_style(MessageStyle::of(kind))
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setWindowTitle(m_style.caption);
    setText(shown);
    // Plain text format keeps angle brackets in a message from being read as markup.
    setTextFormat(Qt::PlainText);
    setIcon(iconOf(m_style.icon));
    setWindowModality(Qt::ApplicationModal);
    if (m_style.yesNo) {
        m_yes = addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
        QPushButton *no = addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
        setDefaultButton(m_style.defaultYes ? static_cast<QPushButton *>(m_yes) : no);
        // Removing the close button leaves Tak and Nie as the only way out.
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    } else {
        QPushButton *ok = addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        setDefaultButton(ok);
        // Escape on an OK box acts as OK.
        setEscapeButton(ok);
    }
}

bool AnswerBox::answer() const
{
    return !m_style.yesNo || clickedButton() == m_yes;
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    if (m_style.yesNo && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void AnswerBox::closeEvent(QCloseEvent *event)
{
    // Clicking a button sets clickedButton before the box closes, so only a close with no choice
    // made, such as one from the window manager, is refused.
    if (m_style.yesNo && !clickedButton()) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

} // namespace core
