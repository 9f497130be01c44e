/*
 * A dialog that shows a PobieranieKursow run. It owns the downloader as a child, starts a run from
 * its button, and mirrors the downloader's signals into a list of stored tables, a progress bar
 * and the buttons' enabled state. Execute and Archiwum pick the directory and then open the dialog
 * modally. Closing is refused while the downloader reports a run in progress, both in the close
 * event and in reject, which Escape triggers.
 */
#include "rates/windows/TWczytajFrm.h"

#include "core/gui/UserAction.h"
#include "core/MessageSink.h"
#include "rates/PobieranieKursow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>


namespace rates {

TWczytajFrm::TWczytajFrm(db::DbSession &sesja, const QString &iniPath, QWidget *parent)
    : QDialog(parent),
      m_pobieranie(new PobieranieKursow(sesja, NbpKonfig::read(iniPath), core::MessageSink::program(), this))
{
    setObjectName(QStringLiteral("WczytajFrm"));
    setWindowTitle(QStringLiteral("NBP - kursy średnie walut obcych "));
    auto *ramka = new QGroupBox(QStringLiteral("Wczytane tabele kursów NBP "), this);
    ListaTabel = new QListWidget(ramka);
    ListaTabel->setObjectName(QStringLiteral("ListaTabel"));
    ListaTabel->setMinimumSize(360, 320);
    Postep = new QProgressBar(ramka);
    Postep->setObjectName(QStringLiteral("Postep"));
    Postep->setFormat(QStringLiteral("%v z %m"));
    // Shown only while a run works, counting the run's tables.
    QSizePolicy miejsce = Postep->sizePolicy();
    // Keeping the size while hidden stops the layout from shifting when the bar appears.
    miejsce.setRetainSizeWhenHidden(true);
    Postep->setSizePolicy(miejsce);
    Postep->hide();
    auto *ramkaLayout = new QVBoxLayout(ramka);
    ramkaLayout->addWidget(ListaTabel, 1);
    ramkaLayout->addWidget(Postep);

    WczytajBtn = new QPushButton(QStringLiteral("&Wczytaj kursy NBP"), this);
    WczytajBtn->setDefault(true);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(WczytajBtn);
    buttons->addStretch();
    buttons->addWidget(ZamknijBtn);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(ramka, 1);
    layout->addLayout(buttons);

    connect(WczytajBtn, &QPushButton::clicked, this, core::UserAction::slot(this, &TWczytajFrm::WczytajBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &TWczytajFrm::close);
    connect(m_pobieranie, &PobieranieKursow::trwa, this, &TWczytajFrm::trwa);
    // The list empties whenever the downloader clears its tables, that is on Execute, on Archiwum
    // and at the start of each run.
    connect(m_pobieranie, &PobieranieKursow::listaWyczyszczona, ListaTabel, &QListWidget::clear);
    connect(m_pobieranie, &PobieranieKursow::tabelaWczytana, this, [this](const QString &line) {
        ListaTabel->addItem(line);
        ListaTabel->scrollToBottom();
        // The repaint is immediate because the run blocks the event loop between signals.
        ListaTabel->repaint();
    });
    connect(m_pobieranie, &PobieranieKursow::postep, this, [this](int done, int total) {
        // A maximum of at least 1 keeps a zero total from turning the bar into a busy indicator;
        // with no entries the bar stays hidden.
        Postep->setMaximum(std::max(total, 1));
        Postep->setValue(done);
        Postep->setVisible(total > 0);
        // Let the list and the bar repaint between tables.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

TWczytajFrm::~TWczytajFrm() = default;

void TWczytajFrm::Execute()
{
    m_pobieranie->Execute();
    exec();
}

void TWczytajFrm::Archiwum(int rok)
{
    m_pobieranie->Archiwum(rok);
    exec();
}

bool TWczytajFrm::BylDopis() const
{
    return m_pobieranie->BylDopis();
}

void TWczytajFrm::trwa(bool running)
{
    WczytajBtn->setEnabled(!running);
    ZamknijBtn->setEnabled(!running);
    // The bar is hidden at both start and end of a run; the first postep signal with a nonzero
    // total shows it.
    Postep->hide();
}

void TWczytajFrm::WczytajBtnClick()
{
    // The result is not used here; the downloader's message sink reports the outcome.
    m_pobieranie->WczytajKursy();
}

void TWczytajFrm::closeEvent(QCloseEvent *event)
{
    if (!m_pobieranie->MoznaZamknac()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TWczytajFrm::reject()
{
    // Escape or a reject during a run is ignored without a message.
    if (m_pobieranie->MoznaZamknac())
        QDialog::reject();
}

} // namespace rates
