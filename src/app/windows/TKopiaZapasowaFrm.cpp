/*
 * Runs the database backup dialog: it shows the database file, lets KopiaZPostepem write the
 * backup into a proposed file and reports the result. Both buttons are disabled while the backup
 * runs, and closeEvent and reject refuse to close while Kopia->Trwa() is true, so the window
 * cannot go away in the middle of a backup. m_wynik keeps the text of the last finished backup for
 * the caller.
 */
#include "app/windows/TKopiaZapasowaFrm.h"

#include "app/logic/KopiaZapasowa.h"
#include "app/windows/KopiaZPostepem.h"
#include "core/Komunikaty.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "db/Konfig.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace app {

TKopiaZapasowaFrm::TKopiaZapasowaFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KopiaZapasowaFrm"));
    setWindowTitle(QStringLiteral("Kopia zapasowa bazy"));
    lblBaza = new QLabel(this);
    lblBaza->setObjectName(QStringLiteral("lblBaza"));
    lblBaza->setWordWrap(true);
    auto *opis = new QLabel(QStringLiteral("Kopię wykonuje serwer bazy danych; jest spójna także wtedy, gdy inni "
                                           "użytkownicy w tym czasie pracują."),
                            this);
    opis->setWordWrap(true);
    Kopia = new KopiaZPostepem(this);
    WykonajBtn = new QPushButton(QStringLiteral("&Wykonaj kopię"), this);
    WykonajBtn->setObjectName(QStringLiteral("WykonajBtn"));
    WykonajBtn->setDefault(true);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblBaza);
    layout->addWidget(opis);
    layout->addSpacing(8);
    layout->addWidget(Kopia);
    layout->addSpacing(8);
    layout->addLayout(DialogStyle::buttonRow({WykonajBtn, ZamknijBtn}));
    DialogStyle::fixedDialog(this);
    connect(WykonajBtn, &QPushButton::clicked, this, UserAction::slot(this, &TKopiaZapasowaFrm::WykonajBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &TKopiaZapasowaFrm::close);
}

void TKopiaZapasowaFrm::Execute()
{
    m_wynik.clear();
    lblBaza->setText(QStringLiteral("Baza danych: ") + db::DatabaseFile);
    // The proposed name is built from the current date and time, so each opening offers a new
    // name.
    Kopia->Przygotuj(KopiaZapasowa::ProponowanyPlik(QDateTime::currentDateTime()));
    WykonajBtn->setEnabled(true);
    ZamknijBtn->setEnabled(true);
    WykonajBtn->setFocus();
    exec();
}

void TKopiaZapasowaFrm::WykonajBtnClick()
{
    WykonajBtn->setEnabled(false);
    ZamknijBtn->setEnabled(false);
    // The guard's destructor re-enables both buttons on every way out of this method: the normal
    // end, the early return when the user keeps an existing file, and an AppError raised by
    // Wykonaj.
    struct Koniec
    {
        TKopiaZapasowaFrm *okno;
        ~Koniec()
        {
            okno->WykonajBtn->setEnabled(true);
            okno->ZamknijBtn->setEnabled(true);
        }
    } koniec{this};
    const QString wynik = Kopia->Wykonaj();
    // Empty text means the user kept the existing file; m_wynik then keeps its previous value.
    if (wynik.isEmpty())
        return;
    m_wynik = wynik;
    Info(wynik);
}

void TKopiaZapasowaFrm::closeEvent(QCloseEvent *event)
{
    if (Kopia->Trwa()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TKopiaZapasowaFrm::reject()
{
    // Escape leads here, so ignoring it during a backup keeps the dialog open, just as closeEvent
    // does for the window's close button.
    if (!Kopia->Trwa())
        QDialog::reject();
}

} // namespace app
