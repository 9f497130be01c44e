#pragma once

#include "Dataset.h"
#include "Transaction.h"

#include <QDialog>

class DatasetGrid;
class QPushButton;
class Tdm;

// "Wybór firmy": the choice of the current company, read in a read-only
// transaction of its own.
class TWybierzFirmaFrm : public QDialog
{
    Q_OBJECT

public:
    TWybierzFirmaFrm(Tdm &dm, QWidget *parent = nullptr);

    // True when a company was chosen with "&Wybierz".
    bool Execute();
    int IdFirmy() const { return FIdFirmy; }
    const QString &NazwaFirmy() const { return FNazwafirmy; }

    DatasetGrid *Grid;
    QPushButton *WybierzBtn;
    QPushButton *ZamknijBtn;

public slots:
    void SelectBtnClick();

protected:
    void done(int result) override;

private:
    db::Transaction m_transakcja;
    Dataset m_firmy;
    int FIdFirmy = 0;
    QString FNazwafirmy;
};
