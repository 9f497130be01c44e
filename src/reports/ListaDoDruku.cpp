/*
 * Holds a copy of the transaction rows for the printout as a flat table model. WczytajRR copies
 * each dataset row into a marked Wiersz with its copy index, and the rows are then kept ordered by
 * m_sortowanie. The view marks rows through setData, or callers use zaznacz and zaznaczWszystkie.
 * zaznaczone hands the marked rows, in the shown order, to RaportPrzeliczenia. Every reordering
 * happens between beginResetModel and endResetModel, so attached views reload.
 */
#include "reports/ListaDoDruku.h"

#include "core/Daty.h"
#include "core/Kwoty.h"
#include "db/Dataset.h"

#include <algorithm>

using namespace core;

namespace reports {

QString ListaDoDruku::Wiersz::Netto_WAL_Str() const
{
    return FormatWAL(Netto_WAL) + QLatin1Char(' ') + Kod_WAL;
}

ListaDoDruku::ListaDoDruku(QObject *parent) : QAbstractTableModel(parent)
{
}

void ListaDoDruku::WczytajRR(const db::Dataset &d)
{
    beginResetModel();
    m_wiersze.clear();
    for (int w = 0; w < d.recordCount(); ++w) {
        // Columns are looked up by name in row w; the document date comes from DATA_TRANS.
        auto v = [&](const char *kolumna) { return d.value(w, QLatin1String(kolumna)); };
        Wiersz r;
        r.Data_Wpr = v("DATA_WPR").asDate();
        r.Kod_WAL = v("KOD_WAL").asString().trimmed();
        r.Kontrahent = v("KONTRAHENT").asString().trimmed();
        r.Nr_Dokum = v("NR_DOKUM").asString().trimmed();
        r.Netto_WAL = v("NETTO_WAL").asCurrency();
        r.Vat_WAL = v("VAT_WAL").asCurrency();
        r.Data_Dokum = v("DATA_TRANS").asDate();
        r.Data_Kurs = v("DATA_KURS").asDate();
        r.Kurs = v("KURS").asCurrency();
        r.Netto_PLN = v("NETTO_PLN").asCurrency();
        r.Vat_PLN = v("VAT_PLN").asCurrency();
        // The copy index lets sortuj restore the dataset's order before each new sort.
        r.kolejnosc = w;
        m_wiersze.push_back(r);
    }
    // The column chosen at an earlier opening is applied at once.
    uporzadkuj();
    endResetModel();
}

void ListaDoDruku::uporzadkuj()
{
    const int k = m_sortowanie;
    std::stable_sort(m_wiersze.begin(), m_wiersze.end(), [k](const Wiersz &a, const Wiersz &b) {
        switch (k) {
        case kZazn:
            return a.Zazn < b.Zazn;
        case kKontrahent:
            return QString::localeAwareCompare(a.Kontrahent, b.Kontrahent) < 0;
        case kDataDokum:
            return a.Data_Dokum < b.Data_Dokum;
        case kNrDokum:
            return QString::localeAwareCompare(a.Nr_Dokum, b.Nr_Dokum) < 0;
        case kKurs:
            return a.Kurs < b.Kurs;
        case kNettoPln:
            return a.Netto_PLN < b.Netto_PLN;
        default:
            // kDataWpr, and any column without a case of its own, orders by the date of entry.
            return a.Data_Wpr < b.Data_Wpr;
        }
    });
}

bool ListaDoDruku::sortuj(int kolumna)
{
    if (kolumna < 0 || kolumna >= LiczbaKolumn || kolumna == kNettoWalStr)
        return false;
    // Choosing the current column again leaves the order as it is and still reports success.
    if (kolumna == m_sortowanie)
        return true;
    beginResetModel();
    m_sortowanie = kolumna;
    // Rows that tie keep the order of the copy.
    std::stable_sort(m_wiersze.begin(), m_wiersze.end(),
                     [](const Wiersz &a, const Wiersz &b) { return a.kolejnosc < b.kolejnosc; });
    uporzadkuj();
    endResetModel();
    return true;
}

void ListaDoDruku::zaznaczWszystkie(bool zaznacz)
{
    for (Wiersz &w : m_wiersze)
        w.Zazn = zaznacz;
    // One signal covers the whole mark column. An empty list skips it, as index(-1, kZazn) would
    // be invalid.
    if (!m_wiersze.empty())
        emit dataChanged(index(0, kZazn), index(rowCount() - 1, kZazn));
}

void ListaDoDruku::zaznacz(int wiersz, bool zaznacz)
{
    // Out-of-range rows are ignored silently.
    if (wiersz < 0 || wiersz >= rowCount())
        return;
    m_wiersze[static_cast<size_t>(wiersz)].Zazn = zaznacz;
    emit dataChanged(index(wiersz, kZazn), index(wiersz, kZazn));
}

bool ListaDoDruku::JestZaznaczonaPozycja() const
{
    return std::any_of(m_wiersze.begin(), m_wiersze.end(), [](const Wiersz &w) { return w.Zazn; });
}

std::vector<RaportPrzeliczenia::Pozycja> ListaDoDruku::zaznaczone() const
{
    std::vector<RaportPrzeliczenia::Pozycja> p;
    // Only the fields the printout needs are copied, in the member order of Pozycja.
    for (const Wiersz &w : m_wiersze)
        if (w.Zazn)
            p.push_back({w.Data_Dokum, w.Nr_Dokum, w.Kod_WAL, w.Netto_WAL, w.Data_Kurs, w.Kurs, w.Netto_PLN});
    return p;
}

int ListaDoDruku::rowCount(const QModelIndex &parent) const
{
    // A valid parent has no children, so the model stays a flat table.
    return parent.isValid() ? 0 : static_cast<int>(m_wiersze.size());
}

int ListaDoDruku::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : LiczbaKolumn;
}

QVariant ListaDoDruku::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Wiersz &w = m_wiersze[static_cast<size_t>(index.row())];
    // The mark column answers only the check state, with no text or alignment.
    if (index.column() == kZazn)
        return role == Qt::CheckStateRole ? QVariant(w.Zazn ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case kDataDokum:
            return int(Qt::AlignCenter);
        case kNettoWalStr:
        case kKurs:
        case kNettoPln:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kKontrahent:
        return w.Kontrahent;
    case kDataWpr:
        return DataNaStr(w.Data_Wpr);
    case kDataDokum:
        return DataNaStr(w.Data_Dokum);
    case kNrDokum:
        return w.Nr_Dokum;
    case kNettoWalStr:
        return w.Netto_WAL_Str();
    case kKurs:
        // Rates show four decimals, amounts two.
        return FormatKwota(w.Kurs, 4, false);
    case kNettoPln:
        return FormatKwota(w.Netto_PLN, 2);
    default:
        return {};
    }
}

bool ListaDoDruku::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != kZazn || role != Qt::CheckStateRole)
        return false;
    // Any state but Qt::Checked, a partial check included, unmarks the row.
    zaznacz(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ListaDoDruku::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the mark column gets a check box.
    if (index.column() == kZazn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ListaDoDruku::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Titles follow the Kolumna order and are read as UTF-8.
    static const char *tytuly[LiczbaKolumn] = {"Druk",           "Kontrahent",  "Data wpisu", "Data dokumentu",
                                               "Numer dokumentu", "Kwota netto", "Kurs",       "Netto PLN"};
    return section >= 0 && section < LiczbaKolumn ? QString::fromUtf8(tytuly[section]) : QVariant();
}

} // namespace reports
