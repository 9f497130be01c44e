#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace db {
class DbSession;
}

namespace app {


// "Autoryzacja": admits a user whose name and password match.
class TLoginFrm : public QDialog
{
    Q_OBJECT

public:
    TLoginFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // Empties the fields and shows the dialog; true once a user was admitted.
    bool Autoryzacja();
    bool HasloOK() const { return FHasloOK; }

    QLineEdit *EdOperator;
    QLineEdit *EdHaslo;
    QPushButton *OkBtn;
    QPushButton *AnulujBtn;

public slots:
    void OkBtnClick();

private:
    db::DbSession &m_sesja;
    bool FHasloOK = false;
};

} // namespace app
