#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace db {
class DbSession;
}

namespace documents {

// "Wybór waluty transakcji": the currency of a new document, one of the
// company's accounts. With one account there is nothing to choose and the
// dialog does not show; with none the user is told.
class TWyborWalutyFrm : public QDialog
{
    Q_OBJECT

public:
    TWyborWalutyFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // True with the chosen code in KodWAL.
    bool Execute(int firmaId);
    const QString &KodWAL() const { return FKodWAL; }

    QListWidget *ListaWalut;
    QPushButton *WybierzBtn;
    QPushButton *AnulujBtn;

public slots:
    void WybierzBtnClick();

private:
    db::DbSession &m_sesja;
    QString FKodWAL;
};

} // namespace documents
