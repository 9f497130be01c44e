/*
 * Lists the companies by name so the user can choose the current one, reading them through a
 * dataset on the dialog's own reader transaction. Execute restarts that transaction and reopens
 * the list before each showing. SelectBtnClick keeps the chosen row's id and trimmed name. done
 * releases the grid, the dataset and the transaction however the dialog closes.
 */
#include "app/windows/TWybierzFirmaFrm.h"

#include "core/gui/DialogStyle.h"
#include "core/TGlobal.h"
#include "db/DbSession.h"
#include "db/gui/DatasetGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace core;
using namespace db;

namespace app {

TWybierzFirmaFrm::TWybierzFirmaFrm(db::DbSession &sesja, QWidget *parent)
    : QDialog(parent), m_transakcja(sesja.Database(), db::TransactionOptions::reader()),
      m_firmy(m_transakcja, QStringLiteral("Firmy"))
{
    setObjectName(QStringLiteral("WybierzFirmaFrm"));
    setWindowTitle(QStringLiteral("Wybór firmy"));
    m_firmy.setSql({QStringLiteral("SELECT FIRMA_ID, NAZWA"), QStringLiteral("FROM FIRMY"), QStringLiteral("ORDER BY NAZWA")});
    m_firmy.setTitle(QStringLiteral("NAZWA"), QStringLiteral("Nazwa firmy"));
    Grid = new DatasetGrid(this);
    Grid->setObjectName(QStringLiteral("WyborFirmyGrid"));
    Grid->setMinimumSize(420, 300);
    WybierzBtn = new QPushButton(QStringLiteral("&Wybierz"), this);
    WybierzBtn->setDefault(true);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    layout->addLayout(DialogStyle::buttonRow({WybierzBtn, ZamknijBtn}));
    DialogStyle::fixedDialog(this);
    connect(WybierzBtn, &QPushButton::clicked, this, &TWybierzFirmaFrm::SelectBtnClick);
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QAbstractItemView::doubleClicked, this, &TWybierzFirmaFrm::SelectBtnClick);
}

bool TWybierzFirmaFrm::Execute()
{
    // Restarted before each showing, so every showing reads the companies as they are now.
    m_transakcja.restart();
    m_firmy.open();
    m_firmy.locate(QStringLiteral("FIRMA_ID"), Global.aktFirmaId());
    Grid->bind(&m_firmy, {QStringLiteral("NAZWA")});
    // Reset before exec, so closing with "&Zamknij" or Escape leaves IdFirmy 0 and an empty name.
    FIdFirmy = 0;
    FNazwafirmy.clear();
    return exec() == QDialog::Accepted;
}

void TWybierzFirmaFrm::SelectBtnClick()
{
    // With no current row, for example in an empty list, the click does nothing and the dialog
    // stays open.
    if (m_firmy.currentRow() < 0)
        return;
    FIdFirmy = m_firmy.field(QStringLiteral("FIRMA_ID")).asInt();
    FNazwafirmy = m_firmy.field(QStringLiteral("NAZWA")).asString().trimmed();
    accept();
}

void TWybierzFirmaFrm::done(int result)
{
    // done runs for accept and reject alike. The grid lets go of the dataset before the dataset
    // closes, and the commit ends the read transaction that Execute restarts next time.
    Grid->bind(nullptr, QStringList());
    m_firmy.close();
    if (m_transakcja.isActive())
        m_transakcja.commit();
    QDialog::done(result);
}

} // namespace app
