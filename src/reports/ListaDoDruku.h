#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "reports/RaportPrzeliczenia.h"

#include <QAbstractTableModel>
#include <vector>

namespace db {
class Dataset;
}

namespace reports {

// The choice of transactions for the PLN value printout: a copy of the
// workspace's transaction list with a mark on every row, in the order of one
// column that the user picks (by the date of entry at first).
class ListaDoDruku : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Wiersz
    {
        int Wpis_Id = 0;
        bool Zazn = true;
        core::Date Data_Wpr;
        QString Kod_WAL;
        QString Kontrahent;
        QString Nr_Dokum;
        core::Currency Netto_WAL;
        core::Currency Vat_WAL;
        core::Date Data_Dokum;
        core::Date Data_Kurs;
        core::Currency Kurs;
        core::Currency Netto_PLN;
        core::Currency Vat_PLN;
        int kolejnosc = 0; // as copied
        // FormatWAL of the net amount, a blank and the currency code.
        QString Netto_WAL_Str() const;
    };

    // The grid's columns.
    enum Kolumna { kZazn, kKontrahent, kDataWpr, kDataDokum, kNrDokum, kNettoWalStr, kKurs, kNettoPln, LiczbaKolumn };

    explicit ListaDoDruku(QObject *parent = nullptr);

    // Copies every row of the list (marked), without moving the list.
    void WczytajRR(const db::Dataset &trans);
    const std::vector<Wiersz> &wiersze() const { return m_wiersze; }

    // Orders the rows by the column (ascending) unless it is the calculated
    // amount text; false when the column cannot order the list.
    bool sortuj(int kolumna);
    int kolumnaSortowania() const { return m_sortowanie; }

    void zaznaczWszystkie(bool zaznacz);
    void zaznacz(int wiersz, bool zaznacz);
    bool JestZaznaczonaPozycja() const;
    // The marked rows in the list's order, as the printout wants them.
    std::vector<RaportPrzeliczenia::Pozycja> zaznaczone() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void uporzadkuj();

    std::vector<Wiersz> m_wiersze;
    int m_sortowanie = kDataWpr; // kept from one opening to the next
};

} // namespace reports
