/*
 * Static helpers turn plain inputs into the documents workspace's view state: button and printout
 * flags, the grid layout for a kind, the settlement month and its date range, and the detail-panel
 * texts read from the current row of the RR or SP list. Deleting takes two steps. Usun checks the
 * document's settlements and asks the user, then UsunDokument checks again inside the write
 * transaction and removes the settlements and the document together. IdPoUsunieciu then chooses
 * the row the list moves to.
 */
#include "documents/ObszarRoboczy.h"

#include "core/AppError.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/MessageSink.h"
#include "db/Dataset.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/TransactionScope.h"
#include "settlements/RozliczeniaDokumentu.h"
#include "settlements/SumyRozliczen.h"

using namespace core;

namespace documents {

namespace {

// These are the five bank-operation kinds: they share one grid layout without the unsettled column
// and get no settlement button.
bool bankowa(TOperacja o)
{
    return o == toProwizja || o == toOdsetki || o == toWplata || o == toWyplata || o == toOdsetkiKR;
}

// The signed difference: the unfavourable one with a minus.
QString roznica(const db::Dataset &q, const char *plus, const char *minus)
{
    // A non-zero minus column wins and is shown negated: minus 12.50 with plus 0 shows -12.50, and
    // minus 0 with plus 3 shows 3.
    const Currency m = q.field(QLatin1String(minus)).asCurrency();
    return FormatWAL(m.isZero() ? q.field(QLatin1String(plus)).asCurrency() : -m);
}

QString data(const db::Dataset &q, const char *pole)
{
    return DataNaStr(q.field(QLatin1String(pole)).asDate());
}

QString kwota(const db::Dataset &q, const char *pole)
{
    return FormatWAL(q.field(QLatin1String(pole)).asCurrency());
}

QString kurs(const db::Dataset &q, const char *pole)
{
    return FormatKurs(q.field(QLatin1String(pole)).asCurrency());
}

bool maWiersz(const db::Dataset &q)
{
    // A row counts only when the dataset is open, not empty and positioned; otherwise the panels
    // keep their defaults.
    return q.isActive() && !q.isEmpty() && q.currentRow() >= 0;
}

} // namespace

ObszarRoboczy::Przyciski ObszarRoboczy::UstawPrzyciski(bool jestFirma, bool listaMaWiersz, TOperacja operacja)
{
    Przyciski p;
    p.dopisz = jestFirma;
    // Correcting, deleting, settling and the summaries need a current row, while adding needs only
    // a chosen company.
    p.popraw = p.usun = p.rozlicz = p.podsumowanie = p.wylicz = listaMaWiersz;
    if (bankowa(operacja))
        p.rozlicz = false;
    return p;
}

ObszarRoboczy::UkladTrans ObszarRoboczy::UstawTransGrid(TOperacja operacja, const UkladTrans &poprzedni)
{
    // The layout starts from the previous one, so a kind matched by neither branch (a loan) keeps
    // columns 0, 4 and 7 as they were.
    UkladTrans u = poprzedni;
    if (bankowa(operacja)) {
        u.kolNierozl = false;
        u.tytulKwoty = QStringLiteral("Kwota");
        u.tytulPLN = QStringLiteral("Kwota PLN");
    } else if (operacja == toSprzedaz || operacja == toZakupy) {
        u.kolNierozl = true;
        u.tytulKwoty = QStringLiteral("Kwota netto");
        u.tytulPLN = QStringLiteral("Netto PLN");
    }
    u.tytulKontrahenta = operacja == toKredyt ? QStringLiteral("Pożyczkodawca") : QStringLiteral("Kontrahent");
    u.kolDataKursu = operacja != toKredyt;
    return u;
}

int ObszarRoboczy::WyznMiesRozlicz(const QList<bool> &wcisniete)
{
    // Only the first twelve flags count: {false, false, true} gives month 3.
    for (int i = 0; i < wcisniete.size() && i < 12; ++i)
        if (wcisniete[i])
            return i + 1;
    return 1;
}

ObszarRoboczy::Okres ObszarRoboczy::Zakres(int rok, int mies)
{
    Okres o;
    o.pierwszy = Date::fromYmd(rok, mies, 1);
    // The last day comes from QDate::daysInMonth, so February 2024 ends on the 29th; mies must be
    // 1 to 12 because it also indexes Miesiac.
    o.ostatni = Date::fromYmd(rok, mies, QDate(rok, mies, 1).daysInMonth());
    o.tytul = QStringLiteral("Miesiąc rozliczeniowy: ") + Miesiac[mies - 1] + QLatin1Char(' ') + QString::number(rok);
    return o;
}

ObszarRoboczy::Szczegoly ObszarRoboczy::OpiszTabeleRR(const db::Dataset &q)
{
    Szczegoly s;
    // With no row the panel keeps its defaults: the heading "Kwota" and empty cells.
    if (!maWiersz(q))
        return s;
    s.naglowek = QStringLiteral("Kwota ") + q.field(QStringLiteral("KOD_WAL")).asString().trimmed();
    s.kwota = kwota(q, "NETTO_WAL");
    // Row A of the panel comes from the *_A columns and row B from the *_B columns.
    s.dataA = data(q, "DATA_TRANS_A");
    s.dataKursuA = data(q, "DATA_KURS_A");
    s.kursA = kurs(q, "KURS_A");
    s.plnA = kwota(q, "NETTO_PLN_A");
    s.dataB = data(q, "DATA_TRANS_B");
    s.dataKursuB = data(q, "DATA_KURS_B");
    s.kursB = kurs(q, "KURS_B");
    s.plnB = kwota(q, "NETTO_PLN_B");
    s.roznica = roznica(q, "NETTO_PLUS", "NETTO_MINUS");
    return s;
}

ObszarRoboczy::Szczegoly ObszarRoboczy::OpiszTabeleSP(const db::Dataset &q)
{
    Szczegoly s;
    if (!maWiersz(q))
        return s;
    s.naglowek = QStringLiteral("Kwota ") + q.field(QStringLiteral("KOD_WAL")).asString().trimmed();
    s.kwota = kwota(q, "KWOTA_WAL");
    // In SP, the *_WPL columns fill row A and the *_WYP columns fill row B.
    s.dataA = data(q, "DATA_WPL");
    s.dataKursuA = data(q, "DATA_KURS_WPL");
    s.kursA = kurs(q, "KURS_WPL");
    s.plnA = kwota(q, "KWOTA_PLN_WPL");
    s.dataB = data(q, "DATA_WYP");
    s.dataKursuB = data(q, "DATA_KURS_WYP");
    s.kursB = kurs(q, "KURS_WYP");
    s.plnB = kwota(q, "KWOTA_PLN_WYP");
    s.roznica = roznica(q, "ROZN_PLUS", "ROZN_MINUS");
    return s;
}

ObszarRoboczy::Wydruki ObszarRoboczy::StanWydrukow(bool dokumenty, bool rr, bool sp, bool konto)
{
    Wydruki w;
    w.wylicz = dokumenty;
    // Both RR printouts share one flag, and so do both SP printouts.
    w.rrOgolny = w.rrSzczegolowy = rr;
    w.spOgolny = w.spSzczegolowy = sp;
    w.kontoRap = konto;
    return w;
}

bool ObszarRoboczy::Usun(db::DbSession &sesja, int transId, MessageSink &komunikaty)
{
    // The settlements are read before any question, so a refusal shows without asking the user
    // anything.
    const settlements::RozliczeniaDokumentu r = settlements::RozliczeniaDokumentu::Policz(sesja, transId);
    const QString zakaz = r.ZakazUsuniecia();
    if (!zakaz.isEmpty()) {
        komunikaty.Uwaga(zakaz);
        return false;
    }
    const QString pytanie = r.PytanieUsun();
    // When the settlements call for it, the question defaults to No.
    if (!(r.PytanieDomyslnieNie() ? komunikaty.ZgodaDefNO(pytanie) : komunikaty.Zgoda(pytanie)))
        return false;
    // A failure here propagates as an exception rather than as false.
    UsunDokument(sesja, transId);
    return true;
}

void ObszarRoboczy::UsunDokument(db::DbSession &sesja, int transId)
{
    // The recheck and both deletions run in trWrite, and a throw before commit leaves the scope
    // uncommitted.
    db::TransactionScope scope(sesja.trWrite);
    // Read again where the deletion runs: posted in the meantime is refused too.
    const QString zakaz = settlements::RozliczeniaDokumentu::Policz(sesja.trWrite, transId).ZakazUsuniecia();
    if (!zakaz.isEmpty())
        throw AppError(zakaz);
    // The settlements are deleted before the TRANS row, in one transaction.
    for (const QString &sql : {settlements::SumyRozliczen::sqlUsunRozlicz(transId),
                               QStringLiteral("DELETE FROM TRANS WHERE TRANS_ID=") + QString::number(transId)})
        db::Statement(sesja.trWrite, sql, db::Statement::Parameters::None).execute();
    scope.commit();
}

int ObszarRoboczy::IdPoUsunieciu(const db::Dataset &qTrans, int wiersz)
{
    // The row after the deleted one is preferred, and at the end the row before it. With 5 rows,
    // deleting row 2 gives row 3 and deleting row 4 gives row 3; with 1 row, row 0 gives -1 and so
    // id 0.
    const int nastepny = wiersz + 1 < qTrans.recordCount() ? wiersz + 1 : wiersz - 1;
    return nastepny >= 0 ? qTrans.value(nastepny, QStringLiteral("TRANS_ID")).asInt() : 0;
}

} // namespace documents
