#pragma once

#include <QString>
#include <initializer_list>

class QBoxLayout;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace core {

class KwotaEdit;

// Common looks of the program's dialogs.
class DialogStyle
{
public:
    // A fixed-size dialog border (no resizing, no maximise), centred.
    static void fixedDialog(QDialog *dialog);
    // The label of a field; its mnemonic moves the focus to the field.
    static QLabel *etykieta(QWidget *parent, const QString &tekst, QWidget *pole);
    // An amount the user reads but never edits or tabs into.
    static KwotaEdit *tylkoDoOdczytu(KwotaEdit *pole);
    // A password field that shows '*' for every character.
    static void passwordField(QLineEdit *edit);
    // The buttons in a row at the right (OK and Cancel under a form).
    static QBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);
    // A list window: the grid, and beside it a column of buttons with the
    // last one at the bottom; laid out on the dialog.
    static void listWithButtons(QDialog *dialog, QWidget *grid, std::initializer_list<QPushButton *> buttons,
                                QPushButton *bottom);
};

} // namespace core
