/*
 * Posts one company's settled transactions in a single snapshot transaction. Ksieguj creates a
 * Przebieg, which first locks the company row and checks that there is something to post and
 * enough currency. It then loads TRANS, ROZLICZ and KONTO into memory, builds and sorts the work
 * rows, and lets KontoWalutowe consume lots for outflows. Next it writes RR, SP and KONTO rows,
 * deletes settled documents and stores the undo log in FIRMY before it commits. Each change also
 * adds its restore statement to the shared DziennikCofniecia. A Stop exception ends a run early
 * with its result; after any exception the log and result are emptied and the transaction is not
 * committed.
 */
#include "posting/Ksiegowanie.h"

#include "core/MessageSink.h"
#include "core/TerminationSignals.h"
#include "db/DbError.h"
#include "db/DbSession.h"
#include "db/PulaIdentyfikatorow.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/TransactionScope.h"
#include "posting/KontoWalutowe.h"
#include "posting/SrodkiNaKoncie.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

using namespace core;

namespace posting {

const QString Ksiegowanie::Pytanie = QStringLiteral("Zaksięgować wszystkie rozliczone transakcje aktualnej firmy?");
const QString Ksiegowanie::BrakPozycji = QStringLiteral("Brak pozycji do księgowania.");
const QString Ksiegowanie::Zakonczone = QStringLiteral("Księgowanie zakończone!");
const QString Ksiegowanie::WToku = QStringLiteral(
    "Tę firmę właśnie księguje lub odksięgowuje inny użytkownik (albo drugie okno programu).\r"
    "Należy spróbować ponownie po zakończeniu tamtej operacji.");
const QString Ksiegowanie::Przerwano = QStringLiteral(
    "Księgowanie przerwano na żądanie zakończenia programu.\rDane firmy pozostały bez zmian.");

namespace {

using Rekord = db::Dataset::Record;

// How a run that stops early leaves: its message is shown, the transaction
// rolled back.
struct Stop
{
    // The result a Stop carries back to Ksieguj, Zatrzymane unless the thrower names another.
    Ksiegowanie::Wynik wynik = Ksiegowanie::Wynik::Zatrzymane;
};

// Keys the record by column name as the statement reports it.
Rekord rekord(const db::Statement &s)
{
    Rekord r;
    r.reserve(s.columnCount());
    for (int i = 0; i < s.columnCount(); ++i)
        r.insert(s.columns()[static_cast<size_t>(i)].name, s.value(i));
    return r;
}

// Every query passed here must use the single parameter Firma_Id.
std::vector<Rekord> wczytaj(db::Transaction &t, const QString &sql, int firmaId)
{
    db::Statement s(t, sql);
    s.setParameter(QStringLiteral("Firma_Id"), firmaId);
    s.execute();
    std::vector<Rekord> wiersze;
    while (s.fetch())
        wiersze.push_back(rekord(s));
    return wiersze;
}

db::Value pole(const Rekord &r, const char *nazwa)
{
    return r.value(QLatin1String(nazwa));
}

// Of a PLUS/MINUS pair exactly one is stored: MINUS when there is an
// unfavourable difference, else PLUS.
void plusMinus(db::Statement &s, const char *plus, const char *minus, Currency vPlus, Currency vMinus)
{
    // Example: plus 5 and minus 0 store PLUS 5 with MINUS NULL, while plus 0 and minus 3 store
    // PLUS NULL with MINUS 3.
    const bool zMinusem = !vMinus.isZero();
    s.setParameter(QLatin1String(plus), zMinusem ? db::Value() : db::Value(vPlus));
    s.setParameter(QLatin1String(minus), zMinusem ? db::Value(vMinus) : db::Value());
}

} // namespace

// One run: its transaction, the company's rows as the run found them, its
// work rows (sorted in memory), the lots and the statements it repeats.
class Ksiegowanie::Przebieg
{
public:
    // Members are built in declaration order, so m_t exists before the scope and before the
    // prepared statements that use it. The statements are prepared once and given new parameters
    // for each row; m_konto's lambda calls m_ids only when an id is needed.
    Przebieg(Ksiegowanie &k, int firmaId)
        : m_k(k), m_firmaId(firmaId),
          m_t(k.m_sesja.Database(), db::TransactionOptions{db::TransactionOptions::Isolation::Snapshot, false, false}),
          m_scope(m_t), m_ids(k.m_sesja),
          m_konto([this] { return m_ids.nastepny(); }),
          m_dopiszRR(m_t, QStringLiteral(
                              "INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL,\n"
                              "  NETTO_WAL, VAT_WAL, DATA_TRANS_A, DATA_TRANS_B, DATA_KURS_A, DATA_KURS_B, KURS_A, KURS_B,\n"
                              "  NETTO_PLN_A, NETTO_PLN_B, VAT_PLN_A, VAT_PLN_B, NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS)\n"
                              "VALUES (:WPIS_ID, :FIRMA_ID, :ORG_DOC_ID, :KONTRAHENT, :KOD_OPER, :NR_DOKUM, :KOD_WAL,\n"
                              "  :NETTO_WAL, :VAT_WAL, :DATA_TRANS_A, :DATA_TRANS_B, :DATA_KURS_A, :DATA_KURS_B, :KURS_A,\n"
                              "  :KURS_B, :NETTO_PLN_A, :NETTO_PLN_B, :VAT_PLN_A, :VAT_PLN_B, :NETTO_PLUS, :NETTO_MINUS,\n"
                              "  :VAT_PLUS, :VAT_MINUS)")),
          m_dopiszSP(m_t, QStringLiteral(
                              "INSERT INTO SP (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, PRZEL, KONTRAHENT,\n"
                              "  NR_DOKUM_WPL, NR_DOKUM_WYP, KWOTA_WAL, DATA_WPL, DATA_WYP, DATA_KURS_WPL, DATA_KURS_WYP,\n"
                              "  KURS_WPL, KURS_WYP, KWOTA_PLN_WPL, KWOTA_PLN_WYP, ROZN_PLUS, ROZN_MINUS)\n"
                              "VALUES (:WPIS_ID, :FIRMA_ID, :ORG_DOC_ID, :KOD_OPER, :KOD_WAL, 1, :KONTRAHENT,\n"
                              "  :NR_DOKUM_WPL, :NR_DOKUM_WYP, :KWOTA_WAL, :DATA_WPL, :DATA_WYP, :DATA_KURS_WPL,\n"
                              "  :DATA_KURS_WYP, :KURS_WPL, :KURS_WYP, :KWOTA_PLN_WPL, :KWOTA_PLN_WYP, :ROZN_PLUS,\n"
                              "  :ROZN_MINUS)")),
          m_dopiszKonto(m_t, QStringLiteral("INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, DATA_KURS,\n"
                                            "  KWOTA_WAL, PRZEL, KURS, DOST_WAL)\n"
                                            "VALUES (:WPIS_ID, :FIRMA_ID, :DATA_TRANS, :KOD_WAL, :DATA_KURS,\n"
                                            "  :KWOTA_WAL, 1, :KURS, :DOST_WAL)")),
          m_zmienKonto(m_t, QStringLiteral("UPDATE KONTO SET DOST_WAL=:DOST_WAL\nWHERE WPIS_ID=:WPIS_ID")),
          m_usunKonto(m_t, QStringLiteral("DELETE FROM KONTO\nWHERE WPIS_ID=:WPIS_ID")),
          m_oznaczJakoZAKS(m_t, QStringLiteral("UPDATE Rozlicz\nSET ZAKS='T'\nWHERE ROZLICZ_ID=:Rozlicz_Id")),
          m_usunTrans(m_t, QStringLiteral("Delete from TRANS\nwhere TRANS_ID=:Trans_Id")),
          m_usunRozlicz(m_t, QStringLiteral("Delete from ROZLICZ\nwhere TRANS_ID=:Trans_Id"))
    {
    }

    void wykonaj();

private:
    void raport(const QString &linia) { m_k.DopiszDoRaportu(linia); }
    // A request to end the program stops the run at its next safe point.
    void sprawdzPrzerwanie(int licznik = 0)
    {
        // Checks every 256th call, and every call that passes no counter, so loops pay little. The
        // Stop unwinds to Ksieguj without a commit.
        if (licznik % 256 == 0 && TerminationSignals::requested()) {
            m_k.m_komunikaty.Uwaga(Przerwano);
            throw Stop();
        }
    }

    void zablokujFirme();
    QStringList OtworzWaluty();
    bool SaPozycjeDoKsiegowania();
    void sprawdzSrodki(const QStringList &waluty);
    void OtworzBazyTmp();
    void dopiszWierszeRobocze();
    void przetworz();
    void zapiszRR();
    void zapiszSP();
    void zapiszKonto();
    void usunRozliczone();
    void ZapiszCofnijSQL();

    Ksiegowanie &m_k;
    int m_firmaId;
    db::Transaction m_t;
    db::TransactionScope m_scope;
    db::PulaIdentyfikatorow m_ids;
    KontoWalutowe m_konto;
    std::vector<WpisSP> m_mSP;

    std::vector<Rekord> m_trans;               // the company's documents and bank operations
    QHash<int, const Rekord *> m_transWgId;
    std::vector<Rekord> m_rozlicz;             // all the company's settlements
    std::map<int, std::vector<const Rekord *>> m_rozliczWgTrans; // by document, ROZLICZ_ID ascending
    std::vector<Rekord> m_lots;                // KONTO rows
    QHash<int, const Rekord *> m_lotWgId;
    std::vector<WierszRoboczy> m_wiersze;      // the work rows, in the order of the pass once sorted

    db::Statement m_dopiszRR, m_dopiszSP, m_dopiszKonto, m_zmienKonto, m_usunKonto;
    db::Statement m_oznaczJakoZAKS, m_usunTrans, m_usunRozlicz;
};

// The order matters. The work rows are sorted before DopiszWplaty, so new lots take the run's
// order. Deposits become lots before przetworz, so outflows can use money deposited in the same
// run. The log is stored last, and commit comes only after everything else.
void Ksiegowanie::Przebieg::wykonaj()
{
    zablokujFirme();
    const QStringList waluty = OtworzWaluty();
    // No currency means the company has no TRANS rows at all.
    if (waluty.isEmpty()) {
        m_k.m_komunikaty.Uwaga(BrakPozycji);
        throw Stop{Wynik::BrakPozycji};
    }
    // A run with nothing to post would only replace the undo log of the last
    // real one with an empty log: it changes nothing instead.
    if (!SaPozycjeDoKsiegowania()) {
        m_k.m_komunikaty.Uwaga(BrakPozycji);
        throw Stop{Wynik::BrakPozycji};
    }
    raport(QStringLiteral("Weryfikacja ilości środków na kontach walutowych"));
    sprawdzSrodki(waluty);
    sprawdzPrzerwanie();

    OtworzBazyTmp();
    m_mSP.clear();
    m_konto.Wczytaj(m_lots);
    sprawdzPrzerwanie();

    raport(QStringLiteral("Przetwarzanie rozliczonych dokumentów"));
    dopiszWierszeRobocze();
    WierszRoboczy::Uporzadkuj(m_wiersze);
    sprawdzPrzerwanie();

    raport(QStringLiteral("Dopisywanie wpłat na konto walutowe"));
    m_konto.DopiszWplaty(m_wiersze);
    przetworz();
    sprawdzPrzerwanie();

    raport(QStringLiteral("Rozrachunki - aktualizacja tabeli"));
    zapiszRR();
    sprawdzPrzerwanie();
    raport(QStringLiteral("Środki pieniężne - aktualizacja tabeli"));
    zapiszSP();
    zapiszKonto();
    sprawdzPrzerwanie();

    raport(QStringLiteral("Usuwanie z tabeli głównej całkowicie rozliczonych pozycji"));
    usunRozliczone();
    ZapiszCofnijSQL();
    sprawdzPrzerwanie();
    m_scope.commit();
}

void Ksiegowanie::Przebieg::zablokujFirme()
{
    // The company's row stays locked by the run until its end: a second run
    // (or an un-posting) of the same company is refused at once.
    try {
        // Uses the Firebird WITH LOCK clause. A lock held by another transaction shows as a
        // concurrency conflict and becomes the WToku message; any other database error goes up.
        db::Statement s(m_t, QStringLiteral("SELECT FIRMA_ID FROM FIRMY\nWHERE FIRMA_ID=:Firma_Id\nWITH LOCK"));
        s.setParameter(QStringLiteral("Firma_Id"), m_firmaId);
        s.execute();
        const bool jest = s.fetch();
        s.close();
        if (!jest) {
            m_k.m_komunikaty.Blad(QStringLiteral("Nie ma firmy o identyfikatorze ") + QString::number(m_firmaId)
                                  + QLatin1Char('.'));
            throw Stop();
        }
    } catch (const db::Error &e) {
        if (!e.isConcurrencyConflict())
            throw;
        m_k.m_komunikaty.Blad(WToku);
        throw Stop();
    }
}

QStringList Ksiegowanie::Przebieg::OtworzWaluty()
{
    db::Statement s(m_t, QStringLiteral("select DISTINCT(KOD_WAL)\nfrom TRANS\nwhere Firma_Id=:Firma_Id"));
    s.setParameter(QStringLiteral("Firma_Id"), m_firmaId);
    s.execute();
    QStringList waluty;
    while (s.fetch())
        waluty.append(s.value(0).asString().trimmed());
    return waluty;
}

bool Ksiegowanie::Przebieg::SaPozycjeDoKsiegowania()
{
    // What enters a run: the unposted settlements and every bank operation.
    QStringList kody;
    // The operation codes go into the SQL as quoted literals taken from KodOper; only the company
    // id is a parameter, used in both EXISTS clauses.
    for (TOperacja o : {toProwizja, toOdsetki, toWplata, toWyplata, toOdsetkiKR})
        kody.append(QLatin1Char('\'') + KodOper[o] + QLatin1Char('\''));
    db::Statement s(m_t, QStringLiteral("SELECT 1 FROM RDB$DATABASE\n"
                                        "WHERE EXISTS (SELECT 1 FROM ROZLICZ WHERE FIRMA_ID=:Firma_Id AND ZAKS='N')\n"
                                        "  OR EXISTS (SELECT 1 FROM TRANS WHERE FIRMA_ID=:Firma_Id AND KOD_OPER IN (%1))")
                             .arg(kody.join(QLatin1Char(','))));
    s.setParameter(QStringLiteral("Firma_Id"), m_firmaId);
    s.execute();
    // RDB$DATABASE has exactly one row, so fetch succeeds only when one of the EXISTS conditions
    // holds.
    const bool sa = s.fetch();
    s.close();
    return sa;
}

void Ksiegowanie::Przebieg::sprawdzSrodki(const QStringList &waluty)
{
    for (const QString &kod : waluty) {
        // Stops at the first currency whose funds fall short.
        if (!SrodkiNaKoncie::WystarczySrodkowNaKoncie(m_t, m_firmaId, kod)) {
            m_k.m_komunikaty.Blad(SrodkiNaKoncie::Brak(kod));
            throw Stop();
        }
    }
}

void Ksiegowanie::Przebieg::OtworzBazyTmp()
{
    m_trans = wczytaj(m_t, QStringLiteral("select * from TRANS\nwhere Firma_Id=:Firma_Id\norder by DATA_TRANS, TRANS_ID"),
                      m_firmaId);
    // m_transWgId and m_lotWgId hold pointers into the vectors, so those vectors must not grow
    // once they are filled.
    for (const Rekord &t : m_trans)
        m_transWgId.insert(pole(t, "TRANS_ID").asInt(), &t);
    m_rozlicz = wczytaj(m_t, QStringLiteral("select * from ROZLICZ\nwhere Firma_Id=:Firma_Id\norder by DATA_ROZL, ROZLICZ_ID"),
                        m_firmaId);
    for (const Rekord &r : m_rozlicz)
        m_rozliczWgTrans[pole(r, "TRANS_ID").asInt()].push_back(&r);
    // Within each document, settlements are ordered by ROZLICZ_ID and no longer by date.
    for (auto &[transId, lista] : m_rozliczWgTrans)
        std::sort(lista.begin(), lista.end(), [](const Rekord *a, const Rekord *b) {
            return pole(*a, "ROZLICZ_ID").asInt() < pole(*b, "ROZLICZ_ID").asInt();
        });
    m_lots = wczytaj(m_t, QStringLiteral("select * from KONTO\nwhere Firma_Id=:Firma_Id\norder by WPIS_ID"), m_firmaId);
    for (const Rekord &k : m_lots)
        m_lotWgId.insert(pole(k, "WPIS_ID").asInt(), &k);
    // Reserves as many ids as there are loaded rows before any id is taken.
    m_ids.rezerwuj(static_cast<int>(m_lots.size() + m_trans.size() + m_rozlicz.size()));
}

void Ksiegowanie::Przebieg::dopiszWierszeRobocze()
{
    int licznik = 0;
    for (const Rekord &r : m_rozlicz) {
        // Only settlements not yet posted, with ZAKS 'N', become work rows.
        if (pole(r, "ZAKS").asString().trimmed() != QLatin1String("N"))
            continue;
        sprawdzPrzerwanie(++licznik);
        const int transId = pole(r, "TRANS_ID").asInt();
        const Rekord *dokument = m_transWgId.value(transId);
        // A settlement whose document is not among the company's TRANS rows stops the run.
        if (!dokument) {
            m_k.m_komunikaty.Uwaga(QStringLiteral("Brak transakcji 0 id=") + QString::number(transId));
            throw Stop();
        }
        m_wiersze.push_back(WierszRoboczy::zRozliczenia(r, *dokument));
    }
    for (const Rekord &t : m_trans) {
        // Bank operations enter whole; other documents enter only through their settlements.
        switch (KodNaOper(pole(t, "KOD_OPER").asString().trimmed())) {
        case toProwizja:
        case toOdsetki:
        case toWplata:
        case toWyplata:
        case toOdsetkiKR:
            sprawdzPrzerwanie(++licznik);
            m_wiersze.push_back(WierszRoboczy::zOperacji(t));
            break;
        default:
            break;
        }
    }
}

void Ksiegowanie::Przebieg::przetworz()
{
    int licznik = 0;
    for (const WierszRoboczy &w : m_wiersze) {
        sprawdzPrzerwanie(++licznik);
        bool wyplata = false;
        // Decides which rows take money from the account. Example: a purchase with netto 100 is an
        // outflow, unless its rate date B is before its rate date A.
        switch (w.operacja) {
        case toSprzedaz: // a refund to the customer
            wyplata = w.netto < Currency();
            break;
        case toZakupy: // paid from the account, unless at a rate older than the invoice's
            wyplata = w.netto > Currency() && !(w.dataKursuB < w.dataKursuA);
            break;
        case toProwizja:
        case toWyplata:
        case toOdsetkiKR:
            wyplata = true;
            break;
        default:
            break;
        }
        if (!wyplata)
            continue;
        QString brak;
        // A shortfall stops the whole run; no lot has been written to the database yet.
        if (!m_konto.DopiszWyplate(w, m_mSP, brak)) {
            m_k.m_komunikaty.Uwaga(brak);
            throw Stop();
        }
    }
}

void Ksiegowanie::Przebieg::zapiszRR()
{
    db::Statement &s = m_dopiszRR;
    int licznik = 0;
    for (const WierszRoboczy &w : m_wiersze) {
        // Only sale and purchase rows give RR entries, one per row, each with a new id from the
        // pool.
        if (w.operacja != toSprzedaz && w.operacja != toZakupy)
            continue;
        sprawdzPrzerwanie(++licznik);
        const settlements::RoznicaKursowa r = w.Roznica();
        const int id = m_ids.nastepny();
        s.setParameter(QStringLiteral("WPIS_ID"), id);
        s.setParameter(QStringLiteral("FIRMA_ID"), m_firmaId);
        s.setParameter(QStringLiteral("ORG_DOC_ID"), w.transId);
        s.setParameter(QStringLiteral("KONTRAHENT"), w.kontrahent);
        s.setParameter(QStringLiteral("KOD_OPER"), w.kodOper);
        s.setParameter(QStringLiteral("NR_DOKUM"), w.nrDokumFakt);
        s.setParameter(QStringLiteral("KOD_WAL"), w.kodWal);
        s.setParameter(QStringLiteral("NETTO_WAL"), w.netto);
        s.setParameter(QStringLiteral("VAT_WAL"), w.vat);
        s.setParameter(QStringLiteral("DATA_TRANS_A"), w.dataA);
        s.setParameter(QStringLiteral("DATA_TRANS_B"), w.dataB);
        s.setParameter(QStringLiteral("DATA_KURS_A"), w.dataKursuA);
        s.setParameter(QStringLiteral("DATA_KURS_B"), w.dataKursuB);
        s.setParameter(QStringLiteral("KURS_A"), w.kursA);
        s.setParameter(QStringLiteral("KURS_B"), w.kursB);
        s.setParameter(QStringLiteral("NETTO_PLN_A"), r.nettoPlnA());
        s.setParameter(QStringLiteral("NETTO_PLN_B"), r.nettoPlnB());
        s.setParameter(QStringLiteral("VAT_PLN_A"), r.vatPlnA());
        s.setParameter(QStringLiteral("VAT_PLN_B"), r.vatPlnB());
        plusMinus(s, "NETTO_PLUS", "NETTO_MINUS", r.nettoPlus(), r.nettoMinus());
        plusMinus(s, "VAT_PLUS", "VAT_MINUS", r.vatPlus(), r.vatMinus());
        s.execute();
        // The restore statement is logged after the insert succeeds and removes the row by its new
        // id.
        m_k.m_dziennik.DopiszSQL(DziennikCofniecia::rev_DopiszRR(id));
        ++m_k.m_wynik.wpisyRR;
        m_k.m_wynik.rrPlus += r.nettoPlus() + r.vatPlus();
        m_k.m_wynik.rrMinus += r.nettoMinus() + r.vatMinus();
    }
}

void Ksiegowanie::Przebieg::zapiszSP()
{
    db::Statement &s = m_dopiszSP;
    int licznik = 0;
    // The SP entries already carry the ids they were given when KontoWalutowe created them.
    for (const WpisSP &e : m_mSP) {
        sprawdzPrzerwanie(++licznik);
        s.setParameter(QStringLiteral("WPIS_ID"), e.wpisId);
        s.setParameter(QStringLiteral("FIRMA_ID"), m_firmaId);
        s.setParameter(QStringLiteral("ORG_DOC_ID"), e.orgDocId);
        s.setParameter(QStringLiteral("KOD_OPER"), e.kodOper);
        s.setParameter(QStringLiteral("KOD_WAL"), e.kodWal);
        s.setParameter(QStringLiteral("KONTRAHENT"), e.kontrahent);
        s.setParameter(QStringLiteral("NR_DOKUM_WPL"), e.nrDokumWpl);
        s.setParameter(QStringLiteral("NR_DOKUM_WYP"), e.nrDokumWyp);
        s.setParameter(QStringLiteral("KWOTA_WAL"), e.kwotaWal);
        s.setParameter(QStringLiteral("DATA_WPL"), e.dataWpl);
        s.setParameter(QStringLiteral("DATA_WYP"), e.dataWyp);
        s.setParameter(QStringLiteral("DATA_KURS_WPL"), e.dataKursuWpl);
        s.setParameter(QStringLiteral("DATA_KURS_WYP"), e.dataKursuWyp);
        s.setParameter(QStringLiteral("KURS_WPL"), e.kursWpl);
        s.setParameter(QStringLiteral("KURS_WYP"), e.kursWyp);
        s.setParameter(QStringLiteral("KWOTA_PLN_WPL"), e.kwotaPlnWpl);
        s.setParameter(QStringLiteral("KWOTA_PLN_WYP"), e.kwotaPlnWyp);
        plusMinus(s, "ROZN_PLUS", "ROZN_MINUS", e.roznPlus, e.roznMinus);
        s.execute();
        m_k.m_dziennik.DopiszSQL(DziennikCofniecia::rev_DopiszSP(e.wpisId));
        ++m_k.m_wynik.wpisySP;
        m_k.m_wynik.spPlus += e.roznPlus;
        m_k.m_wynik.spMinus += e.roznMinus;
    }
}

void Ksiegowanie::Przebieg::zapiszKonto()
{
    int licznik = 0;
    for (const PartiaKonta &p : m_konto.Partie()) {
        sprawdzPrzerwanie(++licznik);
        // Loaded lots have positive ids, and the run's new lots have 0.
        if (p.kontoWpisId > 0) {
            const Rekord *lot = m_lotWgId.value(p.kontoWpisId);
            if (!lot)
                continue;
            // A loaded lot that still holds something is updated only when its amount changed, and
            // the old amount is logged. An emptied lot is deleted, and its whole row is logged for
            // reinsertion.
            if (p.dost > Currency()) {
                const Currency stara = pole(*lot, "DOST_WAL").asCurrency();
                if (p.dost == stara)
                    continue;
                m_k.m_dziennik.DopiszSQL(DziennikCofniecia::rev_AktWplate(stara, p.kontoWpisId));
                m_zmienKonto.setParameter(QStringLiteral("DOST_WAL"), p.dost);
                m_zmienKonto.setParameter(QStringLiteral("WPIS_ID"), p.kontoWpisId);
                m_zmienKonto.execute();
            } else {
                m_k.m_dziennik.DopiszSQL(DziennikCofniecia::rev_UsunWplate(*lot));
                m_usunKonto.setParameter(QStringLiteral("WPIS_ID"), p.kontoWpisId);
                m_usunKonto.execute();
            }
        } else if (p.dost > Currency()) {
            const int id = m_ids.nastepny();
            db::Statement &s = m_dopiszKonto;
            s.setParameter(QStringLiteral("WPIS_ID"), id);
            s.setParameter(QStringLiteral("FIRMA_ID"), m_firmaId);
            s.setParameter(QStringLiteral("DATA_TRANS"), p.dataTrans);
            s.setParameter(QStringLiteral("KOD_WAL"), p.kodWal);
            s.setParameter(QStringLiteral("DATA_KURS"), p.dataKursu);
            s.setParameter(QStringLiteral("KWOTA_WAL"), p.kwota);
            s.setParameter(QStringLiteral("KURS"), p.kurs);
            s.setParameter(QStringLiteral("DOST_WAL"), p.dost);
            s.execute();
            m_k.m_dziennik.DopiszSQL(DziennikCofniecia::rev_DopiszWplate(id));
        }
    }
}

void Ksiegowanie::Przebieg::usunRozliczone()
{
    // Whether a document is settled is judged by the settlements as they were
    // before the run: every work row of one document gets the same answer,
    // and the document goes, with all its settlements, at its first row.
    QSet<int> usuniete;
    int licznik = 0;
    const auto usunDokument = [this, &usuniete](int transId, const Rekord &dokument) {
        m_k.m_dziennik.DopiszSQL(DziennikCofniecia::rev_UsunTrans(dokument));
        m_usunTrans.setParameter(QStringLiteral("Trans_Id"), transId);
        m_usunTrans.execute();
        usuniete.insert(transId);
        ++m_k.m_wynik.usunieteDokumenty;
    };
    for (const WierszRoboczy &w : m_wiersze) {
        sprawdzPrzerwanie(++licznik);
        if (usuniete.contains(w.transId))
            continue;
        const Rekord *dokument = m_transWgId.value(w.transId);
        if (!dokument)
            continue;
        // A bank operation row deletes its document directly.
        if (!w.zRozliczenia()) {
            usunDokument(w.transId, *dokument);
            continue;
        }
        // Sums every settlement of the document loaded at the start, including ones posted by
        // earlier runs.
        Currency rozliczone;
        const auto it = m_rozliczWgTrans.find(w.transId);
        if (it != m_rozliczWgTrans.end())
            for (const Rekord *r : it->second)
                rozliczone += pole(*r, "NETTO_WAL").asCurrency();
        if (TransJestRozliczona(w.operacja, pole(*dokument, "NETTO_WAL").asCurrency(), rozliczone)) {
            usunDokument(w.transId, *dokument);
            // Each settlement is logged for reinsertion before a single statement deletes them
            // all.
            if (it != m_rozliczWgTrans.end())
                for (const Rekord *r : it->second)
                    m_k.m_dziennik.DopiszSQL(DziennikCofniecia::rev_UsunRozlicz(*r));
            m_usunRozlicz.setParameter(QStringLiteral("Trans_Id"), w.transId);
            m_usunRozlicz.execute();
        } else {
            // A document not fully settled stays; only this settlement is marked posted, and its
            // old N is logged.
            m_k.m_dziennik.DopiszSQL(DziennikCofniecia::rev_OznaczJakoZAKS(QStringLiteral("N"), w.rozliczId));
            m_oznaczJakoZAKS.setParameter(QStringLiteral("Rozlicz_Id"), w.rozliczId);
            m_oznaczJakoZAKS.execute();
        }
    }
}

void Ksiegowanie::Przebieg::ZapiszCofnijSQL()
{
    // Replaces the company's stored log with this run's log and sets Dost_Cofnij to 'T'.
    db::Statement s(m_t, QStringLiteral("UPDATE Firmy\nSET Cofnij_SQL=:Cofnij_SQL, Dost_Cofnij = 'T'\nWHERE FIRMA_ID=:Firma_Id"));
    s.setParameter(QStringLiteral("Cofnij_SQL"), m_k.m_dziennik.Tekst());
    s.setParameter(QStringLiteral("Firma_Id"), m_firmaId);
    s.execute();
}

Ksiegowanie::Ksiegowanie(db::DbSession &sesja, MessageSink &komunikaty) : m_sesja(sesja), m_komunikaty(komunikaty)
{
}

void Ksiegowanie::DopiszDoRaportu(const QString &linia)
{
    m_raport.append(linia);
    // The line callback is optional; the report keeps every line either way.
    if (m_naLinie)
        m_naLinie(linia);
}

WynikKsiegowania Ksiegowanie::Ksieguj(int firmaId)
{
    // Each call starts with an empty report, log and result. The counters in m_wynik grow during
    // the run.
    m_raport.clear();
    m_dziennik.Wyczysc();
    m_wynik = WynikKsiegowania();
    try {
        // The Przebieg is destroyed when the try block ends, before the result is set, whether the
        // run committed or not.
        Przebieg przebieg(*this, firmaId);
        przebieg.wykonaj();
    } catch (const Stop &stop) {
        // Report lines written before the stop stay in m_raport.
        m_dziennik.Wyczysc();
        m_wynik = WynikKsiegowania();
        m_wynik.stan = stop.wynik;
        return m_wynik;
    } catch (...) {
        m_dziennik.Wyczysc();
        m_wynik = WynikKsiegowania();
        throw;
    }
    m_wynik.stan = Wynik::Zakonczone;
    DopiszDoRaportu(QStringLiteral("Księgowanie zakończone!!!"));
    for (const QString &linia : m_wynik.Podsumowanie())
        DopiszDoRaportu(linia);
    m_komunikaty.Uwaga(Zakonczone);
    return m_wynik;
}

bool Ksiegowanie::TransJestRozliczona(TOperacja Operacja, Currency netto, Currency rozliczone)
{
    switch (Operacja) {
    case toSprzedaz:
    case toZakupy:
        // A correction below zero is settled by settlements below zero.
        return netto < Currency() ? netto >= rozliczone : netto <= rozliczone;
    case toKredyt:
        // A credit counts as settled only when its settlements exceed its net; an equal amount is
        // not enough.
        return netto < rozliczone;
    default:
        return false;
    }
}

} // namespace posting
