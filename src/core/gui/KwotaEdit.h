#pragma once

#include "core/Currency.h"

#include <QLineEdit>
#include <optional>

namespace core {

// An amount (2 decimals) or rate (4 decimals) field: shows the value the
// Polish way ("1 234,56"), zero as an empty text, and accepts what a user
// types with a comma or a point and blanks between groups of digits.
class KwotaEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KwotaEdit(int miejsca = 2, QWidget *parent = nullptr);

    // The value typed; ConversionError for a text that is not an amount.
    Currency wartosc() const;
    // The value, or nothing while the text cannot be read.
    std::optional<Currency> wartoscJesliPoprawna() const;
    void ustaw(Currency v);
    // Whether the field shows nothing (a zero amount is empty).
    bool pusta() const { return text().trimmed().isEmpty(); }
    int miejsca() const { return m_miejsca; }

private:
    void uporzadkuj();

    int m_miejsca;
};

} // namespace core
