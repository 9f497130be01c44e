/*
 * Holds the pure rules of the invoice dialog, which read a PolaDokumentu and never touch the
 * database. Sprawdz and Pytanie decide whether saving goes ahead. sqlDopiszTrans and sqlModyfTrans
 * build the INSERT and UPDATE texts for TRANS. Both take the PLN amounts from Przelicz of the
 * typed net, VAT and rate, so the stored PLN columns always follow those three values.
 */
#include "documents/Faktura.h"

#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/SqlKolumny.h"
#include "core/SqlLiterals.h"
#include "rates/PropozycjaKursu.h"
#include "rates/ZrodloKursow.h"

using namespace core;

namespace documents {

QString Faktura::Sprawdz(const PolaDokumentu &p)
{
    // The checks run in a fixed order and the first failure is returned, so the user sees one
    // warning at a time.
    if (p.nrDokum.trimmed().isEmpty())
        return QStringLiteral("Numer dokumentu nie podany.");
    if (p.dataDokumentu.isNull())
        return QStringLiteral("Data dokumentu nie podana.");
    // Compared only after the null check, so a missing date gets its own message.
    if (p.dataDokumentu < DataTransMin())
        return rates::PropozycjaKursu::DataZaWczesna();
    if (p.netto.isZero())
        return QStringLiteral("Kwota netto transakcji walutowej nie podana.");
    // A missing rate date passes; one later than the document date fails.
    if (!p.dataKursu.isNull() && p.dataKursu > p.dataDokumentu)
        return QStringLiteral("Data kursu ") + p.kodWal + QStringLiteral(" jest późniejsza od daty transakcji.");
    // Zero or a negative rate both count as not given.
    if (p.kurs <= Currency())
        return QStringLiteral("Kurs nie podany.");
    // The text checks come last, after all numeric and date checks have passed.
    return p.sprawdzTeksty();
}

QString Faktura::Pytanie(const PolaDokumentu &p, rates::ZrodloKursow &kursy)
{
    // With no rate date nothing is compared. Otherwise any difference from the source's rate for
    // that day asks the question.
    if (p.dataKursu.isNull() || kursy.KursWAL(p.dataKursu, p.kodWal) == p.kurs)
        return QString();
    return rates::PropozycjaKursu::PytanieOKurs(p.kodWal, p.dataKursu);
}

QString Faktura::sqlDopiszTrans(const PolaDokumentu &p, int newTransId)
{
    // The PLN amounts are recomputed here rather than taken from the dialog, so the stored values
    // match netto, vat and kurs.
    const Kwoty k = Przelicz(p.netto, p.vat, p.kurs);
    SqlKolumny l;
    l.dodaj(QStringLiteral("TRANS_ID"), QString::number(newTransId));
    l.dodaj(QStringLiteral("FIRMA_ID"), QString::number(p.firmaId));
    l.dodaj(QStringLiteral("KOD_OPER"), sqlStr(KodOper[p.operacja]));
    l.dodaj(QStringLiteral("KOD_WAL"), sqlStr(p.kodWal));
    l.dodaj(QStringLiteral("KONTRAHENT"), sqlStr(p.kontrahent));
    l.dodaj(QStringLiteral("NR_DOKUM"), sqlStr(p.nrDokum));
    // Zero amounts are left out of the column list entirely, unlike the UPDATE, which writes them
    // as NULL.
    if (!p.netto.isZero())
        l.dodaj(QStringLiteral("NETTO_WAL"), sqlCurr(p.netto));
    if (!p.vat.isZero())
        l.dodaj(QStringLiteral("VAT_WAL"), sqlCurr(p.vat));
    l.dodaj(QStringLiteral("DATA_TRANS"), sqlDate(p.dataDokumentu));
    if (!p.dataKursu.isNull())
        l.dodaj(QStringLiteral("DATA_KURS"), sqlDate(p.dataKursu));
    l.dodaj(QStringLiteral("KURS"), sqlCurr(p.kurs));
    l.dodaj(QStringLiteral("PRZEL"), QStringLiteral("1"));
    if (!k.nettoPln.isZero())
        l.dodaj(QStringLiteral("NETTO_PLN"), sqlCurr(k.nettoPln));
    if (!k.vatPln.isZero())
        l.dodaj(QStringLiteral("VAT_PLN"), sqlCurr(k.vatPln));
    // A new document starts with 0 in both ROZL columns and "N" in ROZLICZONE and NIE_LICZ_ROZN.
    l.dodaj(QStringLiteral("NETTO_ROZL"), QStringLiteral("0"));
    l.dodaj(QStringLiteral("VAT_ROZL"), QStringLiteral("0"));
    l.dodaj(QStringLiteral("ROZLICZONE"), sqlBool(QStringLiteral("N")));
    l.dodaj(QStringLiteral("NIE_LICZ_ROZN"), sqlBool(QStringLiteral("N")));
    return l.insert(QStringLiteral("TRANS"));
}

QString Faktura::sqlModyfTrans(const PolaDokumentu &p)
{
    const Kwoty k = Przelicz(p.netto, p.vat, p.kurs);
    // The UPDATE leaves FIRMA_ID, KOD_OPER, KOD_WAL and the ROZL columns untouched. Zero amounts
    // and a missing rate date become NULL through the LubNull helpers.
    return QStringLiteral("UPDATE TRANS SET KONTRAHENT = ") + sqlStr(p.kontrahent) + QLatin1Char(',')
        + QStringLiteral("NR_DOKUM = ") + sqlStr(p.nrDokum) + QLatin1Char(',')
        + QStringLiteral("NETTO_WAL = ") + sqlCurrLubNull(p.netto) + QLatin1Char(',')
        + QStringLiteral("VAT_WAL = ") + sqlCurrLubNull(p.vat) + QLatin1Char(',')
        + QStringLiteral("DATA_TRANS = ") + sqlDate(p.dataDokumentu) + QLatin1Char(',')
        + QStringLiteral("DATA_KURS = ") + sqlDateLubNull(p.dataKursu) + QLatin1Char(',')
        + QStringLiteral("KURS = ") + sqlCurr(p.kurs) + QLatin1Char(',')
        + QStringLiteral("PRZEL = 1,")
        + QStringLiteral("NETTO_PLN = ") + sqlCurrLubNull(k.nettoPln) + QLatin1Char(',')
        + QStringLiteral("VAT_PLN = ") + sqlCurrLubNull(k.vatPln) + QLatin1Char(' ')
        + QStringLiteral("WHERE TRANS_ID = ") + QString::number(p.transId);
}

QString Faktura::Tytul(const PolaDokumentu &p)
{
    // The operation code "S" gives the sale caption; any other code gives the purchase caption.
    if (!p.nowy)
        return QStringLiteral("Poprawa");
    return QStringLiteral("Nowy dokument ")
        + (KodOper[p.operacja] == QLatin1String("S") ? QStringLiteral("- sprzedaż") : QStringLiteral("- zakup"));
}

} // namespace documents
