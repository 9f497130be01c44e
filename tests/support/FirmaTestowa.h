#pragma once

#include "support/TestSession.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

// A company's documents, settlements, bank operations and lots written
// straight into a throwaway database from short lines, and the tables read
// back as short lines: what the posting and summary tests compare.
//
// Lines (dates yyyy-mm-dd, a rate date "-" for none; a kind may name its
// currency, "S:USD", else EUR; a settlement has its document's):
//   "S|Z|K <nr> <netto> <vat> <date> <rate> <rate date> [<contractor>]"  a document
//   "R <document nr> <nr> <netto> <vat> <date> <rate> <rate date> [T]"  its settlement
//   "P|O|+|-|% <nr> <netto> <date> <rate> <rate date> [T]"               a bank operation (T: no differences)
//   "L <date> <rate> <available> [<currency>]"                            a lot of the account
class FirmaTestowa
{
public:
    FirmaTestowa();

    TestSession &s() { return *m_s; }
    int firmaId() const { return m_s->firmaId(); }

    void wpisz(const QStringList &linie, int firmaId = 0);
    int id(const QString &nr) const { return m_ids.value(nr); }
    // Many sales of the company, each settled in full by two settlements,
    // written in one transaction: a run long enough to be interrupted.
    void wieleSprzedazy(int dokumenty, int firmaId = 0);

    // The rows of a query, each as its values joined by blanks: amounts in
    // their shortest form, dates yyyy-mm-dd, texts trimmed, NULL as "-".
    QStringList wiersze(const QString &sql) const;
    // Every row of the tables a run changes, by table: the state to compare.
    QStringList zrzut() const;
    QString dostCofnij(int firmaId = 0) const;

private:
    std::unique_ptr<TestSession> m_s;
    QHash<QString, int> m_ids;
};
