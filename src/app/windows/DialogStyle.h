#pragma once

class QDialog;
class QLineEdit;

// Common looks of the program's dialogs.
class DialogStyle
{
public:
    // A fixed-size dialog border (no resizing, no maximise), centred.
    static void fixedDialog(QDialog *dialog);
    // A password field that shows '*' for every character.
    static void passwordField(QLineEdit *edit);
};
