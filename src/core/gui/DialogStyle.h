#pragma once

#include <initializer_list>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

namespace core {

// Common looks of the program's dialogs.
class DialogStyle
{
public:
    // A fixed-size dialog border (no resizing, no maximise), centred.
    static void fixedDialog(QDialog *dialog);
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
