/*
 * Builds the grids of the summary windows and fills their cells: a read-only table with one column
 * per title, whole-row single selection and no row numbers, plus helpers that put a text cell or a
 * two-decimal amount cell into an existing row.
 */
#include "reports/windows/TabelaPodsumowania.h"

#include "core/Kwoty.h"

#include <QHeaderView>
#include <QTableWidget>

namespace reports {

QTableWidget *TabelaPodsumowania::utworz(QWidget *parent, const QStringList &tytuly)
{
    // Starts with no rows; callers set the row count before adding cells.
    auto *t = new QTableWidget(0, static_cast<int>(tytuly.size()), parent);
    t->setObjectName(QStringLiteral("Siatka"));
    t->setHorizontalHeaderLabels(tytuly);
    // No edit triggers, so cells cannot be changed in place.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    // Columns fit their contents and the last one takes up the remaining width.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void TabelaPodsumowania::tekst(QTableWidget *t, int wiersz, int kolumna, const QString &tekst)
{
    // The table takes ownership of the new item and replaces any item already in the cell.
    t->setItem(wiersz, kolumna, new QTableWidgetItem(tekst));
}

void TabelaPodsumowania::kwota(QTableWidget *t, int wiersz, int kolumna, core::Currency kwota)
{
    // Amounts are formatted with two decimals and right-aligned so their digits line up.
    auto *item = new QTableWidgetItem(core::FormatKwota(kwota, 2));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(wiersz, kolumna, item);
}

} // namespace reports
