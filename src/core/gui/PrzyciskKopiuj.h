#pragma once

#include <QToolButton>

class QLineEdit;

namespace core {

// A small button beside a field, hinted "Kopiuj": selects the field's whole
// text and puts it on the clipboard as displayed.
class PrzyciskKopiuj : public QToolButton
{
    Q_OBJECT

public:
    PrzyciskKopiuj(QLineEdit *pole, QWidget *parent = nullptr);

    void kopiuj();

private:
    QLineEdit *m_pole;
};

} // namespace core
