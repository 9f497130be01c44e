/*
 * Main window: a company strip, four large buttons, the program header and the date of the loaded
 * rates, plus the System, Księgowanie and O programie menus. Each action opens a dialog held by
 * m_okna and then calls FormActivate, which refreshes the buttons and the rate date. Inicjalizacja
 * stays true from construction until the first FormActivate that finds the database open; that
 * pass picks the starting company from the stored settings and sets up the menus. Window geometry
 * is read from gWindow at construction and written back on every close.
 */
#include "app/windows/TMainFrm.h"

#include "app/logic/FirmyLogika.h"
#include "app/logic/GlowneOkno.h"
#include "app/windows/AppIcon.h"
#include "app/windows/TAboutFrm.h"
#include "app/windows/TFirmyTbl.h"
#include "app/windows/TKopiaZapasowaFrm.h"
#include "app/windows/TOkna.h"
#include "app/windows/TOperatorzyFrm.h"
#include "app/windows/TWybierzFirmaFrm.h"
#include "app/windows/TZmianaHaslaFrm.h"
#include "documents/windows/TDokumTbl.h"
#include "core/Clock.h"
#include "core/gui/UserAction.h"
#include "core/Komunikaty.h"
#include "core/TGlobal.h"
#include "core/UserSettings.h"
#include "db/Tdm.h"
#include "posting/windows/TKsiegowanieFrm.h"
#include "posting/windows/TOdksiegujFrm.h"
#include "rates/windows/TWczytajFrm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;
using namespace db;

namespace app {

TMainFrm::TMainFrm() : gWindow(QStringLiteral("Dyferon"), QStringLiteral("MainFrm"))
{
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QStringLiteral("Dyferon"));
    setWindowIcon(AppIcon::icon());
    buildWindow();
    buildMenu();
    setMinimumSize(700, 420);
    // The menu bar's own height is added, so the area below it starts 362 pixels high in any
    // style.
    resize(804, 362 + menuBar()->sizeHint().height());
    if (gWindow.Read()) {
        // A position on a screen that is no longer there is not restored.
        if (QGuiApplication::screenAt(QPoint(gWindow.Left() + 40, gWindow.Top() + 20)))
            move(gWindow.Left(), gWindow.Top());
        // The stored size is raised to the minimum if smaller; a stored width of 500 gives 700.
        resize(std::max(gWindow.Width(), minimumWidth()), std::max(gWindow.Height(), minimumHeight()));
    }
    // Cleared only by a successful start-up pass in FormActivate; the destructor reads it to
    // decide whether to store the company.
    Inicjalizacja = true;
}

TMainFrm::~TMainFrm()
{
    // Only a company chosen in this run is stored: after a cancelled login
    // or a failed start the one stored last time stays.
    if (!Inicjalizacja)
        SaveCurrentFirmId(Global.aktFirmaId());
}

void TMainFrm::buildWindow()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);

    WybierzFirmaBtn = new QPushButton(QStringLiteral("Wybierz &firmę"), central);
    panFirma = new QLabel(central);
    panFirma->setObjectName(QStringLiteral("panFirma"));
    panFirma->setFrameShape(QFrame::Panel);
    panFirma->setFrameShadow(QFrame::Sunken);
    // The panel is at least as tall as the button beside it, so the strip lines up.
    panFirma->setMinimumHeight(WybierzFirmaBtn->sizeHint().height());
    QFont bold = panFirma->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    panFirma->setFont(bold);
    auto *strip = new QHBoxLayout;
    strip->addWidget(WybierzFirmaBtn);
    strip->addWidget(panFirma, 1);

    DokumBtn = new QPushButton(QStringLiteral("Dokumenty - edycja i wydruki"), central);
    KsiegujBtn = new QPushButton(QStringLiteral("Księguj rozliczone dokumenty"), central);
    FirmaBtn = new QPushButton(QStringLiteral("Firmy - kartoteka, parametry"), central);
    PobierzBtn = new QPushButton(QStringLiteral("Pobierz aktualne kursy walut"), central);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {DokumBtn, KsiegujBtn, FirmaBtn, PobierzBtn}) {
        // Each button is 14 pixels taller than its natural height, so 30 becomes 44.
        b->setMinimumHeight(b->sizeHint().height() + 14);
        b->setMinimumWidth(260);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    auto *tytul = new QLabel(QStringLiteral("Dyferon"), central);
    QFont big = tytul->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2.2);
    tytul->setFont(big);
    auto *podtytul = new QLabel(QStringLiteral("Różnice kursowe zrealizowane - rozrachunki i środki walutowe"), central);
    podtytul->setWordWrap(true);
    auto *ikona = new QLabel(central);
    ikona->setPixmap(AppIcon::pixmap(56));
    auto *naglowek = new QHBoxLayout;
    naglowek->addWidget(ikona);
    auto *napisy = new QVBoxLayout;
    napisy->addWidget(tytul);
    napisy->addWidget(podtytul);
    naglowek->addLayout(napisy, 1);

    auto *kursy = new QGroupBox(QStringLiteral("Kursy walut w systemie"), central);
    auto *naDzien = new QLabel(QStringLiteral("aktualne na dzień"), kursy);
    lblTabData = new QLabel(QStringLiteral("-"), kursy);
    lblTabData->setObjectName(QStringLiteral("lblTabData"));
    QFont dateFont = lblTabData->font();
    dateFont.setBold(true);
    dateFont.setPointSizeF(dateFont.pointSizeF() * 1.3);
    lblTabData->setFont(dateFont);
    auto *kursyLayout = new QHBoxLayout(kursy);
    kursyLayout->addWidget(naDzien);
    kursyLayout->addSpacing(8);
    kursyLayout->addWidget(lblTabData);
    kursyLayout->addStretch();

    auto *right = new QVBoxLayout;
    right->addLayout(naglowek);
    right->addStretch();
    right->addWidget(kursy);

    auto *body = new QHBoxLayout;
    body->addLayout(buttons);
    body->addSpacing(16);
    body->addLayout(right, 1);

    auto *layout = new QVBoxLayout(central);
    layout->addLayout(strip);
    layout->addSpacing(10);
    layout->addLayout(body, 1);

    connect(WybierzFirmaBtn, &QPushButton::clicked, this, UserAction::slot(this, &TMainFrm::WybierzFirme));
    connect(DokumBtn, &QPushButton::clicked, this, UserAction::slot(this, &TMainFrm::actDokumenty));
    connect(KsiegujBtn, &QPushButton::clicked, this, UserAction::slot(this, &TMainFrm::actKsieguj));
    connect(FirmaBtn, &QPushButton::clicked, this, UserAction::slot(this, &TMainFrm::actFirmy));
    connect(PobierzBtn, &QPushButton::clicked, this, UserAction::slot(this, &TMainFrm::actKursyBiezace));
    WybierzFirmaBtn->setFocus();
}

void TMainFrm::buildMenu()
{
    QMenu *system = menuBar()->addMenu(QStringLiteral("System"));
    // Menu items share the button handlers; this item and PobierzBtn both run actKursyBiezace.
    mnuKursyBiezace = system->addAction(QStringLiteral("Wczytaj &kursy NBP - bieżący rok"), this, UserAction::slot(this, &TMainFrm::actKursyBiezace));
    mnuKursyPoprzedni = system->addAction(QStringLiteral("Wczytaj kursy NBP - poprzedni rok"), this, UserAction::slot(this, &TMainFrm::actKursyPoprzedni));
    mnuWybierzFirme = system->addAction(QStringLiteral("Wybierz &firmę"), this, UserAction::slot(this, &TMainFrm::WybierzFirme));
    system->addSeparator();
    mnuFirmy = system->addAction(QStringLiteral("Firmy"), this, UserAction::slot(this, &TMainFrm::actFirmy));
    mnuUzytkownicy = system->addAction(QStringLiteral("&Użytkownicy"), this, UserAction::slot(this, &TMainFrm::actUzytkownicy));
    mnuZmianaHasla = system->addAction(QStringLiteral("Zmiana &hasła"), this, UserAction::slot(this, &TMainFrm::actZmianaHasla));
    mnuKopiaZapasowa = system->addAction(QStringLiteral("Kopia zapasowa bazy..."), this, UserAction::slot(this, &TMainFrm::actKopiaZapasowa));
    system->addSeparator();
    mnuZakoncz = system->addAction(QStringLiteral("&Zakończ"), this, UserAction::slot(this, &TMainFrm::actZakoncz));

    QMenu *ksiegowanie = menuBar()->addMenu(QStringLiteral("Księgowanie"));
    mnuKsieguj = ksiegowanie->addAction(QStringLiteral("&Księgowanie"), this, UserAction::slot(this, &TMainFrm::actKsieguj));
    mnuOdksieguj = ksiegowanie->addAction(QStringLiteral("&Odksięgowanie"), this, UserAction::slot(this, &TMainFrm::actOdksieguj));

    QMenu *oProgramie = menuBar()->addMenu(QStringLiteral("O programie"));
    mnuWersja = oProgramie->addAction(QStringLiteral("Wersja"), this, UserAction::slot(this, &TMainFrm::actWersja));
}

void TMainFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first showing runs the start-up pass. changeEvent skips activations while Inicjalizacja
    // is true, so the pass does not run twice.
    if (Inicjalizacja)
        UserAction::run([this] { FormActivate(); });
}

void TMainFrm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange comes both when the window gains and when it loses focus; only gaining it
    // after start-up refreshes, for example when the user returns from another application.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Inicjalizacja)
        UserAction::run([this] { FormActivate(); });
}

void TMainFrm::FormActivate()
{
    // While m_okna is null the method returns at once.
    if (!m_okna)
        return;
    if (Inicjalizacja) {
        // Without an open database the window closes. Inicjalizacja stays true, so the destructor
        // leaves the stored company as it was.
        if (!m_okna->dm.Database().isOpen()) {
            close();
            return;
        }
        // The company stored in the last run is passed to Firmy.Inicjuj, and its result becomes
        // the current company.
        m_okna->UstawBiezacaFirme(m_okna->Firmy.Inicjuj(GetCurrentFirmId()));
        UstawMenu();
        OpiszFirme();
        // Cleared only after the company and the menus are set, so an early close leaves the flag
        // set.
        Inicjalizacja = false;
    }
    UstawPrzyciski();
    OpiszDataPub();
}

void TMainFrm::UstawMenu()
{
    // Menu visibility depends on the logged-in operator and on the current company, so it is
    // recomputed whenever either can change.
    const GlowneOkno::Menu m = GlowneOkno::UstawMenu(m_okna->Kartoteka, App_Operator, Global.aktFirmaId());
    mnuUzytkownicy->setVisible(m.uzytkownicyWidoczne);
    mnuKopiaZapasowa->setVisible(m.kopiaZapasowaWidoczna);
    mnuOdksieguj->setEnabled(m.odksiegowanieAktywne);
}

void TMainFrm::UstawPrzyciski()
{
    const GlowneOkno::Przyciski p = GlowneOkno::UstawPrzyciski(m_okna->Kartoteka, Global.aktFirmaId());
    WybierzFirmaBtn->setEnabled(p.wybierzFirme);
    DokumBtn->setEnabled(p.dokumenty);
}

void TMainFrm::OpiszFirme()
{
    panFirma->setText(QStringLiteral(" ") + Global.aktFirmaNzw());
}

void TMainFrm::OpiszDataPub()
{
    lblTabData->setText(GlowneOkno::OpiszDataPub(m_okna->Kursy));
}

void TMainFrm::closeEvent(QCloseEvent *event)
{
    // The geometry is written on every close, including the close after a failed start.
    gWindow.setLeft(x());
    gWindow.setTop(y());
    gWindow.setWidth(width());
    gWindow.setHeight(height());
    gWindow.Write();
    QMainWindow::closeEvent(event);
}

void TMainFrm::WybierzFirme()
{
    // Only an accepted choice changes the company; the menus depend on it and are recomputed.
    if (m_okna->WybierzFirmaFrm->Execute()) {
        m_okna->UstawBiezacaFirme(m_okna->WybierzFirmaFrm->IdFirmy(), m_okna->WybierzFirmaFrm->NazwaFirmy());
        OpiszFirme();
        UstawMenu();
    }
    FormActivate();
}

void TMainFrm::actFirmy()
{
    // False means the company table could not be opened; then only FormActivate runs.
    if (m_okna->FirmyTbl->Execute()) {
        // When AktualizujBiezaca yields nothing, the current company, its label and the menus stay
        // as they were.
        if (const auto firma = m_okna->Firmy.AktualizujBiezaca(m_okna->BiezacaFirma())) {
            m_okna->UstawBiezacaFirme(*firma);
            OpiszFirme();
            UstawMenu();
        }
    }
    FormActivate();
}

void TMainFrm::actUzytkownicy()
{
    m_okna->OperatorzyFrm->Execute();
    FormActivate();
}

void TMainFrm::actKopiaZapasowa()
{
    m_okna->KopiaZapasowaFrm->Execute();
    FormActivate();
}

void TMainFrm::actZmianaHasla()
{
    m_okna->ZmianaHaslaFrm->Execute();
    FormActivate();
}

void TMainFrm::actWersja()
{
    m_okna->AboutFrm->Execute();
    FormActivate();
}

void TMainFrm::actZakoncz()
{
    // The data module is closed before the window.
    m_okna->dm.Zamknij();
    close();
}

void TMainFrm::actDokumenty()
{
    m_okna->DokumTbl->Execute();
    FormActivate();
}

void TMainFrm::actKsieguj()
{
    m_okna->KsiegowanieFrm->Execute();
    // The menus are recomputed only after a posting run, because whether Odksięgowanie is enabled
    // depends on it.
    if (m_okna->KsiegowanieFrm->ByloKsiegowanie())
        UstawMenu();
    FormActivate();
}

void TMainFrm::actOdksieguj()
{
    m_okna->OdksiegujFrm->Execute();
    if (m_okna->OdksiegujFrm->Odksiegowano())
        UstawMenu();
    FormActivate();
}

void TMainFrm::actKursyBiezace()
{
    m_okna->WczytajFrm->Execute();
    // The rate date is refreshed only when rates were added.
    if (m_okna->WczytajFrm->BylDopis())
        OpiszDataPub();
    FormActivate();
}

void TMainFrm::actKursyPoprzedni()
{
    // The year to load is derived from today's date by GlowneOkno::RokArchiwum.
    m_okna->WczytajFrm->Archiwum(GlowneOkno::RokArchiwum(Clock::today()));
    if (m_okna->WczytajFrm->BylDopis())
        OpiszDataPub();
    FormActivate();
}

} // namespace app
