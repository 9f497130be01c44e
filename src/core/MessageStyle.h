#pragma once

#include <QString>

namespace core {

// The six message dialogs through which the program talks to the user.
enum class MessageKind { Uwaga, Info, Blad, Zgoda, ZgodaDefNO, ZgodaOst };

// How a dialog of each kind looks and answers.
struct MessageStyle
{
    enum class Icon { Warning, Information, Critical, Question };

    QString caption;
    Icon icon;
    bool yesNo;      // Yes and No buttons (else one OK button)
    bool defaultYes; // the answer of Enter on a yes/no dialog

    static MessageStyle of(MessageKind kind);
};

} // namespace core
