/*
 * Gathers a company's month of rows from four readers: documents, settlements, and the posted RR
 * and SP rows whose documents are gone from TRANS. It then loads the NBP tables around the month
 * and runs each row through the rate rules. The session Sprawdz reads everything inside one
 * read-only transaction and commits it before checking, so the checks work only on rows and a
 * KursyOkresu held in memory. The vector Sprawdz orders rows by date and each row's findings by
 * error number. Rodzaj, Dokument, Tytul and Linia turn a finding into text.
 */
#include "reports/KontrolaKursow.h"

#include "core/Daty.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/TransactionScope.h"
#include "rates/KalendarzNbp.h"
#include "rates/KursyOkresu.h"
#include "reports/FormatyRaportu.h"

#include <QSet>
#include <algorithm>

using namespace core;
using rates::KalendarzNbp;

namespace reports {

namespace {

using Pozycja = KontrolaKursow::Pozycja;
using Uchybienie = KontrolaKursow::Uchybienie;
using Blad = KontrolaKursow::Blad;

QString tekst(const db::Statement &s, int i)
{
    return s.value(i).asString().trimmed();
}

// The kinds whose rows carry a rate day; loans and their repayments do not.
bool zDniemKursu(const Pozycja &p)
{
    // Only toKredyt is told apart here; every other operation, settlements included, is checked
    // against its rate day.
    return p.operacja != toKredyt;
}

// "data dokumentu" or "data zapłaty", after "przed" in the instrumental.
QString dataZdarzenia(const Pozycja &p, bool poPrzed)
{
    if (p.rozliczenie)
        return poPrzed ? QStringLiteral("datą zapłaty") : QStringLiteral("data zapłaty");
    return poPrzed ? QStringLiteral("datą dokumentu") : QStringLiteral("data dokumentu");
}

// A rate more than 5 % off the table's: |kurs - nbp| > nbp / 20, exactly.
bool ponadPiecProcent(Currency kurs, Currency nbp)
{
    // Works on the raw integers, so no division rounds. With nbp raw 40000, a kurs raw 42001
    // differs by 2001, and 2001 * 20 = 40020 > 40000 is reported; 42000 gives exactly 40000 and is
    // not.
    const qint64 roznica = kurs.raw() > nbp.raw() ? kurs.raw() - nbp.raw() : nbp.raw() - kurs.raw();
    return roznica * 20 > nbp.raw();
}

// The document rows of the month: TRANS rows dated in it.
void dokumenty(db::Transaction &t, int firmaId, Date pocz, Date konc, std::vector<Pozycja> &out)
{
    // BETWEEN includes both the first and the last day of the month. Ordering by date, then id,
    // fixes the read order.
    db::Statement s(t, QStringLiteral("SELECT TRANS_ID, KOD_OPER, NR_DOKUM, KONTRAHENT, KOD_WAL, DATA_TRANS, DATA_KURS, KURS\n"
                                      "FROM TRANS\n"
                                      "WHERE FIRMA_ID = :Firma AND DATA_TRANS BETWEEN :Pocz AND :Konc\n"
                                      "ORDER BY DATA_TRANS, TRANS_ID"));
    s.setParameter(QStringLiteral("Firma"), firmaId);
    s.setParameter(QStringLiteral("Pocz"), pocz);
    s.setParameter(QStringLiteral("Konc"), konc);
    s.execute();
    while (s.fetch()) {
        Pozycja p;
        p.transId = s.value(0).asInt();
        p.operacja = KodNaOper(tekst(s, 1));
        p.nrDokum = tekst(s, 2);
        p.kontrahent = tekst(s, 3);
        p.kodWal = tekst(s, 4);
        p.data = s.value(5).asDate();
        p.dataKursu = s.value(6).asDate();
        p.kurs = s.value(7).asCurrency();
        out.push_back(p);
    }
    s.close();
}

// Settlements and loan repayments paid in the month, with their documents'
// numbers and contractors; ZAKS 'T' marks the posted ones.
void rozliczenia(db::Transaction &t, int firmaId, Date pocz, Date konc, std::vector<Pozycja> &out)
{
    // The LEFT JOIN keeps a settlement even when no TRANS row matches its TRANS_ID; the settled
    // document's number and contractor come from that join.
    db::Statement s(t, QStringLiteral("SELECT R.ROZLICZ_ID, R.TRANS_ID, R.KOD_OPER, R.NR_DOKUM, R.KOD_WAL, R.DATA_ROZL,\n"
                                      "  R.DATA_KURS, R.KURS, R.ZAKS, T.NR_DOKUM, T.KONTRAHENT\n"
                                      "FROM ROZLICZ R LEFT JOIN TRANS T ON T.TRANS_ID = R.TRANS_ID\n"
                                      "WHERE R.FIRMA_ID = :Firma AND R.DATA_ROZL BETWEEN :Pocz AND :Konc\n"
                                      "ORDER BY R.DATA_ROZL, R.ROZLICZ_ID"));
    s.setParameter(QStringLiteral("Firma"), firmaId);
    s.setParameter(QStringLiteral("Pocz"), pocz);
    s.setParameter(QStringLiteral("Konc"), konc);
    s.execute();
    while (s.fetch()) {
        Pozycja p;
        p.rozliczenie = true;
        p.rozliczId = s.value(0).asInt();
        p.transId = s.value(1).asInt();
        p.operacja = KodNaOper(tekst(s, 2));
        p.nrDokum = tekst(s, 3);
        p.kodWal = tekst(s, 4);
        p.data = s.value(5).asDate();
        p.dataKursu = s.value(6).asDate();
        p.kurs = s.value(7).asCurrency();
        p.zaksiegowana = tekst(s, 8) == QLatin1String("T");
        p.nrRozliczanego = tekst(s, 9);
        p.kontrahent = tekst(s, 10);
        out.push_back(p);
    }
    s.close();
}

// Posted settlement differences of documents the posting run removed: the
// document side (once per document) when the document is dated in the
// month, the settlement side when it was paid in it.
void zaksiegowaneRR(db::Transaction &t, int firmaId, Date pocz, Date konc, std::vector<Pozycja> &out)
{
    // NOT EXISTS keeps only documents no longer in TRANS. A row qualifies when either its A side
    // (document) or its B side (settlement) falls in the month, and each side is then tested again
    // on its own.
    db::Statement s(t, QStringLiteral("SELECT RR.ORG_DOC_ID, RR.KOD_OPER, RR.NR_DOKUM, RR.KONTRAHENT, RR.KOD_WAL,\n"
                                      "  RR.DATA_TRANS_A, RR.DATA_KURS_A, RR.KURS_A, RR.DATA_TRANS_B, RR.DATA_KURS_B, RR.KURS_B\n"
                                      "FROM RR\n"
                                      "WHERE RR.FIRMA_ID = :Firma\n"
                                      "  AND (RR.DATA_TRANS_A BETWEEN :Pocz AND :Konc OR RR.DATA_TRANS_B BETWEEN :Pocz AND :Konc)\n"
                                      "  AND NOT EXISTS (SELECT 1 FROM TRANS T WHERE T.TRANS_ID = RR.ORG_DOC_ID)\n"
                                      "ORDER BY RR.WPIS_ID"));
    s.setParameter(QStringLiteral("Firma"), firmaId);
    s.setParameter(QStringLiteral("Pocz"), pocz);
    s.setParameter(QStringLiteral("Konc"), konc);
    s.execute();
    // A document with several RR rows yields its document side once, from the first row in WPIS_ID
    // order, while every settlement side in the month yields a row.
    QSet<int> dokumentyA;
    while (s.fetch()) {
        Pozycja p;
        p.zaksiegowana = true;
        p.transId = s.value(0).asInt();
        p.operacja = KodNaOper(tekst(s, 1));
        p.kontrahent = tekst(s, 3);
        p.kodWal = tekst(s, 4);
        const Date dataA = s.value(5).asDate();
        if (dataA >= pocz && dataA <= konc && !dokumentyA.contains(p.transId)) {
            dokumentyA.insert(p.transId);
            Pozycja a = p;
            a.nrDokum = tekst(s, 2);
            a.data = dataA;
            a.dataKursu = s.value(6).asDate();
            a.kurs = s.value(7).asCurrency();
            out.push_back(a);
        }
        const Date dataB = s.value(8).asDate();
        if (dataB >= pocz && dataB <= konc) {
            // The run keeps the document's number only.
            Pozycja b = p;
            // Its own number stays empty, so Dokument shows only the settled document's number, in
            // brackets.
            b.rozliczenie = true;
            b.nrRozliczanego = tekst(s, 2);
            b.data = dataB;
            b.dataKursu = s.value(9).asDate();
            b.kurs = s.value(10).asCurrency();
            out.push_back(b);
        }
    }
    s.close();
}

// Posted outflows (commissions, withdrawals, loan interest) the run removed,
// once each: every lot they consumed has a cash difference of its own.
void zaksiegowaneSP(db::Transaction &t, int firmaId, Date pocz, Date konc, std::vector<Pozycja> &out)
{
    // Only the operation codes P, - and % are read, dated by the outflow. A document appears once,
    // from its first row in WPIS_ID order, because the widziane set skips the rest.
    db::Statement s(t, QStringLiteral("SELECT SP.ORG_DOC_ID, SP.KOD_OPER, SP.NR_DOKUM_WPL, SP.KONTRAHENT, SP.KOD_WAL,\n"
                                      "  SP.DATA_WYP, SP.DATA_KURS_WYP, SP.KURS_WYP\n"
                                      "FROM SP\n"
                                      "WHERE SP.FIRMA_ID = :Firma AND SP.DATA_WYP BETWEEN :Pocz AND :Konc\n"
                                      "  AND SP.KOD_OPER IN ('P', '-', '%')\n"
                                      "  AND NOT EXISTS (SELECT 1 FROM TRANS T WHERE T.TRANS_ID = SP.ORG_DOC_ID)\n"
                                      "ORDER BY SP.WPIS_ID"));
    s.setParameter(QStringLiteral("Firma"), firmaId);
    s.setParameter(QStringLiteral("Pocz"), pocz);
    s.setParameter(QStringLiteral("Konc"), konc);
    s.execute();
    QSet<int> widziane;
    while (s.fetch()) {
        const int id = s.value(0).asInt();
        if (widziane.contains(id))
            continue;
        widziane.insert(id);
        Pozycja p;
        p.zaksiegowana = true;
        p.transId = id;
        p.operacja = KodNaOper(tekst(s, 1));
        p.nrDokum = tekst(s, 2);
        p.kontrahent = tekst(s, 3);
        p.kodWal = tekst(s, 4);
        p.data = s.value(5).asDate();
        p.dataKursu = s.value(6).asDate();
        p.kurs = s.value(7).asCurrency();
        out.push_back(p);
    }
    s.close();
}

Uchybienie uchybienie(const Pozycja &p, Blad b, Date dzien, Currency kurs, const QString &opis)
{
    Uchybienie u;
    u.pozycja = p;
    u.blad = b;
    u.dzienNbp = dzien;
    u.kursNbp = kurs;
    u.opis = opis;
    return u;
}

// The findings of one row, by number.
void sprawdzPozycje(const Pozycja &p, rates::KursyOkresu &kursy, std::vector<Uchybienie> &out)
{
    // The day whose table the date needs, and the table the database offers.
    const Date potrzebny = KalendarzNbp::OstatniRoboczyPrzed(p.data);
    // dzien is the date of the table the loaded rates offer for the row's date. It counts as
    // missing when null or earlier than potrzebny, and then kursNbp is zero.
    const Date dzien = kursy.DataPop(p.data);
    const bool brakTabeli = dzien.isNull() || dzien < potrzebny;
    const Currency kursNbp = dzien.isNull() ? Currency() : kursy.KursWAL(dzien, p.kodWal);

    if (!zDniemKursu(p)) {
        // Loan rows get only the 5 % test, and only when the table holds the currency; a missing
        // table is never reported for them.
        if (!kursNbp.isZero() && ponadPiecProcent(p.kurs, kursNbp))
            out.push_back(uchybienie(p, Blad::KursWpisany, dzien, kursNbp,
                                     QStringLiteral("Kurs różni się o ponad 5% od kursu NBP z dnia poprzedniego (pomyłka?)")));
        return;
    }
    // The table the rate should come from, when the database holds it.
    const bool znany = !brakTabeli && !kursNbp.isZero();
    // Without a held table and rate, the findings below carry a null day and a zero rate, which
    // Linia prints as "NBP -".
    const Date oczekiwany = znany ? dzien : Date();
    const Currency oczekiwanyKurs = znany ? kursNbp : Currency();
    // The three rate-day findings exclude each other in this order: a missing day hides the
    // others, and a day after the date hides the wrong-day finding. For example, a row dated on a
    // Wednesday whose held table is Tuesday's but whose rate day is Monday gets InnyDzienKursu
    // with Tuesday's rate.
    if (p.dataKursu.isNull())
        out.push_back(uchybienie(p, Blad::BrakDniaKursu, oczekiwany, oczekiwanyKurs, QStringLiteral("Brak daty kursu")));
    else if (p.dataKursu > p.data)
        out.push_back(uchybienie(p, Blad::DzienPoDacie, oczekiwany, oczekiwanyKurs,
                                 QStringLiteral("Data kursu późniejsza niż ") + dataZdarzenia(p, false)));
    else if (znany && p.dataKursu != dzien)
        out.push_back(uchybienie(p, Blad::InnyDzienKursu, dzien, kursNbp,
                                 QStringLiteral("Kurs nie z ostatniej tabeli NBP przed ") + dataZdarzenia(p, true)));
    // Independent of the day tests, this compares the stored rate with the table of the stored
    // rate day itself, even a far day read by WczytajDni. It stays silent when that lookup gives
    // zero.
    if (!p.dataKursu.isNull()) {
        const Currency kursDnia = kursy.KursWAL(p.dataKursu, p.kodWal);
        if (!kursDnia.isZero() && kursDnia != p.kurs)
            out.push_back(uchybienie(p, Blad::InnyKurs, p.dataKursu, kursDnia,
                                     QStringLiteral("Kurs inny niż w tabeli NBP z dnia kursu")));
    }
    // A missing table names the needed day; a held table lacking the currency names the held day.
    if (brakTabeli)
        out.push_back(uchybienie(p, Blad::BrakTabeli, potrzebny, Currency(),
                                 QStringLiteral("Brak tabeli NBP z dnia ") + DataNaStr(potrzebny) +
                                     QStringLiteral(" (kursy nie zostały pobrane)")));
    else if (kursNbp.isZero())
        out.push_back(uchybienie(p, Blad::BrakTabeli, dzien, Currency(),
                                 QStringLiteral("Brak kursu ") + p.kodWal + QStringLiteral(" w tabeli NBP z dnia ") +
                                     DataNaStr(dzien)));
}

} // namespace

std::vector<Uchybienie> KontrolaKursow::Sprawdz(const std::vector<Pozycja> &pozycje, rates::KursyOkresu &kursy)
{
    // Sorting indexes rather than copies leaves pozycje untouched. The stable sort keeps rows of
    // one date in the order given, which for the session Sprawdz is documents, settlements, then
    // RR and SP rows.
    std::vector<size_t> kolejnosc(pozycje.size());
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        kolejnosc[i] = i;
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&pozycje](size_t a, size_t b) { return pozycje[a].data < pozycje[b].data; });
    std::vector<Uchybienie> wynik;
    for (size_t i : kolejnosc) {
        // Only the findings just appended for this row are sorted by error number, so earlier
        // rows' findings keep their place.
        const size_t od = wynik.size();
        sprawdzPozycje(pozycje[i], kursy, wynik);
        std::stable_sort(wynik.begin() + static_cast<std::ptrdiff_t>(od), wynik.end(),
                         [](const Uchybienie &a, const Uchybienie &b) { return a.blad < b.blad; });
    }
    return wynik;
}

KontrolaKursow::Wynik KontrolaKursow::Sprawdz(db::DbSession &sesja, int firmaId, int rok, int mies)
{
    Wynik w;
    w.firmaId = firmaId;
    w.rok = rok;
    w.mies = mies;
    const Date pocz = Date::fromYmd(rok, mies, 1);
    // daysInMonth gives the last day, e.g. 29 for February of a leap year.
    const Date konc = Date::fromYmd(rok, mies, QDate(rok, mies, 1).daysInMonth());

    // All four readers and both rate loads share one read-only transaction, so they see one
    // snapshot. It is committed before checking, which needs no database.
    db::Transaction t(sesja.Database(), db::TransactionOptions::reader());
    db::TransactionScope scope(t);
    std::vector<Pozycja> pozycje;
    dokumenty(t, firmaId, pocz, konc, pozycje);
    rozliczenia(t, firmaId, pocz, konc, pozycje);
    zaksiegowaneRR(t, firmaId, pocz, konc, pozycje);
    zaksiegowaneSP(t, firmaId, pocz, konc, pozycje);

    rates::KursyOkresu kursy;
    // Reading DniPrzed days before the month lets an early date find the last table before it
    // across a run of free days.
    kursy.Wczytaj(t, pocz - DniPrzed, konc);
    // Rate days far from the month (a slip of the year, a day after the
    // month's end) are read in one more pass.
    QSet<qint32> daleko;
    // The set of day numbers loads each far rate day once, however many rows use it.
    for (const Pozycja &p : pozycje)
        if (!p.dataKursu.isNull() && !kursy.WOkresie(p.dataKursu))
            daleko.insert(p.dataKursu.days());
    QList<Date> dni;
    for (qint32 d : daleko)
        dni.append(Date(d));
    kursy.WczytajDni(t, dni);
    scope.commit();

    w.sprawdzone = static_cast<int>(pozycje.size());
    w.uchybienia = Sprawdz(pozycje, kursy);
    return w;
}

QString KontrolaKursow::Rodzaj(const Pozycja &p, bool zZaksiegowaniem)
{
    // A document is named by NazwaOper. A settlement is named by its settled document's operation:
    // loans, purchases, and sales for any other operation.
    QString r;
    if (!p.rozliczenie)
        r = NazwaOper[p.operacja];
    else if (p.operacja == toKredyt)
        r = QStringLiteral("Spłata kredytu");
    else if (p.operacja == toZakupy)
        r = QStringLiteral("Rozliczenie zakupu");
    else
        r = QStringLiteral("Rozliczenie sprzedaży");
    if (zZaksiegowaniem && p.zaksiegowana)
        r += QStringLiteral(" (zaksięgowane)");
    return r;
}

QString KontrolaKursow::Dokument(const Pozycja &p)
{
    // A row with no settled number gives its own number. An empty own number, as in posted RR
    // settlements, gives the bracketed settled number alone. When both are present, they are
    // joined by a blank.
    if (!p.rozliczenie || p.nrRozliczanego.isEmpty())
        return p.nrDokum;
    const QString nawias = QLatin1Char('(') + p.nrRozliczanego + QLatin1Char(')');
    return p.nrDokum.isEmpty() ? nawias : p.nrDokum + QLatin1Char(' ') + nawias;
}

QString KontrolaKursow::Tytul(int rok, int mies)
{
    return QStringLiteral("Kontrola kursów NBP w m-cu: ") + FormatyRaportu::miesiac(Date::fromYmd(rok, mies, 1));
}

QString KontrolaKursow::Linia(const QString &firma, const Uchybienie &u)
{
    const Pozycja &p = u.pozycja;
    // A zero rate prints as "-" and a null day as "bez daty", so a missing value never shows as a
    // number.
    auto kurs = [](Currency k, Date d) {
        const QString z = d.isNull() ? QStringLiteral("bez daty") : QStringLiteral("z ") + DataNaStr(d);
        return (k.isZero() ? QStringLiteral("-") : FormatyRaportu::kurs(k)) + QLatin1Char(' ') + z;
    };
    // The NBP field is "-" alone when the finding has no day; the error is printed as its number,
    // then its text.
    const QStringList pola{firma,
                           Rodzaj(p, true),
                           Dokument(p),
                           p.kontrahent,
                           DataNaStr(p.data),
                           p.kodWal + QLatin1Char(' ') + kurs(p.kurs, p.dataKursu),
                           QStringLiteral("NBP ") + (u.dzienNbp.isNull() ? QStringLiteral("-") : kurs(u.kursNbp, u.dzienNbp)),
                           QString::number(static_cast<int>(u.blad)) + QStringLiteral(": ") + u.opis};
    return pola.join(QStringLiteral(" | "));
}

} // namespace reports
