#pragma once

#include <QDialog>

class QListWidget;
class QProgressBar;
class QPushButton;

namespace db {
class DbSession;
}

namespace rates {

class PobieranieKursow;

// "NBP - kursy średnie walut obcych": downloads the rate tables the database
// lacks and lists every table read. It cannot be closed while a run lasts.
class TWczytajFrm : public QDialog
{
    Q_OBJECT

public:
    TWczytajFrm(db::DbSession &sesja, const QString &iniPath, QWidget *parent = nullptr);
    ~TWczytajFrm() override;

    // Opens the window for the current year.
    void Execute();
    // Opens the window for the archive of a year.
    void Archiwum(int rok);
    bool BylDopis() const;
    PobieranieKursow &Pobieranie() { return *m_pobieranie; }

    QListWidget *ListaTabel;
    QProgressBar *Postep;
    QPushButton *WczytajBtn;
    QPushButton *ZamknijBtn;

public slots:
    void WczytajBtnClick();
    // Escape: closes the window, unless a run lasts.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void trwa(bool running);

    PobieranieKursow *m_pobieranie;
};

} // namespace rates
