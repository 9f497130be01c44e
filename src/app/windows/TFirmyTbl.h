#pragma once

#include <QDialog>

class DatasetGrid;
class FirmyLogika;
class QPushButton;
class Tdm;
class TFirmaFrm;

// "Firmy": the list of companies.
class TFirmyTbl : public QDialog
{
    Q_OBJECT

public:
    TFirmyTbl(Tdm &dm, FirmyLogika &firmy, TFirmaFrm &firmaFrm, QWidget *parent = nullptr);

    // False when the company table cannot be opened (nothing is shown).
    bool Execute();
    void UstawPrzyciski();

    DatasetGrid *Grid;
    QPushButton *DopiszBtn;
    QPushButton *PoprawBtn;
    QPushButton *UsunBtn;
    QPushButton *ZamknijBtn;

public slots:
    void DopiszBtnClick();
    void PoprawBtnClick();
    void UsunBtnClick();

protected:
    void done(int result) override;

private:
    Tdm &m_dm;
    FirmyLogika &m_firmy;
    TFirmaFrm &m_firmaFrm;
};
