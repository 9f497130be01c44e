/*
 * Shows the companies of KartotekaFirm.Firmy in a grid with add, edit and delete buttons. Execute
 * opens the table, moves the cursor to the current company, binds the grid and enables the buttons
 * as FirmyLogika decides. Every change of the current row re-evaluates the buttons. Adding and
 * editing go through the shared TFirmaFrm, and done unbinds the grid before the dialog closes.
 */
#include "app/windows/TFirmyTbl.h"

#include "app/logic/FirmyLogika.h"
#include "app/logic/KartotekaFirm.h"
#include "app/windows/TFirmaFrm.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "core/Komunikaty.h"
#include "core/TGlobal.h"
#include "db/gui/DatasetGrid.h"

#include <QPushButton>

using namespace core;
using namespace db;

namespace app {

TFirmyTbl::TFirmyTbl(KartotekaFirm &kartoteka, FirmyLogika &firmy, TFirmaFrm &firmaFrm, QWidget *parent)
    : QDialog(parent), m_kartoteka(kartoteka), m_firmy(firmy), m_firmaFrm(firmaFrm)
{
    setObjectName(QStringLiteral("FirmyTbl"));
    setWindowTitle(QStringLiteral("Firmy"));
    Grid = new DatasetGrid(this);
    Grid->setObjectName(QStringLiteral("FirmyGrid"));
    Grid->setMinimumSize(420, 300);
    DopiszBtn = new QPushButton(QStringLiteral("&Dopisz"), this);
    PoprawBtn = new QPushButton(QStringLiteral("&Popraw"), this);
    UsunBtn = new QPushButton(QStringLiteral("&Usuń"), this);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    DialogStyle::listWithButtons(this, Grid, {DopiszBtn, PoprawBtn, UsunBtn}, ZamknijBtn);
    DialogStyle::fixedDialog(this);
    m_kartoteka.Firmy.setTitle(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));

    connect(DopiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TFirmyTbl::DopiszBtnClick));
    connect(PoprawBtn, &QPushButton::clicked, this, UserAction::slot(this, &TFirmyTbl::PoprawBtnClick));
    connect(UsunBtn, &QPushButton::clicked, this, UserAction::slot(this, &TFirmyTbl::UsunBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(&m_kartoteka.Firmy, &Dataset::currentRowChanged, this, UserAction::slot(this, &TFirmyTbl::UstawPrzyciski));
}

bool TFirmyTbl::Execute()
{
    if (!m_kartoteka.Otworz_Firmy())
        return false;
    // The cursor starts on the company currently in use, so that company is highlighted when the
    // window opens.
    m_kartoteka.Firmy.locate(QStringLiteral("FIRMA_ID"), Global.aktFirmaId());
    Grid->bind(&m_kartoteka.Firmy, {QStringLiteral("NAZWA")});
    UstawPrzyciski();
    exec();
    return true;
}

void TFirmyTbl::UstawPrzyciski()
{
    const FirmyLogika::Przyciski p = m_firmy.UstawPrzyciski();
    DopiszBtn->setEnabled(p.dopisz);
    PoprawBtn->setEnabled(p.popraw);
    UsunBtn->setEnabled(p.usun);
}

void TFirmyTbl::DopiszBtnClick()
{
    m_firmaFrm.Dopisz();
    // The table is reopened only after a save that changed something, and it is positioned on the
    // id the form returned.
    if (m_firmaFrm.Zmodyfikowano()) {
        m_kartoteka.Reopen_Firmy(m_firmaFrm.NewFirmaId());
        UstawPrzyciski();
    }
}

void TFirmyTbl::PoprawBtnClick()
{
    const Dataset &firmy = m_kartoteka.Firmy;
    // A negative row means there is no current company, for example in an empty table, so there is
    // nothing to edit.
    if (firmy.currentRow() < 0)
        return;
    m_firmaFrm.Popraw(firmy.field(QStringLiteral("FIRMA_ID")).asInt(), firmy.field(QStringLiteral("NAZWA")).asString());
}

void TFirmyTbl::UsunBtnClick()
{
    // Both questions must be confirmed; declining either one leaves the list unchanged.
    if (!ZgodaDefNO(QStringLiteral("Usunąć firmę z wykazu?")))
        return;
    if (!ZgodaOst(QStringLiteral("Usunięcie firmy spowoduje usunięcie wszystkich danych tej firmy. Kontynuować?")))
        return;
    if (!m_firmy.UsunBiezacaZListy())
        Uwaga(QStringLiteral("Nie udało się usunąć firmy z wykazu."));
    // The buttons are refreshed whether or not the delete succeeded.
    UstawPrzyciski();
}

void TFirmyTbl::done(int result)
{
    // done() is reached on every way of closing (Zamknij, Escape, the window's close button), so
    // the grid is always unbound; the next Execute binds it again.
    Grid->bind(nullptr, QStringList());
    QDialog::done(result);
}

} // namespace app
