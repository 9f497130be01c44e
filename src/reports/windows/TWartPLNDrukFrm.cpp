/*
 * Lets the user mark the workspace's transactions and prints the marked ones through the report
 * preview. The dialog owns a ListaDoDruku model, parented to it, shown in DbGrid; Execute loads
 * the model from the transaction list given to the constructor, shows the sort column, selects the
 * first row and opens modally. The mark-all buttons change every mark in the model, a click on a
 * column title re-sorts it, and the report button builds the printout from the marked rows.
 */
#include "reports/windows/TWartPLNDrukFrm.h"

#include "core/MessageSink.h"
#include "core/TGlobal.h"
#include "core/gui/UserAction.h"
#include "reports/ListaDoDruku.h"
#include "reports/RaportPrzeliczenia.h"
#include "reports/windows/PodgladRaportu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

TWartPLNDrukFrm::TWartPLNDrukFrm(const db::Dataset &trans, QWidget *parent)
    : QDialog(parent), m_trans(trans), m_lista(new ListaDoDruku(this))
{
    setObjectName(QStringLiteral("WartPLNDrukFrm"));
    setWindowTitle(QStringLiteral("Wybór pozycji do druku"));
    DbGrid = new QTableView(this);
    DbGrid->setObjectName(QStringLiteral("DbGrid"));
    DbGrid->setModel(m_lista);
    DbGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DbGrid->verticalHeader()->hide();
    DbGrid->horizontalHeader()->setSortIndicatorShown(true);
    DbGrid->horizontalHeader()->setSectionsClickable(true);
    // One width per model column; the array length is tied to ListaDoDruku::LiczbaKolumn, so a new
    // column needs a width here.
    const int szerokosci[ListaDoDruku::LiczbaKolumn] = {40, 184, 140, 144, 198, 146, 90, 110};
    for (int i = 0; i < ListaDoDruku::LiczbaKolumn; ++i)
        DbGrid->setColumnWidth(i, szerokosci[i]);
    DbGrid->setMinimumSize(1080, 320);

    ZaznaczBtn = new QPushButton(QStringLiteral("Zaznacz wszystkie"), this);
    OdznaczBtn = new QPushButton(QStringLiteral("Usuń zaznaczenie wszystkich"), this);
    ReportBtn = new QPushButton(QStringLiteral("Pokaż  &raport"), this);
    ReportBtn->setDefault(true);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(ZaznaczBtn);
    przyciski->addWidget(OdznaczBtn);
    przyciski->addStretch();
    przyciski->addWidget(ReportBtn);
    przyciski->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DbGrid, 1);
    layout->addLayout(przyciski);

    connect(ZaznaczBtn, &QPushButton::clicked, this, &TWartPLNDrukFrm::ZaznaczBtnClick);
    connect(OdznaczBtn, &QPushButton::clicked, this, &TWartPLNDrukFrm::OdznaczBtnClick);
    // The report slot is connected through core::UserAction::slot rather than directly.
    connect(ReportBtn, &QPushButton::clicked, this, core::UserAction::slot(this, &TWartPLNDrukFrm::ReportBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(DbGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TWartPLNDrukFrm::DbGridTitleClick);
}

void TWartPLNDrukFrm::pokazSortowanie()
{
    // The indicator always shows ascending order, on the column the list itself reports as its
    // sort column.
    DbGrid->horizontalHeader()->setSortIndicator(m_lista->kolumnaSortowania(), Qt::AscendingOrder);
}

void TWartPLNDrukFrm::Execute()
{
    // The list has to be loaded before the sort indicator is set and a row is selected.
    m_lista->WczytajRR(m_trans);
    pokazSortowanie();
    // An empty list leaves the grid without a selection.
    if (m_lista->rowCount() > 0)
        DbGrid->selectRow(0);
    exec();
}

void TWartPLNDrukFrm::ZaznaczBtnClick()
{
    // The current row is read before the marks change and is selected again afterwards, so the
    // cursor stays on the same row.
    const int biezacy = DbGrid->currentIndex().row();
    m_lista->zaznaczWszystkie(true);
    DbGrid->selectRow(biezacy);
}

void TWartPLNDrukFrm::OdznaczBtnClick()
{
    // Same as for marking all: the current row is kept across the change.
    const int biezacy = DbGrid->currentIndex().row();
    m_lista->zaznaczWszystkie(false);
    DbGrid->selectRow(biezacy);
}

void TWartPLNDrukFrm::DbGridTitleClick(int kolumna)
{
    // The list decides the order; the header is then set from the list's sort column rather than
    // from the clicked one.
    m_lista->sortuj(kolumna);
    // The header shows the order in force, whichever title was clicked.
    pokazSortowanie();
}

void TWartPLNDrukFrm::ReportBtnClick()
{
    // With nothing marked only a warning is shown and no report is built.
    if (!m_lista->JestZaznaczonaPozycja()) {
        core::MessageSink::program().Uwaga(QStringLiteral("Nie zaznaczono żadnej pozycji do wydruku"));
        return;
    }
    // The report holds only the marked rows, in the order the list currently has.
    DokumentRaportu raport = RaportPrzeliczenia::frxFaktury(m_lista->zaznaczone());
    // Its file is named after the company and the workspace's month.
    raport.firma = core::Global.aktFirmaNzw().trimmed();
    raport.rok = core::Global.aktRok();
    raport.miesiac = core::Global.aktMies();
    PodgladRaportu::pokaz(raport, this);
}

} // namespace reports
