#pragma once

#include <QGroupBox>

class QLabel;

namespace settlements {

struct NaglowekRozliczenia;

// "Dane dokumentu rozliczanego": the document's number and date, and a small
// table of its amounts, what is settled and what remains (rows Netto and VAT,
// or the one row Kwota of a loan).
class TNaglowekRozliczenia : public QGroupBox
{
    Q_OBJECT

public:
    TNaglowekRozliczenia(bool kredyt, QWidget *parent = nullptr);

    void ustaw(const NaglowekRozliczenia &n);

    QLabel *Numer;
    QLabel *Data;
    QLabel *komorki[2][3]; // [Netto | VAT or Kwota][Dokument, Rozliczone, Pozostało]

private:
    bool m_kredyt;
};

} // namespace settlements
