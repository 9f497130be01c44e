/*
 * Shows the posting dialog. Execute resets it for the current company and runs it modally. The
 * button asks for consent, and then Ksieguj makes one run whose report lines flow through
 * m_ksiegowanie's callback into Raport. While m_trwa is set, closeEvent and reject refuse to close
 * the dialog. A guard object clears m_trwa when the run ends, whether the run returns or throws.
 * After a completed run the session's transaction is restarted.
 */
#include "posting/windows/TKsiegowanieFrm.h"

#include "core/MessageSink.h"
#include "core/TGlobal.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "db/DbSession.h"
#include "posting/windows/RaportLista.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace posting {

TKsiegowanieFrm::TKsiegowanieFrm(db::DbSession &sesja, QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_ksiegowanie(sesja, core::MessageSink::program())
{
    setObjectName(QStringLiteral("KsiegowanieFrm"));
    setWindowTitle(QStringLiteral("Księgowanie"));
    auto *strony = new QTabWidget(this);
    Raport = RaportLista::naStronie(strony, QStringLiteral("Księgowanie"));

    KsiegujBtn = new QPushButton(QStringLiteral("&Księguj"), this);
    KsiegujBtn->setObjectName(QStringLiteral("KsiegujBtn"));
    KsiegujBtn->setDefault(true);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(strony, 1);
    layout->addLayout(core::DialogStyle::buttonRow({KsiegujBtn, ZamknijBtn}));

    // The callback is set once here. Every report line the run produces is appended and repainted
    // through RaportLista::dopisz while the run still works in this thread.
    m_ksiegowanie.setNaLinie([this](const QString &linia) { Raport->dopisz(linia); });
    connect(KsiegujBtn, &QPushButton::clicked, this, core::UserAction::slot(this, &TKsiegowanieFrm::KsiegujBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &TKsiegowanieFrm::close);
}

void TKsiegowanieFrm::Execute()
{
    setWindowTitle(core::Global.aktFirmaNzw().trimmed());
    m_byloKsiegowanie = false;
    m_trwa = false;
    KsiegujBtn->setEnabled(true);
    ZamknijBtn->setEnabled(true);
    Raport->clear();
    exec();
}

void TKsiegowanieFrm::KsiegujBtnClick()
{
    if (core::MessageSink::program().Zgoda(Ksiegowanie::Pytanie))
        Ksieguj();
}

void TKsiegowanieFrm::Ksieguj()
{
    // The lists are closed before m_trwa is set and the buttons are disabled, so their rows are
    // let go before the run touches the data.
    if (ZamknijListy)
        ZamknijListy();
    m_trwa = true;
    KsiegujBtn->setEnabled(false);
    ZamknijBtn->setEnabled(false);
    Raport->clear();
    // However the run ends, the window can be closed and serves no second run.
    struct Koniec
    {
        TKsiegowanieFrm *okno;
        ~Koniec()
        {
            okno->m_trwa = false;
            // The run button stays disabled even after a run that did not complete, so each
            // opening allows at most one run; only Execute enables it again.
            okno->KsiegujBtn->setEnabled(false);
            okno->ZamknijBtn->setEnabled(true);
            okno->ZamknijBtn->setFocus();
        }
    } koniec{this};
    m_byloKsiegowanie = m_ksiegowanie.Ksieguj(core::Global.aktFirmaId()).zakonczone();
    // What the program reads next is what the run left.
    if (m_byloKsiegowanie)
        m_sesja.Transaction.restart();
}

void TKsiegowanieFrm::closeEvent(QCloseEvent *event)
{
    if (m_trwa) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TKsiegowanieFrm::reject()
{
    if (!m_trwa)
        QDialog::reject();
}

} // namespace posting
