#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace db {
class Tdm;
}

namespace app {

class KopiaZPostepem;

// "Uaktualnienie bazy danych": at start-up the administrator is offered the
// upgrade of a database older than the program, with a backup before it.
// Nothing is written unless the administrator chooses "&Uaktualnij".
class TUaktualnienieFrm : public QDialog
{
    Q_OBJECT

public:
    explicit TUaktualnienieFrm(db::Tdm &dm, QWidget *parent = nullptr);

    // True once the database was upgraded; false when the administrator
    // chose to end the program instead.
    bool Execute();
    // Fills the window for a database of the version (what Execute shows).
    void Przygotuj(int wersjaBazy);

    QLabel *lblOpis;
    QCheckBox *chkKopia;
    KopiaZPostepem *Kopia;
    QListWidget *Postep;
    QPushButton *UaktualnijBtn;
    QPushButton *ZakonczBtn;

public slots:
    void UaktualnijBtnClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    db::Tdm &m_dm;
    bool m_trwa = false;
};

} // namespace app
