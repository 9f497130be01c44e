#pragma once

#include "core/TTransakcja.h"

#include <QDialog>

class QPushButton;

namespace db {
class DatasetGrid;
}

namespace settlements {

class ListaRozliczen;
class SumyRozliczen;
class TNaglowekRozliczenia;
class TRozlKredytFrm;

// "Rozliczanie kredytu walutowego": the repayments of one loan with the
// difference of each, what is repaid and what remains. Posted repayments
// cannot be changed.
class TRozlKredytTbl : public QDialog
{
    Q_OBJECT

public:
    TRozlKredytTbl(SumyRozliczen &sumy, ListaRozliczen &lista, TRozlKredytFrm &frm, QWidget *parent = nullptr);
    ~TRozlKredytTbl() override;

    void Execute(int Trans_Id);
    void UstawPrzyciski();
    void OpiszNagl();

    TNaglowekRozliczenia *Naglowek;
    db::DatasetGrid *RozlKredytGrid;
    QPushButton *DopiszBtn;
    QPushButton *PoprawBtn;
    QPushButton *UsunBtn;
    QPushButton *ZamknijBtn;

public slots:
    void DopiszBtnClick();
    void PoprawBtnClick();
    void UsunBtnClick();

private:

    SumyRozliczen &m_sumy;
    ListaRozliczen &m_lista;
    TRozlKredytFrm &m_frm;
    core::TTransakcja Transakcja;
    bool m_otwierana = false;
};

} // namespace settlements
