#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace app {

class Uzytkownicy;

// "Użytkownik": a new user, or a new name and password for one.
class TOperatorFrm : public QDialog
{
    Q_OBJECT

public:
    TOperatorFrm(Uzytkownicy &uzytkownicy, QWidget *parent = nullptr);

    void Wstaw();
    // The user of the list's row; the password must be given again.
    void Popraw(int wiersz);

    QLineEdit *EdOperator;
    QLineEdit *EdHaslo;
    QLineEdit *EdHaslo2;
    QPushButton *ZapiszBtn;
    QPushButton *AnulujBtn;

public slots:
    void OkBtnClick();

private:
    Uzytkownicy &m_uzytkownicy;
    bool NowyWpis = true;
    int m_wiersz = -1;
};

} // namespace app
