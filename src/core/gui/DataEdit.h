#pragma once

#include "core/Date.h"

#include <QLineEdit>

namespace core {

// A date field "dd-MM-yyyy" that may be empty (no date).
class DataEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DataEdit(QWidget *parent = nullptr);

    // The date typed, no date for an empty field; ConversionError for a text
    // that is not a date.
    Date data() const;
    void ustaw(Date d);
    bool pusta() const { return text().trimmed().isEmpty(); }
};

} // namespace core
