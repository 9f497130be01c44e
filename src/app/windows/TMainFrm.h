#pragma once

#include "core/TWindow.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;

namespace app {

class TOkna;

// The main window: the current company, the date up to which rates are
// loaded, and the way to every other window.
class TMainFrm : public QMainWindow
{
    Q_OBJECT

public:
    // Creation reads the stored geometry.
    TMainFrm();
    // Destruction stores the current company.
    ~TMainFrm() override;

    // The windows it opens, created after the data module.
    void setOkna(TOkna *okna) { m_okna = okna; }

    // What runs when the window becomes active, the first time included.
    void FormActivate();
    void UstawMenu();
    void UstawPrzyciski();
    void OpiszFirme();
    void OpiszDataPub();

    QPushButton *WybierzFirmaBtn;
    QLabel *panFirma;
    QPushButton *DokumBtn;
    QPushButton *KsiegujBtn;
    QPushButton *FirmaBtn;
    QPushButton *PobierzBtn;
    QLabel *lblTabData;
    QAction *mnuKursyBiezace;
    QAction *mnuKursyPoprzedni;
    QAction *mnuWybierzFirme;
    QAction *mnuFirmy;
    QAction *mnuUzytkownicy;
    QAction *mnuKopiaZapasowa;
    QAction *mnuZmianaHasla;
    QAction *mnuZakoncz;
    QAction *mnuKsieguj;
    QAction *mnuOdksieguj;
    QAction *mnuWersja;

public slots:
    void WybierzFirme();
    void actFirmy();
    void actUzytkownicy();
    void actKopiaZapasowa();
    void actZmianaHasla();
    void actWersja();
    void actZakoncz();
    void actDokumenty();
    void actKsieguj();
    void actOdksieguj();
    void actKursyBiezace();
    void actKursyPoprzedni();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    void buildMenu();

    TOkna *m_okna = nullptr;
    core::TWindow gWindow;
    bool Inicjalizacja = true;
};

} // namespace app
