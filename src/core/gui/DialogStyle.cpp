#include "core/gui/DialogStyle.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>


namespace core {

void DialogStyle::fixedDialog(QDialog *dialog)
{
    dialog->setWindowFlags((dialog->windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void DialogStyle::passwordField(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

QBoxLayout *DialogStyle::buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

void DialogStyle::listWithButtons(QDialog *dialog, QWidget *grid, std::initializer_list<QPushButton *> buttons,
                                  QPushButton *bottom)
{
    auto *column = new QVBoxLayout;
    for (QPushButton *b : buttons)
        column->addWidget(b);
    column->addStretch();
    column->addWidget(bottom);
    auto *layout = new QHBoxLayout(dialog);
    layout->addWidget(grid, 1);
    layout->addLayout(column);
}

} // namespace core
