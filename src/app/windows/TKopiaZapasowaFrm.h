#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace app {

class KopiaZPostepem;

// "Kopia zapasowa bazy": the administrator takes a backup of the program's
// database into a file of this computer.
class TKopiaZapasowaFrm : public QDialog
{
    Q_OBJECT

public:
    explicit TKopiaZapasowaFrm(QWidget *parent = nullptr);

    // Offers a file named after the database and the time, and shows the window.
    void Execute();
    // The text of the last backup taken, empty when none was.
    const QString &Wynik() const { return m_wynik; }

    QLabel *lblBaza;
    KopiaZPostepem *Kopia;
    QPushButton *WykonajBtn;
    QPushButton *ZamknijBtn;

public slots:
    void WykonajBtnClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    QString m_wynik;
};

} // namespace app
