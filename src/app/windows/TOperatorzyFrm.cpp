/*
 * The administrator's list of users. It owns Uzytkownicy and shares it by reference with its
 * single TOperatorFrm. Execute opens the table and binds the grid. Each button works on the
 * table's current row and then recomputes which buttons are enabled through
 * Uzytkownicy::UpdateBtns. done closes the table and unbinds the grid on every way out, so each
 * Execute starts afresh.
 */
#include "app/windows/TOperatorzyFrm.h"

#include "app/logic/Uzytkownicy.h"
#include "app/windows/TOperatorFrm.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "core/Komunikaty.h"
#include "db/gui/DatasetGrid.h"

#include <QPushButton>

using namespace db;
using namespace core;

namespace app {

TOperatorzyFrm::TOperatorzyFrm(db::DbSession &sesja, QWidget *parent)
    : QDialog(parent), m_uzytkownicy(std::make_unique<Uzytkownicy>(sesja))
{
    setObjectName(QStringLiteral("OperatorzyFrm"));
    setWindowTitle(QStringLiteral("Użytkownicy"));
    // Made once with this dialog's Uzytkownicy, so the edit dialog and the list work on the same
    // table.
    m_operatorFrm = new TOperatorFrm(*m_uzytkownicy, this);
    Grid = new DatasetGrid(this);
    Grid->setObjectName(QStringLiteral("OperatorGrid"));
    Grid->setMinimumSize(300, 260);
    DopiszBtn = new QPushButton(QStringLiteral("Dopisz"), this);
    PoprawBtn = new QPushButton(QStringLiteral("Popraw"), this);
    UsunBtn = new QPushButton(QStringLiteral("Usuń"), this);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    DialogStyle::listWithButtons(this, Grid, {DopiszBtn, PoprawBtn, UsunBtn}, ZamknijBtn);

    connect(DopiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TOperatorzyFrm::DopiszBtnClick));
    connect(PoprawBtn, &QPushButton::clicked, this, UserAction::slot(this, &TOperatorzyFrm::PoprawBtnClick));
    connect(UsunBtn, &QPushButton::clicked, this, UserAction::slot(this, &TOperatorzyFrm::UsunBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    // The buttons follow the selection: each change of the current row recomputes them.
    connect(&m_uzytkownicy->Tabela(), &Dataset::currentRowChanged, this, UserAction::slot(this, &TOperatorzyFrm::UpdateBtns));
}

TOperatorzyFrm::~TOperatorzyFrm() = default;

void TOperatorzyFrm::Execute()
{
    // If the table cannot be opened, the dialog is not shown at all.
    if (!m_uzytkownicy->OtworzOperator())
        return;
    // Only the NAZWA column is shown.
    Grid->bind(&m_uzytkownicy->Tabela(), {QStringLiteral("NAZWA")});
    UpdateBtns();
    exec();
}

void TOperatorzyFrm::UpdateBtns()
{
    // Uzytkownicy decides which buttons apply to the current row; this method only copies the
    // answer into the widgets.
    const Uzytkownicy::Przyciski p = m_uzytkownicy->UpdateBtns(m_uzytkownicy->Tabela().currentRow());
    DopiszBtn->setEnabled(p.dopisz);
    PoprawBtn->setEnabled(p.popraw);
    UsunBtn->setEnabled(p.usun);
}

void TOperatorzyFrm::DopiszBtnClick()
{
    m_operatorFrm->Wstaw();
    UpdateBtns();
}

void TOperatorzyFrm::PoprawBtnClick()
{
    // The edit dialog receives the row index and reads the name from it.
    m_operatorFrm->Popraw(m_uzytkownicy->Tabela().currentRow());
    UpdateBtns();
}

void TOperatorzyFrm::UsunBtnClick()
{
    // The obstacle check runs before the confirmation, so the user is not asked about a deletion
    // that cannot happen.
    const QString przeszkoda = m_uzytkownicy->PrzeszkodaUsuniecia(m_uzytkownicy->Tabela().currentRow());
    if (!przeszkoda.isEmpty()) {
        Uwaga(przeszkoda);
        return;
    }
    // The question defaults to No, so pressing Enter keeps the user.
    if (!ZgodaDefNO(QStringLiteral("Usunąć użytkownika z wykazu?")))
        return;
    m_uzytkownicy->Usun(m_uzytkownicy->Tabela().currentRow());
    UpdateBtns();
}

void TOperatorzyFrm::done(int result)
{
    // done is reached by accept, reject and closing alike, so the table is always closed when the
    // dialog ends.
    m_uzytkownicy->Zamknij();
    // The grid is detached so that it holds no pointer into a closed table.
    Grid->bind(nullptr, QStringList());
    QDialog::done(result);
}

} // namespace app
