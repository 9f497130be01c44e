#pragma once

#include <QString>
#include <stdexcept>

namespace core {

// The one error type of the program: its text is what the user is shown.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message);

    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace core
