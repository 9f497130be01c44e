/*
 * Upgrades the database schema before any work can start. Execute fills the description from the
 * current version through Przygotuj and runs the dialog modally. UaktualnijBtnClick can make a
 * backup through KopiaZPostepem, then runs KopiaZapasowa::Uaktualnij with a progress callback,
 * reports the result and accepts. m_trwa is true during the run, and closeEvent and reject check
 * it, so the dialog cannot be closed partway through. The quit button is wired to reject, so when
 * Execute returns false the user chose to quit.
 */
#include "app/windows/TUaktualnienieFrm.h"

#include "app/logic/KopiaZapasowa.h"
#include "app/windows/KopiaZPostepem.h"
#include "core/Komunikaty.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "db/Konfig.h"
#include "db/SchemaVersion.h"
#include "db/Tdm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace app {

TUaktualnienieFrm::TUaktualnienieFrm(db::Tdm &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("UaktualnienieFrm"));
    setWindowTitle(QStringLiteral("Uaktualnienie bazy danych"));
    lblOpis = new QLabel(this);
    lblOpis->setObjectName(QStringLiteral("lblOpis"));
    lblOpis->setWordWrap(true);
    chkKopia = new QCheckBox(QStringLiteral("Przed uaktualnieniem wykonaj &kopię zapasową"), this);
    chkKopia->setObjectName(QStringLiteral("chkKopia"));
    Kopia = new KopiaZPostepem(this);
    Postep = new QListWidget(this);
    Postep->setObjectName(QStringLiteral("Postep"));
    Postep->setMinimumHeight(90);
    UaktualnijBtn = new QPushButton(QStringLiteral("&Uaktualnij"), this);
    UaktualnijBtn->setObjectName(QStringLiteral("UaktualnijBtn"));
    UaktualnijBtn->setDefault(true);
    ZakonczBtn = new QPushButton(QStringLiteral("&Zakończ program"), this);
    ZakonczBtn->setObjectName(QStringLiteral("ZakonczBtn"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblOpis);
    layout->addSpacing(8);
    layout->addWidget(chkKopia);
    layout->addWidget(Kopia);
    layout->addSpacing(8);
    layout->addWidget(Postep);
    layout->addLayout(DialogStyle::buttonRow({UaktualnijBtn, ZakonczBtn}));
    DialogStyle::fixedDialog(this);
    // The backup settings are enabled only while the backup box is ticked.
    connect(chkKopia, &QCheckBox::toggled, Kopia, &QWidget::setEnabled);
    connect(UaktualnijBtn, &QPushButton::clicked, this, UserAction::slot(this, &TUaktualnienieFrm::UaktualnijBtnClick));
    // The connection goes through the overridden reject, so quitting is ignored while the upgrade
    // runs.
    connect(ZakonczBtn, &QPushButton::clicked, this, &TUaktualnienieFrm::reject);
}

bool TUaktualnienieFrm::Execute()
{
    Przygotuj(m_dm.WersjaBazy());
    return exec() == QDialog::Accepted;
}

void TUaktualnienieFrm::Przygotuj(int wersja)
{
    lblOpis->setText(QStringLiteral("Baza danych %1 ma wersję %2, a ta wersja programu pracuje z bazą w wersji %3.\n\n"
                                    "Przed pracą bazę trzeba uaktualnić. Dane pozostaną bez zmian; jeśli "
                                    "uaktualnienie się nie powiedzie, baza zostanie w wersji %2. Po uaktualnieniu "
                                    "starsze wersje programu nie będą mogły z niej korzystać.")
                         .arg(db::DatabaseFile)
                         .arg(wersja)
                         .arg(db::SchemaVersion::newest()));
    // Each showing starts again with the backup switched on.
    chkKopia->setChecked(true);
    Kopia->setEnabled(true);
    // The proposed backup file is named from the current time and the version being left.
    Kopia->Przygotuj(KopiaZapasowa::ProponowanyPlik(QDateTime::currentDateTime(), wersja));
    Postep->clear();
    UaktualnijBtn->setEnabled(true);
    ZakonczBtn->setEnabled(true);
    UaktualnijBtn->setFocus();
}

void TUaktualnienieFrm::UaktualnijBtnClick()
{
    m_trwa = true;
    UaktualnijBtn->setEnabled(false);
    ZakonczBtn->setEnabled(false);
    chkKopia->setEnabled(false);
    // Koniec's destructor unlocks the controls on every way out of this method: the return after a
    // backup that stopped, an exception, or the normal end.
    struct Koniec
    {
        TUaktualnienieFrm *okno;
        ~Koniec()
        {
            okno->m_trwa = false;
            okno->UaktualnijBtn->setEnabled(true);
            okno->ZakonczBtn->setEnabled(true);
            okno->chkKopia->setEnabled(true);
        }
    } koniec{this};
    const auto dopisz = [this](const QString &linia) {
        Postep->addItem(linia);
        Postep->scrollToBottom();
        // Only input from the user is held back, so the list repaints during long steps while
        // clicks are not acted on.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    if (chkKopia->isChecked()) {
        dopisz(QStringLiteral("Kopia zapasowa do pliku %1...").arg(Kopia->Plik()));
        const QString wynik = Kopia->Wykonaj();
        // An empty result stops here, before the schema is touched.
        if (wynik.isEmpty())
            return;
        dopisz(QStringLiteral("Kopia zapasowa zapisana."));
    }
    // dopisz serves as the progress callback, so every step is written to the list as it happens.
    const db::SchemaUpgrade::Result r = KopiaZapasowa::Uaktualnij(m_dm, dopisz);
    Info(QStringLiteral("Baza danych została uaktualniona z wersji %1 do wersji %2.").arg(r.from).arg(r.to));
    m_trwa = false;
    accept();
}

void TUaktualnienieFrm::closeEvent(QCloseEvent *event)
{
    // Ignoring the event stops the window's close button from closing the dialog while the upgrade
    // is running.
    if (m_trwa) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TUaktualnienieFrm::reject()
{
    // Both Esc and the quit button end up here; while the upgrade is running, they are ignored.
    if (!m_trwa)
        QDialog::reject();
}

} // namespace app
