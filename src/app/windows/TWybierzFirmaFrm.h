#pragma once

#include "db/Dataset.h"
#include "db/Transaction.h"

#include <QDialog>

class QPushButton;

namespace db {
class DatasetGrid;
class DbSession;
}

namespace app {


// "Wybór firmy": the choice of the current company, read in a read-only
// transaction of its own.
class TWybierzFirmaFrm : public QDialog
{
    Q_OBJECT

public:
    TWybierzFirmaFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // True when a company was chosen with "&Wybierz".
    bool Execute();
    int IdFirmy() const { return FIdFirmy; }
    const QString &NazwaFirmy() const { return FNazwafirmy; }

    db::DatasetGrid *Grid;
    QPushButton *WybierzBtn;
    QPushButton *ZamknijBtn;

public slots:
    void SelectBtnClick();

protected:
    void done(int result) override;

private:
    db::Transaction m_transakcja;
    db::Dataset m_firmy;
    int FIdFirmy = 0;
    QString FNazwafirmy;
};

} // namespace app
