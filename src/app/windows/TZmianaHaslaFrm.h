#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class Tdm;

// "<user> - zmiana hasła": the logged-in user's new password.
class TZmianaHaslaFrm : public QDialog
{
    Q_OBJECT

public:
    TZmianaHaslaFrm(Tdm &dm, QWidget *parent = nullptr);

    void Execute();

    QLineEdit *EdHaslo;
    QLineEdit *EdHaslo2;
    QPushButton *ZmienBtn;
    QPushButton *AnulujBtn;

public slots:
    void OkBtnClick();

private:
    Tdm &m_dm;
};
