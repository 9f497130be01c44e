#pragma once

#include "posting/Odksiegowanie.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace db {
class DbSession;
}

namespace posting {

class RaportLista;

// "Cofnięcie ostatniego księgowania": reverts the current company's last
// posting run, listing what it restores. One attempt per opening.
class TOdksiegujFrm : public QDialog
{
    Q_OBJECT

public:
    TOdksiegujFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // Called before the un-posting: the windows' lists let go of their rows.
    std::function<void()> ZamknijListy;

    // Opens the window for the current company.
    void Execute();
    // The un-posting succeeded during this opening.
    bool Odksiegowano() const { return m_odksiegowano; }

    QTabWidget *Strony;
    RaportLista *Raport;
    QPlainTextEdit *Instrukcje; // the log being executed, on a hidden page
    QPushButton *OdksiegujBtn;
    QPushButton *ZamknijBtn;

public slots:
    void OdksiegujBtnClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Odksiegowanie m_odksiegowanie;
    bool m_odksiegowano = false;
    bool m_trwa = false;
};

} // namespace posting
