/*
 * Checks and writes a bank operation from the dialog's PolaDokumentu. Sprawdz rejects bad input in
 * a fixed order, and Pytanie compares the typed rate with the rate table. The insert and update
 * builders store the PLN amount from Przelicz and write the VAT columns as NULL. The insert also
 * writes the settlement columns as NULL and marks the document as not settled.
 */
#include "documents/OperacjaBankowa.h"

#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/SqlKolumny.h"
#include "core/SqlLiterals.h"
#include "rates/PropozycjaKursu.h"
#include "rates/ZrodloKursow.h"

using namespace core;

namespace documents {

namespace {

QString flaga(bool nieLicz)
{
    // This is the T/N flag of NIE_LICZ_ROZN, which is set only for withdrawals excluded from
    // differences.
    return sqlBool(nieLicz ? QStringLiteral("T") : QStringLiteral("N"));
}

} // namespace

Currency OperacjaBankowa::Przelicz(Currency kwota, Currency kurs)
{
    // Both the insert and the update take NETTO_PLN from here, so it follows the stored amount and
    // rate.
    return KwotaPLN(kwota, kurs);
}

QString OperacjaBankowa::Sprawdz(const PolaDokumentu &p)
{
    // The checks run as date, sign, zero amount, rate day, rate, then texts, and only the first
    // failure is returned.
    if (p.dataDokumentu < DataTransMin())
        return rates::PropozycjaKursu::DataZaWczesna();
    if (p.netto < Currency())
        return QStringLiteral("Kwota transakcji walutowej jest ujemna.");
    if (p.netto.isZero())
        return QStringLiteral("Kwota transakcji walutowej nie podana.");
    // A missing rate day passes this check; only a rate day later than the document date is
    // refused.
    if (!p.dataKursu.isNull() && p.dataKursu > p.dataDokumentu)
        return QStringLiteral("Data kursu ") + p.kodWal + QStringLiteral(" jest późniejsza od daty transakcji.");
    // A zero or negative rate is refused, so any rate reaching Pytanie is positive.
    if (p.kurs <= Currency())
        return QStringLiteral("Kurs nie podany.");
    return p.sprawdzTeksty();
}

QString OperacjaBankowa::Pytanie(const PolaDokumentu &p, rates::ZrodloKursow &kursy)
{
    // With no rate day the table value is a zero Currency, which never equals a rate that passed
    // Sprawdz, so the question is asked.
    const Currency tabeli = p.dataKursu.isNull() ? Currency() : kursy.KursWAL(p.dataKursu, p.kodWal);
    if (tabeli == p.kurs)
        return QString();
    return rates::PropozycjaKursu::PytanieOKurs(p.kodWal, p.dataKursu);
}

QString OperacjaBankowa::sqlDopiszTrans(const PolaDokumentu &p, int newTransId)
{
    SqlKolumny l;
    l.dodaj(QStringLiteral("TRANS_ID"), QString::number(newTransId));
    l.dodaj(QStringLiteral("FIRMA_ID"), QString::number(p.firmaId));
    l.dodaj(QStringLiteral("KOD_OPER"), sqlStr(KodOper[p.operacja]));
    l.dodaj(QStringLiteral("KOD_WAL"), sqlStr(p.kodWal));
    l.dodaj(QStringLiteral("KONTRAHENT"), sqlStr(p.kontrahent));
    l.dodaj(QStringLiteral("NR_DOKUM"), sqlStr(p.nrDokum));
    l.dodaj(QStringLiteral("NETTO_WAL"), sqlCurr(p.netto));
    l.dodaj(QStringLiteral("VAT_WAL"), QStringLiteral("NULL"));
    l.dodaj(QStringLiteral("DATA_TRANS"), sqlDate(p.dataDokumentu));
    // With no rate day, DATA_KURS is left out of the insert.
    if (!p.dataKursu.isNull())
        l.dodaj(QStringLiteral("DATA_KURS"), sqlDate(p.dataKursu));
    l.dodaj(QStringLiteral("KURS"), sqlCurr(p.kurs));
    l.dodaj(QStringLiteral("PRZEL"), QStringLiteral("1"));
    l.dodaj(QStringLiteral("NETTO_PLN"), sqlCurr(Przelicz(p.netto, p.kurs)));
    l.dodaj(QStringLiteral("VAT_PLN"), QStringLiteral("NULL"));
    l.dodaj(QStringLiteral("NETTO_ROZL"), QStringLiteral("NULL"));
    l.dodaj(QStringLiteral("VAT_ROZL"), QStringLiteral("NULL"));
    l.dodaj(QStringLiteral("ROZLICZONE"), sqlBool(QStringLiteral("N")));
    l.dodaj(QStringLiteral("NIE_LICZ_ROZN"), flaga(p.nieLiczRoznic));
    return l.insert(QStringLiteral("TRANS"));
}

QString OperacjaBankowa::sqlModyfTrans(const PolaDokumentu &p)
{
    // Unlike the insert, the update leaves the currency, company, kind and settlement columns
    // untouched, and it writes DATA_KURS as NULL when there is no rate day.
    return QStringLiteral("UPDATE TRANS SET KONTRAHENT = ") + sqlStr(p.kontrahent) + QLatin1Char(',')
        + QStringLiteral("NR_DOKUM = ") + sqlStr(p.nrDokum) + QLatin1Char(',')
        + QStringLiteral("NETTO_WAL = ") + sqlCurr(p.netto) + QLatin1Char(',')
        + QStringLiteral("VAT_WAL = NULL,")
        + QStringLiteral("DATA_TRANS = ") + sqlDate(p.dataDokumentu) + QLatin1Char(',')
        + QStringLiteral("DATA_KURS = ") + sqlDateLubNull(p.dataKursu) + QLatin1Char(',')
        + QStringLiteral("KURS = ") + sqlCurr(p.kurs) + QLatin1Char(',')
        + QStringLiteral("PRZEL = 1,")
        + QStringLiteral("NIE_LICZ_ROZN = ") + flaga(p.nieLiczRoznic) + QLatin1Char(',')
        + QStringLiteral("NETTO_PLN = ") + sqlCurr(Przelicz(p.netto, p.kurs)) + QLatin1Char(',')
        + QStringLiteral("VAT_PLN = NULL ")
        + QStringLiteral("WHERE TRANS_ID = ") + QString::number(p.transId);
}

QString OperacjaBankowa::Tytul(const PolaDokumentu &p)
{
    return p.nowy ? QStringLiteral("Nowy dokument - ") + NazwaOper[p.operacja] : QStringLiteral("Poprawa");
}

} // namespace documents
