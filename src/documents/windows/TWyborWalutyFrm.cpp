/*
 * Lets the user pick the currency of a new document for a company. Execute fills the list with one
 * line per code that WyborWaluty gives, and decides whether the dialog needs to show at all. The
 * chosen code is kept in FKodWAL and read through KodWAL.
 */
#include "documents/windows/TWyborWalutyFrm.h"

#include "core/Komunikaty.h"
#include "core/gui/DialogStyle.h"
#include "documents/WyborWaluty.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace documents {

TWyborWalutyFrm::TWyborWalutyFrm(db::DbSession &sesja, QWidget *parent) : QDialog(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("WyborWalutyFrm"));
    setWindowTitle(QStringLiteral("Wybór waluty transakcji"));
    ListaWalut = new QListWidget(this);
    ListaWalut->setObjectName(QStringLiteral("ListaWalut"));
    ListaWalut->setMinimumSize(300, 220);
    WybierzBtn = new QPushButton(QStringLiteral("&Wybierz"), this);
    WybierzBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListaWalut, 1);
    layout->addLayout(DialogStyle::buttonRow({WybierzBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);
    connect(WybierzBtn, &QPushButton::clicked, this, &TWyborWalutyFrm::WybierzBtnClick);
    connect(ListaWalut, &QListWidget::itemDoubleClicked, this, &TWyborWalutyFrm::WybierzBtnClick);
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TWyborWalutyFrm::Execute(int firmaId)
{
    // Both are cleared first, so a false result, including a cancelled dialog, leaves KodWAL empty
    // rather than holding an earlier choice.
    ListaWalut->clear();
    FKodWAL.clear();
    const QStringList waluty = WyborWaluty::WalutyFirmy(m_sesja, firmaId);
    for (const QString &kod : waluty)
        ListaWalut->addItem(WyborWaluty::Linia(kod));
    if (waluty.isEmpty()) {
        Uwaga(WyborWaluty::BrakWalut());
        return false;
    }
    // With a single code the dialog never opens; that code is taken directly and the call
    // succeeds.
    if (waluty.size() == 1) {
        FKodWAL = waluty.first();
        return true;
    }
    // Preselecting row 0 lets Enter on the default "&Wybierz" take the first code at once.
    ListaWalut->setCurrentRow(0);
    ListaWalut->setFocus();
    return exec() == QDialog::Accepted;
}

void TWyborWalutyFrm::WybierzBtnClick()
{
    // A click with no current item neither closes the dialog nor changes the code.
    if (!ListaWalut->currentItem())
        return;
    // The code is recovered from the displayed text by KodZLinii, which has to undo what Linia
    // built when the list was filled.
    FKodWAL = WyborWaluty::KodZLinii(ListaWalut->currentItem()->text());
    accept();
}

} // namespace documents
