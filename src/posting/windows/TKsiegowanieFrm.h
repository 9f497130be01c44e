#pragma once

#include "posting/Ksiegowanie.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace db {
class DbSession;
}

namespace posting {

class RaportLista;

// "Księgowanie": posts the current company's settled documents and bank
// operations, listing the run's steps as they happen. One run per opening;
// the window cannot be closed while the run works.
class TKsiegowanieFrm : public QDialog
{
    Q_OBJECT

public:
    TKsiegowanieFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // Called before a run: the windows' lists let go of their rows.
    std::function<void()> ZamknijListy;

    // Opens the window for the current company.
    void Execute();
    // A run completed during this opening.
    bool ByloKsiegowanie() const { return m_byloKsiegowanie; }
    bool TrwaKsiegowanie() const { return m_trwa; }

    RaportLista *Raport;
    QPushButton *KsiegujBtn;
    QPushButton *ZamknijBtn;

public slots:
    void KsiegujBtnClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Ksieguj();

    db::DbSession &m_sesja;
    Ksiegowanie m_ksiegowanie;
    bool m_byloKsiegowanie = false;
    bool m_trwa = false;
};

} // namespace posting
