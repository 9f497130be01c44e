#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "db/Dataset.h"
#include "posting/PartiaKonta.h"
#include "posting/WierszRoboczy.h"
#include "posting/WpisSP.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace posting {

// The lots of the company's foreign-currency account during a run: loaded
// from KONTO, joined by the run's deposits, consumed first-in first-out by
// every outflow with a cash difference for each consumed part.
class KontoWalutowe
{
public:
    // Every cash difference gets a new id from `noweId`.
    explicit KontoWalutowe(std::function<int()> noweId);

    // The KONTO rows of the company.
    void Wczytaj(const std::vector<db::Dataset::Record> &konto);
    // Deposits, interest and purchase refunds of the run become lots.
    void DopiszWplaty(const std::vector<WierszRoboczy> &wiersze);

    // The amount of lots of the currency deposited on or before the day.
    core::Currency DostepnaWaluta(const QString &kodWal, core::Date data) const;

    // The outflow of a work row of kind S, Z, P, - or %: consumes the lots, the
    // oldest first, and records a cash difference of each consumed part when
    // the row is subject to differences (its NIE_LICZ_ROZN "N"). When the
    // lots dated on or before the outflow cannot cover it, no lot is touched,
    // `brak` gets the shortfall message and the result is false.
    bool DopiszWyplate(const WierszRoboczy &w, std::vector<WpisSP> &mSP, QString &brak);

    static QString BrakWAL(const QString &KodWal, const QString &NrDokum, core::Date DataWyp, core::Currency Dostepne,
                           core::Currency DoOdlicz);

    // The lots in the order of consumption: by currency, then deposit day.
    const std::vector<PartiaKonta> &Partie() const { return m_partie; }

private:
    void uporzadkuj();
    // Where the currency's lots that may still hold something begin.
    size_t pierwsza(const QString &kodWal) const;

    std::function<int()> m_noweId;
    std::vector<PartiaKonta> m_partie;
    QHash<QString, size_t> m_pierwsza;
    int m_noweKolejne = 0;
};

} // namespace posting
