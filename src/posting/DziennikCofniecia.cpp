#include "posting/DziennikCofniecia.h"

#include "core/SqlKolumny.h"
#include "core/SqlLiterals.h"

#include <QRegularExpression>

using namespace core;

namespace posting {

namespace {

using Rekord = db::Dataset::Record;

db::Value pole(const Rekord &r, const char *nazwa)
{
    return r.value(QLatin1String(nazwa));
}

// A column that is always there: its literal, NULL for an empty value so that
// the statement stays one that can run.
QString data(const Rekord &r, const char *nazwa)
{
    return sqlDateLubNull(pole(r, nazwa).asDate());
}

QString kwota(const Rekord &r, const char *nazwa)
{
    const db::Value v = pole(r, nazwa);
    return v.isNull() ? QStringLiteral("NULL") : sqlCurr(v.asCurrency());
}

QString tekst(const Rekord &r, const char *nazwa)
{
    return sqlStr(pole(r, nazwa).asString().trimmed());
}

QString liczba(const Rekord &r, const char *nazwa)
{
    return QString::number(pole(r, nazwa).asInt());
}

// Columns marked "if set": left out when empty (a date also when it is the
// zero date, which is no date here).
void kwotaJesliJest(SqlKolumny &l, const Rekord &r, const char *kolumna, const char *nazwa)
{
    const db::Value v = pole(r, nazwa);
    if (!v.isNull())
        l.dodaj(QLatin1String(kolumna), sqlCurr(v.asCurrency()));
}

void dataJesliJest(SqlKolumny &l, const Rekord &r, const char *kolumna, const char *nazwa)
{
    const Date d = pole(r, nazwa).asDate();
    if (!d.isNull())
        l.dodaj(QLatin1String(kolumna), sqlDate(d));
}

} // namespace

void DziennikCofniecia::DopiszSQL(const QString &sql)
{
    if (!sql.isEmpty())
        m_instrukcje.push_back(sql);
}

QString DziennikCofniecia::Tekst() const
{
    QStringList linie;
    linie.reserve(static_cast<qsizetype>(m_instrukcje.size() * 2));
    for (auto it = m_instrukcje.rbegin(); it != m_instrukcje.rend(); ++it) {
        linie.append(*it);
        linie.append(QString());
    }
    return linie.join(QStringLiteral("\r\n"));
}

QString DziennikCofniecia::rev_DopiszRR(int wpisId)
{
    return QStringLiteral("DELETE FROM RR WHERE Wpis_Id=") + QString::number(wpisId) + QLatin1Char(';');
}

QString DziennikCofniecia::rev_DopiszSP(int wpisId)
{
    return QStringLiteral("DELETE FROM SP WHERE Wpis_Id=") + QString::number(wpisId) + QLatin1Char(';');
}

QString DziennikCofniecia::rev_DopiszWplate(int wpisId)
{
    return QStringLiteral("DELETE FROM Konto WHERE Wpis_Id=") + QString::number(wpisId) + QLatin1Char(';');
}

QString DziennikCofniecia::rev_AktWplate(Currency staraDostWal, int wpisId)
{
    return QStringLiteral("UPDATE Konto SET DOST_WAL = ") + sqlCurr(staraDostWal) + QStringLiteral(" WHERE Wpis_Id = ")
        + QString::number(wpisId);
}

QString DziennikCofniecia::rev_UsunWplate(const Rekord &k)
{
    if (k.isEmpty())
        return QString();
    SqlKolumny l;
    l.dodaj(QStringLiteral("Wpis_Id"), liczba(k, "WPIS_ID"));
    l.dodaj(QStringLiteral("Firma_Id"), liczba(k, "FIRMA_ID"));
    l.dodaj(QStringLiteral("Data_Trans"), data(k, "DATA_TRANS"));
    l.dodaj(QStringLiteral("Kod_WAL"), tekst(k, "KOD_WAL"));
    dataJesliJest(l, k, "Data_Kurs", "DATA_KURS");
    l.dodaj(QStringLiteral("Kwota_WAL"), sqlCurr(pole(k, "KWOTA_WAL").asCurrency()));
    l.dodaj(QStringLiteral("Przel"), QStringLiteral("1"));
    l.dodaj(QStringLiteral("Kurs"), kwota(k, "KURS"));
    l.dodaj(QStringLiteral("Dost_WAL"), kwota(k, "DOST_WAL"));
    return l.insert(QStringLiteral("Konto"));
}

QString DziennikCofniecia::rev_OznaczJakoZAKS(const QString &staryZaks, int rozliczId)
{
    return QStringLiteral("UPDATE Rozlicz SET ZAKS = ") + sqlStr(staryZaks) + QStringLiteral(" WHERE Rozlicz_Id = ")
        + QString::number(rozliczId);
}

QString DziennikCofniecia::rev_UsunTrans(const Rekord &t)
{
    if (t.isEmpty())
        return QString();
    SqlKolumny l;
    l.dodaj(QStringLiteral("Trans_Id"), liczba(t, "TRANS_ID"));
    l.dodaj(QStringLiteral("Firma_Id"), liczba(t, "FIRMA_ID"));
    l.dodaj(QStringLiteral("Kod_Oper"), sqlStr(pole(t, "KOD_OPER").asString()));
    l.dodaj(QStringLiteral("Kod_WAL"), sqlStr(pole(t, "KOD_WAL").asString()));
    l.dodaj(QStringLiteral("Kontrahent"), tekst(t, "KONTRAHENT"));
    l.dodaj(QStringLiteral("Nr_Dokum"), tekst(t, "NR_DOKUM"));
    kwotaJesliJest(l, t, "Netto_WAL", "NETTO_WAL");
    kwotaJesliJest(l, t, "Vat_WAL", "VAT_WAL");
    l.dodaj(QStringLiteral("Data_Trans"), data(t, "DATA_TRANS"));
    dataJesliJest(l, t, "Data_Kurs", "DATA_KURS");
    l.dodaj(QStringLiteral("Kurs"), kwota(t, "KURS"));
    l.dodaj(QStringLiteral("Przel"), QStringLiteral("1"));
    l.dodaj(QStringLiteral("Data_Wpr"), data(t, "DATA_WPR"));
    kwotaJesliJest(l, t, "Netto_PLN", "NETTO_PLN");
    kwotaJesliJest(l, t, "Vat_PLN", "VAT_PLN");
    kwotaJesliJest(l, t, "Netto_ROZL", "NETTO_ROZL");
    kwotaJesliJest(l, t, "Vat_ROZL", "VAT_ROZL");
    l.dodaj(QStringLiteral("Rozliczone"), sqlBool(pole(t, "ROZLICZONE").asString()));
    l.dodaj(QStringLiteral("Nie_Licz_Rozn"), sqlBool(pole(t, "NIE_LICZ_ROZN").asString()));
    return l.insert(QStringLiteral("Trans"));
}

QString DziennikCofniecia::rev_UsunRozlicz(const Rekord &r)
{
    if (r.isEmpty())
        return QString();
    SqlKolumny l;
    l.dodaj(QStringLiteral("Rozlicz_Id"), liczba(r, "ROZLICZ_ID"));
    l.dodaj(QStringLiteral("Firma_Id"), liczba(r, "FIRMA_ID"));
    l.dodaj(QStringLiteral("Trans_Id"), liczba(r, "TRANS_ID"));
    if (!pole(r, "NR_DOKUM").asString().trimmed().isEmpty())
        l.dodaj(QStringLiteral("Nr_Dokum"), tekst(r, "NR_DOKUM"));
    l.dodaj(QStringLiteral("Data_Rozl"), data(r, "DATA_ROZL"));
    l.dodaj(QStringLiteral("Kod_Oper"), sqlStr(pole(r, "KOD_OPER").asString()));
    l.dodaj(QStringLiteral("Kod_WAL"), sqlStr(pole(r, "KOD_WAL").asString()));
    for (const auto &[kolumna, nazwa] : {std::pair{"Netto_WAL", "NETTO_WAL"}, {"Vat_WAL", "VAT_WAL"}, {"Netto_PLN", "NETTO_PLN"},
                                         {"Vat_PLN", "VAT_PLN"}, {"Netto_PLUS", "NETTO_PLUS"}, {"Netto_MINUS", "NETTO_MINUS"},
                                         {"Vat_PLUS", "VAT_PLUS"}, {"Vat_MINUS", "VAT_MINUS"}})
        kwotaJesliJest(l, r, kolumna, nazwa);
    dataJesliJest(l, r, "Data_Kurs", "DATA_KURS");
    l.dodaj(QStringLiteral("Kurs"), kwota(r, "KURS"));
    l.dodaj(QStringLiteral("Przel"), QStringLiteral("1"));
    l.dodaj(QStringLiteral("Data_Wpr"), data(r, "DATA_WPR"));
    if (!pole(r, "WPLATA_TRANS_ID").isNull())
        l.dodaj(QStringLiteral("Wplata_Trans_Id"), liczba(r, "WPLATA_TRANS_ID"));
    l.dodaj(QStringLiteral("ZAKS"), sqlBool(pole(r, "ZAKS").asString()));
    return l.insert(QStringLiteral("Rozlicz"));
}

QString DziennikCofniecia::LiniaRap(const QString &sql)
{
    static const std::pair<const char *, const char *> Linie[] = {
        {"INSERT INTO Trans", "Transakcje - dopisanie pozycji"},
        {"INSERT INTO Rozlicz", "Rozliczenia - dopisanie pozycji"},
        {"DELETE FROM SP", "Środki pieniężne - usunięcie pozycji"},
        {"DELETE FROM RR", "Rozrachunki - usunięcie pozycji"},
        {"UPDATE Rozlicz SET", "Rozliczenia - aktualizacja pozycji"},
        {"UPDATE Konto SET", "Konto - aktualizacja pozycji"},
        {"DELETE FROM Konto", "Konto - usunięcie pozycji"},
    };
    for (const auto &[poczatek, linia] : Linie)
        if (sql.startsWith(QLatin1String(poczatek)))
            return QString::fromUtf8(linia);
    return QString();
}

QStringList DziennikCofniecia::Instrukcje(const QString &tekst)
{
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    QStringList instrukcje;
    for (const QString &linia : tekst.split(koniecLinii))
        if (!linia.trimmed().isEmpty())
            instrukcje.append(linia);
    return instrukcje;
}

} // namespace posting
