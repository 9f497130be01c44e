/*
 * Static helpers that give dialogs one look: a fixed border, labels tied to their fields,
 * read-only amounts, password masking, and layouts for button rows and list windows built around
 * widgets the caller made.
 */
#include "core/gui/DialogStyle.h"

#include "core/gui/KwotaEdit.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


namespace core {

void DialogStyle::fixedDialog(QDialog *dialog)
{
    dialog->setWindowFlags((dialog->windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    // The size is fixed only when the dialog already has a layout, so calling this before the
    // layout is set leaves the dialog resizable.
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel *DialogStyle::etykieta(QWidget *parent, const QString &tekst, QWidget *pole)
{
    auto *l = new QLabel(tekst, parent);
    l->setBuddy(pole);
    return l;
}

KwotaEdit *DialogStyle::tylkoDoOdczytu(KwotaEdit *pole)
{
    pole->setReadOnly(true);
    pole->setFocusPolicy(Qt::NoFocus);
    return pole;
}

void DialogStyle::passwordField(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

QBoxLayout *DialogStyle::buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    // The stretch before the buttons pushes them to the right edge.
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
    // The stretch above the bottom button keeps it at the foot of the column.
    column->addStretch();
    column->addWidget(bottom);
    auto *layout = new QHBoxLayout(dialog);
    // Stretch factor 1 gives the grid all the extra width.
    layout->addWidget(grid, 1);
    layout->addLayout(column);
}

} // namespace core
