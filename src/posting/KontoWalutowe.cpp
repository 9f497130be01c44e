/*
 * Models the company's foreign-currency account as lots, each with an amount still available in
 * dost. Wczytaj loads KONTO rows, and DopiszWplaty adds the run's inflows as new lots with id 0.
 * After each of these, uporzadkuj sorts the lots again and rebuilds the index of each currency's
 * first lot. DopiszWyplate then consumes lots first in, first out for an outflow and, when asked,
 * creates a WpisSP with the exchange difference for each part it consumes. Partie hands the final
 * lots back for writing.
 */
#include "posting/KontoWalutowe.h"

#include "core/Daty.h"
#include "core/Kwoty.h"

#include <algorithm>

using namespace core;

namespace posting {

namespace {

// What an outflow takes from the account, when and at which rate.
struct Wyplata
{
    Currency kwota;
    Date data;
    Date dataKursu;
    Currency kurs;
};

// Picks the amount and the side of the row, A or B, that the outflow uses. A sale gives its
// negated gross. Example: netto -100 and vat -23 give an outflow of 123.
Wyplata wyplata(const WierszRoboczy &w)
{
    switch (w.operacja) {
    case toSprzedaz:
        return {-(w.netto + w.vat), w.dataB, w.dataKursuB, w.kursB};
    case toZakupy:
        return {w.netto + w.vat, w.dataB, w.dataKursuB, w.kursB};
    case toOdsetkiKR:
        return {w.netto + w.vat, w.dataA, w.dataKursuA, w.kursA};
    default: // P, -
        return {w.netto, w.dataA, w.dataKursuA, w.kursA};
    }
}

} // namespace

KontoWalutowe::KontoWalutowe(std::function<int()> noweId) : m_noweId(std::move(noweId))
{
}

void KontoWalutowe::Wczytaj(const std::vector<db::Dataset::Record> &konto)
{
    m_partie.clear();
    m_noweKolejne = 0;
    for (const db::Dataset::Record &k : konto) {
        PartiaKonta p;
        p.kodWal = k.value(QStringLiteral("KOD_WAL")).asString().trimmed();
        p.dataTrans = k.value(QStringLiteral("DATA_TRANS")).asDate();
        p.dataKursu = k.value(QStringLiteral("DATA_KURS")).asDate();
        p.kurs = k.value(QStringLiteral("KURS")).asCurrency();
        p.dost = k.value(QStringLiteral("DOST_WAL")).asCurrency();
        p.kontoWpisId = k.value(QStringLiteral("WPIS_ID")).asInt();
        // Loaded lots of one day keep the order of their KONTO ids.
        p.kolejnosc = p.kontoWpisId;
        p.konto = k;
        m_partie.push_back(std::move(p));
    }
    uporzadkuj();
}

void KontoWalutowe::DopiszWplaty(const std::vector<WierszRoboczy> &wiersze)
{
    for (const WierszRoboczy &w : wiersze) {
        PartiaKonta p;
        // Interest and deposits enter on side A. A purchase with negative net, which is a refund,
        // enters on side B as a positive amount; any other row adds no lot.
        if (w.operacja == toOdsetki || w.operacja == toWplata) {
            p.dataTrans = w.dataA;
            p.dataKursu = w.dataKursuA;
            p.kwota = p.dost = w.netto;
            p.kurs = w.kursA;
        } else if (w.operacja == toZakupy && w.netto < Currency()) {
            p.dataTrans = w.dataB;
            p.dataKursu = w.dataKursuB;
            p.kwota = p.dost = -w.netto;
            p.kurs = w.kursB;
        } else {
            continue;
        }
        p.kodWal = w.kodWal;
        // New lots are numbered in the run's order, from 1 after each Wczytaj.
        p.kolejnosc = ++m_noweKolejne;
        m_partie.push_back(std::move(p));
    }
    uporzadkuj();
}

void KontoWalutowe::uporzadkuj()
{
    // All lots of one currency together, oldest first; on one day the loaded
    // lots by their id, then the run's new lots in the run's order.
    std::stable_sort(m_partie.begin(), m_partie.end(), [](const PartiaKonta &a, const PartiaKonta &b) {
        if (a.kodWal != b.kodWal)
            return a.kodWal < b.kodWal;
        if (a.dataTrans != b.dataTrans)
            return a.dataTrans < b.dataTrans;
        const bool aNowa = a.kontoWpisId == 0, bNowa = b.kontoWpisId == 0;
        if (aNowa != bNowa)
            return bNowa;
        return a.kolejnosc < b.kolejnosc;
    });
    m_pierwsza.clear();
    // Walking backwards leaves each currency's smallest index in the hash, because every later
    // insert overwrites the earlier one.
    for (size_t i = m_partie.size(); i-- > 0;)
        m_pierwsza.insert(m_partie[i].kodWal, i);
}

size_t KontoWalutowe::pierwsza(const QString &kodWal) const
{
    // A currency with no lots gives size(), so loops that start there do nothing.
    return m_pierwsza.value(kodWal, m_partie.size());
}

Currency KontoWalutowe::DostepnaWaluta(const QString &kodWal, Date data) const
{
    Currency suma;
    // Relies on the sort: a currency's lots are contiguous and dated in order, so the loop stops
    // at another currency or at the first lot after the day.
    for (size_t i = pierwsza(kodWal); i < m_partie.size(); ++i) {
        const PartiaKonta &p = m_partie[i];
        if (p.kodWal != kodWal || p.dataTrans > data)
            break;
        suma += p.dost;
    }
    return suma;
}

bool KontoWalutowe::DopiszWyplate(const WierszRoboczy &w, std::vector<WpisSP> &mSP, QString &brak)
{
    const Wyplata wyp = wyplata(w);
    const Currency dostepne = DostepnaWaluta(w.kodWal, wyp.data);
    if (wyp.kwota > dostepne) {
        brak = BrakWAL(w.kodWal, w.nrDokumFakt, wyp.data, dostepne, wyp.kwota);
        return false;
    }
    // Lots are consumed in sorted order. Example: lots holding 50 and 80 and an outflow of 100
    // take 50 from the first lot and 50 from the second, which is left with 30.
    Currency pozostalo = wyp.kwota;
    const size_t od = pierwsza(w.kodWal);
    for (size_t i = od; i < m_partie.size() && pozostalo > Currency(); ++i) {
        PartiaKonta &p = m_partie[i];
        if (p.kodWal != w.kodWal)
            break;
        // Lots already emptied are skipped without creating an entry.
        if (p.dost.isZero())
            continue;
        const Currency odliczenie = std::min(p.dost, pozostalo);
        if (w.nieLiczRozn == QLatin1String("N")) {
            WpisSP e;
            e.wpisId = m_noweId();
            e.kontrahent = w.kontrahent;
            e.nrDokumWpl = w.nrDokumFakt;
            e.nrDokumWyp = w.nrDokumRozl;
            e.kodOper = w.kodOper;
            e.kodWal = w.kodWal;
            e.orgDocId = w.transId;
            e.kwotaWal = odliczenie;
            e.dataWpl = p.dataTrans;
            e.dataKursuWpl = p.dataKursu;
            e.kursWpl = p.kurs;
            e.dataWyp = wyp.data;
            e.dataKursuWyp = wyp.dataKursu;
            e.kursWyp = wyp.kurs;
            e.kwotaPlnWpl = KwotaPLN(odliczenie, e.kursWpl);
            e.kwotaPlnWyp = KwotaPLN(odliczenie, e.kursWyp);
            // The difference is the PLN value at the outflow's rate minus the PLN value at the
            // lot's rate. Zero or above goes to roznPlus; below zero goes to roznMinus as its
            // magnitude.
            const Currency roznica = e.kwotaPlnWyp - e.kwotaPlnWpl;
            if (roznica >= Currency())
                e.roznPlus = roznica;
            else
                e.roznMinus = -roznica;
            mSP.push_back(e);
        }
        p.dost -= odliczenie;
        pozostalo -= odliczenie;
    }
    // Lots before the first one still holding something are never visited again.
    size_t i = od;
    // Moves the currency's start past the lots emptied at the front, so later outflows and
    // DostepnaWaluta skip them.
    while (i < m_partie.size() && m_partie[i].kodWal == w.kodWal && m_partie[i].dost.isZero())
        ++i;
    if (i != od)
        m_pierwsza.insert(w.kodWal, i);
    return true;
}

QString KontoWalutowe::BrakWAL(const QString &KodWal, const QString &NrDokum, Date DataWyp, Currency Dostepne,
                               Currency DoOdlicz)
{
    // The message lines are separated by single CR characters, with an empty line after the first.
    return QStringLiteral("Brak wystarczającej ilości środków na koncie.\r\rWaluta: ") + KodWal + QStringLiteral("\r")
        + QStringLiteral("Kwota do rozliczenia: ") + FormatWAL(DoOdlicz) + QStringLiteral("\r")
        + QStringLiteral("Dostępne środki na koncie: ") + FormatWAL(Dostepne) + QStringLiteral("\r")
        + QStringLiteral("Data transakcji: ") + DataNaStr(DataWyp) + QStringLiteral("\r")
        + QStringLiteral("Numer dokumentu: ") + NrDokum;
}

} // namespace posting
