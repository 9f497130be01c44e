#pragma once

#include "core/Currency.h"

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace reports {

// The read-only grid of a summary window: its columns, and cells of text and
// of amounts in the format "#,##0.00", right-aligned.
class TabelaPodsumowania
{
public:
    static QTableWidget *utworz(QWidget *parent, const QStringList &tytuly);
    static void tekst(QTableWidget *t, int wiersz, int kolumna, const QString &tekst);
    static void kwota(QTableWidget *t, int wiersz, int kolumna, core::Currency kwota);
};

} // namespace reports
