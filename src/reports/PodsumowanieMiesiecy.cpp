/*
 * Sums one company's PLN net amounts for a single operation code, calendar month by calendar
 * month. A single date-ordered query runs in a read transaction, and its rows are folded into the
 * result by the year and month of DATA_TRANS.
 */
#include "reports/PodsumowanieMiesiecy.h"

#include "core/SqlLiterals.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/TransactionScope.h"

using namespace core;

namespace reports {

std::vector<PodsumowanieMiesiecy::Wiersz> PodsumowanieMiesiecy::Wyznacz(db::DbSession &sesja, int firmaId,
                                                                         const QString &kodOper)
{
    db::Transaction t(sesja.Database(), db::TransactionOptions::reader());
    db::TransactionScope scope(t);
    // Ordering by DATA_TRANS makes the months appear in chronological order. The company id and
    // code are inserted into the text as literals.
    db::Statement s(t,
                    QStringList{QStringLiteral("SELECT TRANS_ID, DATA_TRANS, NETTO_PLN"), QStringLiteral("FROM Trans"),
                                QStringLiteral("WHERE Firma_Id=") + QString::number(firmaId),
                                QStringLiteral(" AND Kod_Oper=") + sqlStr(kodOper), QStringLiteral("ORDER BY DATA_TRANS")}
                        .join(QLatin1Char('\n')),
                    db::Statement::Parameters::None);
    s.execute();
    std::vector<Wiersz> raport;
    while (s.fetch()) {
        const Date data = s.value(QStringLiteral("DATA_TRANS")).asDate();
        const int rok = data.year(), mies = data.month();
        // Each row searches all existing months, so a month that recurs adds to its own row. For
        // example, two March documents and one April document give two rows, and March holds the
        // sum of its two documents.
        auto it = std::find_if(raport.begin(), raport.end(), [&](const Wiersz &w) { return w.Rok == rok && w.Mies == mies; });
        if (it == raport.end()) {
            raport.push_back({rok, mies, {}});
            it = raport.end() - 1;
        }
        it->KwotaPLN += s.value(QStringLiteral("NETTO_PLN")).asCurrency();
    }
    s.close();
    scope.commit();
    return raport;
}

} // namespace reports
