#pragma once

#include "core/TTransakcja.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace db {
class DatasetGrid;
class DbSession;
}

namespace settlements {

class ListaRozliczen;
class SumyRozliczen;
class TNaglowekRozliczenia;

// The settlements of one document, with what is settled and what remains:
// the payments of a sale or purchase invoice ("Rozliczanie - <kind>"), or the
// repayments of a loan ("Rozliczanie kredytu walutowego"); what it lists is
// given when it is made. Posted settlements cannot be changed.
class TRozliczTbl : public QDialog
{
    Q_OBJECT

public:
    enum class Rodzaj {
        Faktury, // the payments of invoices
        Kredyty, // the repayments of loans
    };
    // The dialog of one settlement of the list's kind: a new one of the
    // document, or the correction of the list's current one.
    struct Dialog
    {
        std::function<void(int transId)> dopisz;
        std::function<void(int rozliczId)> popraw;
    };

    TRozliczTbl(Rodzaj rodzaj, db::DbSession &sesja, SumyRozliczen &sumy, ListaRozliczen &lista, Dialog dialog,
                QWidget *parent = nullptr);
    ~TRozliczTbl() override;

    void Execute(int Trans_Id);
    void UstawPrzyciski();
    void OpiszNagl();

    TNaglowekRozliczenia *Naglowek;
    db::DatasetGrid *RozliczGrid;
    QPushButton *DopiszBtn;
    QPushButton *PoprawBtn;
    QPushButton *UsunBtn;
    QPushButton *ZamknijBtn;

public slots:
    void DopiszBtnClick();
    void PoprawBtnClick();
    void UsunBtnClick();

private:
    // After a change: the header and the buttons.
    void Odswiez();

    const Rodzaj m_rodzaj;
    db::DbSession &m_sesja;
    SumyRozliczen &m_sumy;
    ListaRozliczen &m_lista;
    Dialog m_dialog;
    core::TTransakcja Transakcja;
    bool m_otwierana = false;
};

} // namespace settlements
