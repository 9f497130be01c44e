/*
 * Shows the un-posting dialog. Execute clears the report and the hidden SQL page and runs the
 * dialog modally. OdksiegujBtnClick makes one attempt through m_odksiegowanie, whose lines go to
 * Raport as they are produced; afterwards the hidden page receives the text CofnijSQL returns. A
 * guard enables closing again however the attempt ends, and closeEvent and reject refuse to close
 * while m_trwa is set.
 */
#include "posting/windows/TOdksiegujFrm.h"

#include "core/MessageSink.h"
#include "core/TGlobal.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "posting/windows/RaportLista.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace posting {

TOdksiegujFrm::TOdksiegujFrm(db::DbSession &sesja, QWidget *parent)
    : QDialog(parent), m_odksiegowanie(sesja, core::MessageSink::program())
{
    setObjectName(QStringLiteral("OdksiegujFrm"));
    setWindowTitle(QStringLiteral("Cofnięcie ostatniego księgowania"));
    Strony = new QTabWidget(this);
    Raport = RaportLista::naStronie(Strony, QStringLiteral("Odksięgowanie"));
    Instrukcje = new QPlainTextEdit(Strony);
    Instrukcje->setObjectName(QStringLiteral("Instrukcje"));
    Instrukcje->setReadOnly(true);
    Instrukcje->setLineWrapMode(QPlainTextEdit::NoWrap);
    Strony->addTab(Instrukcje, QStringLiteral("SQL"));
    // Index 1 is the SQL page, because naStronie added the report as index 0. The SQL page stays
    // hidden, and Execute switches back to page 0.
    Strony->setTabVisible(1, false);

    OdksiegujBtn = new QPushButton(QStringLiteral("&Odksięguj"), this);
    OdksiegujBtn->setObjectName(QStringLiteral("OdksiegujBtn"));
    OdksiegujBtn->setDefault(true);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Strony, 1);
    layout->addLayout(core::DialogStyle::buttonRow({OdksiegujBtn, ZamknijBtn}));

    m_odksiegowanie.setNaLinie([this](const QString &linia) { Raport->dopisz(linia); });
    connect(OdksiegujBtn, &QPushButton::clicked, this, core::UserAction::slot(this, &TOdksiegujFrm::OdksiegujBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &TOdksiegujFrm::close);
}

void TOdksiegujFrm::Execute()
{
    setWindowTitle(core::Global.aktFirmaNzw().trimmed());
    m_odksiegowano = false;
    m_trwa = false;
    OdksiegujBtn->setEnabled(true);
    ZamknijBtn->setEnabled(true);
    Raport->clear();
    Instrukcje->clear();
    Strony->setCurrentIndex(0);
    exec();
}

void TOdksiegujFrm::OdksiegujBtnClick()
{
    if (ZamknijListy)
        ZamknijListy();
    m_trwa = true;
    ZamknijBtn->setEnabled(false);
    struct Koniec
    {
        TOdksiegujFrm *okno;
        // Only the close button is restored here. Whether the un-posting button stays enabled is
        // decided after the call, from the outcome.
        ~Koniec()
        {
            okno->m_trwa = false;
            okno->ZamknijBtn->setEnabled(true);
        }
    } koniec{this};
    Raport->clear();
    const Odksiegowanie::Wynik wynik = m_odksiegowanie.Odksieguj(core::Global.aktFirmaId());
    Instrukcje->setPlainText(m_odksiegowanie.CofnijSQL());
    // NieMozna or Rezygnacja leave the button enabled, so the user may try again in the same
    // opening. Odksiegowano reports true only for Zakonczone.
    m_odksiegowano = wynik == Odksiegowanie::Wynik::Zakonczone;
    // An attempt that ran (well or not) is the only one of this opening.
    if (wynik == Odksiegowanie::Wynik::Zakonczone || wynik == Odksiegowanie::Wynik::Blad) {
        OdksiegujBtn->setEnabled(false);
        ZamknijBtn->setFocus();
    }
}

void TOdksiegujFrm::closeEvent(QCloseEvent *event)
{
    if (m_trwa) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TOdksiegujFrm::reject()
{
    if (!m_trwa)
        QDialog::reject();
}

} // namespace posting
