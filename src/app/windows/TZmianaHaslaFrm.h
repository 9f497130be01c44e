#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace db {
class DbSession;
}

namespace app {

// "<user> - zmiana hasła": the logged-in user's new password, after the
// current one.
class TZmianaHaslaFrm : public QDialog
{
    Q_OBJECT

public:
    TZmianaHaslaFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    void Execute();

    QLineEdit *EdObecne;
    QLineEdit *EdHaslo;
    QLineEdit *EdHaslo2;
    QPushButton *ZmienBtn;
    QPushButton *AnulujBtn;

public slots:
    void OkBtnClick();

private:
    db::DbSession &m_sesja;
};

} // namespace app
