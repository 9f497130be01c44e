#pragma once

#include <QDialog>

class QPushButton;

namespace db {
class DatasetGrid;
}

namespace app {

class FirmyLogika;
class KartotekaFirm;
class TFirmaFrm;

// "Firmy": the list of companies.
class TFirmyTbl : public QDialog
{
    Q_OBJECT

public:
    TFirmyTbl(KartotekaFirm &kartoteka, FirmyLogika &firmy, TFirmaFrm &firmaFrm, QWidget *parent = nullptr);

    // False when the company table cannot be opened (nothing is shown).
    bool Execute();
    void UstawPrzyciski();

    db::DatasetGrid *Grid;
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
    KartotekaFirm &m_kartoteka;
    FirmyLogika &m_firmy;
    TFirmaFrm &m_firmaFrm;
};

} // namespace app
