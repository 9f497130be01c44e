#pragma once

#include <QDialog>

class QPushButton;
class QTableView;

namespace db {
class Dataset;
}

namespace reports {

class ListaDoDruku;

// "Wybór pozycji do druku": the workspace's transactions with a mark each;
// prints the PLN values of the marked ones in the chosen order.
class TWartPLNDrukFrm : public QDialog
{
    Q_OBJECT

public:
    // `trans` is the workspace's transaction list, read and left as it is.
    TWartPLNDrukFrm(const db::Dataset &trans, QWidget *parent = nullptr);

    void Execute();
    ListaDoDruku &ListaDR() { return *m_lista; }

    QTableView *DbGrid;
    QPushButton *ZaznaczBtn;
    QPushButton *OdznaczBtn;
    QPushButton *ReportBtn;
    QPushButton *ZamknijBtn;

public slots:
    void ReportBtnClick();
    void ZaznaczBtnClick();
    void OdznaczBtnClick();
    void DbGridTitleClick(int kolumna);

private:
    void pokazSortowanie();

    const db::Dataset &m_trans;
    ListaDoDruku *m_lista;
};

} // namespace reports
