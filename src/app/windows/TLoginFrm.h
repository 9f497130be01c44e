#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class Tdm;

// "Autoryzacja": admits a user whose name and password match.
class TLoginFrm : public QDialog
{
    Q_OBJECT

public:
    TLoginFrm(Tdm &dm, QWidget *parent = nullptr);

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
    Tdm &m_dm;
    bool FHasloOK = false;
};
