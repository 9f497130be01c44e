#pragma once

#include "core/TTransakcja.h"

#include <QDialog>

class QPushButton;

namespace db {
class DatasetGrid;
class DbSession;
}
namespace documents {
class ListyDokumentow;
}

namespace settlements {

class ListaRozliczen;
class SumyRozliczen;
class TNaglowekRozliczenia;
class TRozliczFrm;

// "Rozliczanie - <kind>": the payments of one sale or purchase invoice, with
// what is settled and what remains. Posted payments cannot be changed.
class TRozliczTbl : public QDialog
{
    Q_OBJECT

public:
    TRozliczTbl(db::DbSession &sesja, SumyRozliczen &sumy, ListaRozliczen &lista, documents::ListyDokumentow &dokumenty,
                TRozliczFrm &rozliczFrm, QWidget *parent = nullptr);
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
    void bindGrid();

    db::DbSession &m_sesja;
    SumyRozliczen &m_sumy;
    ListaRozliczen &m_lista;
    documents::ListyDokumentow &m_dokumenty;
    TRozliczFrm &m_frm;
    core::TTransakcja Transakcja;
    QString m_kodWal;
    bool m_otwierana = false;
};

} // namespace settlements
