#pragma once

#include "posting/windows/PrzebiegZRaportem.h"

#include <QDialog>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace posting {

class RaportLista;

// The window of a long operation of the current company with its report:
// the posting run ("Księgowanie") and the un-posting ("Cofnięcie ostatniego
// księgowania") are each one of these with their run passed in. It lists the
// report as the run adds it, cannot be closed while the run works, and makes
// one attempt per opening (one the run skipped may be made again).
class TPrzebiegFrm : public QDialog
{
    Q_OBJECT

public:
    explicit TPrzebiegFrm(std::unique_ptr<PrzebiegZRaportem> przebieg, QWidget *parent = nullptr);
    ~TPrzebiegFrm() override;

    // Called before an attempt: the windows' lists let go of their rows.
    std::function<void()> ZamknijListy;

    // Opens the window for the current company.
    void Execute();
    // The run completed during this opening.
    bool Zakonczono() const { return m_zakonczono; }
    bool Trwa() const { return m_trwa; }

    QTabWidget *Strony;
    RaportLista *Raport;
    QPlainTextEdit *Instrukcje = nullptr; // the run's text, on a hidden page (when it has one)
    QPushButton *UruchomBtn;
    QPushButton *ZamknijBtn;

public slots:
    void UruchomBtnClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<PrzebiegZRaportem> m_przebieg;
    bool m_zakonczono = false;
    bool m_trwa = false;
};

} // namespace posting
