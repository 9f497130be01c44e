#pragma once

#include <QString>

namespace core {

// The six message dialogs. Each is modal and returns only after the answer;
// "\r" in the text breaks the line.
void Uwaga(const QString &text);
void Info(const QString &text);
void Blad(const QString &text);
// Yes, No; Enter answers Yes.
bool Zgoda(const QString &text);
// Yes, No; Enter answers No.
bool ZgodaDefNO(const QString &text);
// A warning with Yes, No and the stop icon; Enter answers No.
bool ZgodaOst(const QString &text);

} // namespace core
