#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class BazaUzytkownika;
struct MiejscaKonfiguracji;
}

namespace app {

// "Nowa baza danych": on the first start for a user without any
// "Dyferon.ini", asks for the administrator's password twice and makes the
// user's database and configuration file.
class TNowaBazaFrm : public QDialog
{
    Q_OBJECT

public:
    explicit TNowaBazaFrm(const db::BazaUzytkownika &baza, QWidget *parent = nullptr);

    // Before the data module starts: true when the program has its
    // configuration (found, written for an existing database, or made here);
    // false when the user gave up or it failed (the error was shown).
    static bool Przygotuj(const db::MiejscaKonfiguracji &miejsca);

    // Shows the dialog; true once the database was made.
    bool Execute();

    QLabel *lblOpis;
    QLineEdit *EdHaslo;
    QLineEdit *EdHaslo2;
    QPushButton *ZalozBtn;
    QPushButton *AnulujBtn;

public slots:
    void ZalozBtnClick();

private:
    const db::BazaUzytkownika &m_baza;
};

} // namespace app
