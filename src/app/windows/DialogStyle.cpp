/*
 * Applies two shared looks: a dialog whose layout fixes its size, and a password field masked with
 * '*' (character code 42).
 */
#include "DialogStyle.h"

#include <QDialog>
#include <QLayout>
#include <QLineEdit>

void DialogStyle::fixedDialog(QDialog *dialog)
{
    dialog->setWindowFlags((dialog->windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    // Without a layout, only the window flags are changed.
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void DialogStyle::passwordField(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}
