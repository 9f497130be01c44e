/*
 * Runs the lines of a file through one writer transaction. Importuj builds a Przebieg, which opens
 * the transaction and loads the company's account currencies and its stored sales, purchases and
 * loans, then passes each line to wiersz. wiersz checks the kind and the columns it allows. Then
 * either dokument stores a document, bank operation or loan, or rozliczenie stores a settlement or
 * repayment of a document found by its number. A line's failure is thrown and caught for that line
 * alone in Importuj, so later lines are still checked. Later lines can settle loans and invoices
 * that earlier lines entered.
 */
#include "entry/ImportDokumentow.h"

#include "core/AppError.h"
#include "core/ConversionError.h"
#include "core/Operacja.h"
#include "core/Wpisy.h"
#include "db/DbSession.h"
#include "db/PulaIdentyfikatorow.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/TransactionScope.h"
#include "documents/Kredyt.h"
#include "documents/ListyDokumentow.h"
#include "documents/OperacjaBankowa.h"
#include "documents/PolaDokumentu.h"
#include "documents/PowtorzonyDokument.h"
#include "documents/ZapisDokumentu.h"
#include "rates/KursyZapamietane.h"
#include "rates/PropozycjaKursu.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/Rozliczenie.h"
#include "settlements/SplataKredytu.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"

#include <QMultiHash>
#include <QSet>

using namespace core;
using namespace documents;
using settlements::PolaRozliczenia;

namespace entry {

namespace {

// A line that cannot be entered: its message, without the line number.
struct BladWiersza
{
    QString tekst;
};

// A document already held, skipped when the import is asked to.
struct Powtorzony
{
    // Importuj catches this apart from errors and lists it in pominiete, so a skipped line never
    // counts toward MaxBledow and never blocks the commit.
    QString tekst;
};

// Every check of a line ends here. The throw leaves Przebieg::wiersz at once, and Importuj records
// the text with "Wiersz N: " in front.
[[noreturn]] void blad(const QString &tekst)
{
    throw BladWiersza{tekst};
}

QString kolumna(const QString &nazwa)
{
    return QStringLiteral("kolumna \"") + nazwa + QStringLiteral("\"");
}

// The columns each kind may fill; R's VAT, rate day and deposit are checked
// once the settled document is known.
const QHash<QString, QStringList> &UzywaneKolumny()
{
    // Built once, on first use. Example: wiersz refuses a "P" line with a filled vat column,
    // because only S, Z and R list vat.
    static const QHash<QString, QStringList> kolumny = [] {
        const QStringList dokument{QStringLiteral("rodzaj"), QStringLiteral("waluta"), QStringLiteral("kontrahent"),
                                   QStringLiteral("numer"),  QStringLiteral("data"),   QStringLiteral("netto"),
                                   QStringLiteral("kurs")};
        QHash<QString, QStringList> k;
        for (const char *kod : {"S", "Z"})
            k.insert(QLatin1String(kod), dokument + QStringList{QStringLiteral("vat"), QStringLiteral("data_kursu")});
        for (const char *kod : {"P", "O", "+", "%"})
            k.insert(QLatin1String(kod), dokument + QStringList{QStringLiteral("data_kursu")});
        k.insert(QStringLiteral("-"), dokument + QStringList{QStringLiteral("data_kursu"), QStringLiteral("bez_roznic")});
        k.insert(QStringLiteral("K"), dokument);
        k.insert(QStringLiteral("R"), dokument + QStringList{QStringLiteral("vat"), QStringLiteral("data_kursu"),
                                                             QStringLiteral("dokument"), QStringLiteral("wplata")});
        return k;
    }();
    return kolumny;
}

// A document the file may settle: one of the company's sales, purchases and
// loans, stored or entered by an earlier line.
struct Rozliczany
{
    // rozliczenie matches this against the line's number and narrows the matches by kontrahent and
    // kodWal when the line gives them. Both are stored trimmed.
    int transId = 0;
    QString kontrahent;
    QString kodWal;
};

} // namespace

// One import: its transaction and what it learns along the file.
class ImportDokumentow::Przebieg
{
public:
    // Constructing opens the writer transaction and prepares the reused statements on it. m_liczby
    // gets one counter for each operation, then one each for settlements, deposits and loan
    // repayments, so index LiczbaOperacji + 2 counts repayments.
    Przebieg(db::DbSession &sesja, rates::ZrodloKursow &kursy, int firmaId, bool pominPowtorzone)
        : m_kursy(kursy), m_firmaId(firmaId), m_pominPowtorzone(pominPowtorzone), m_t(sesja.Database(), db::TransactionOptions::writer()), m_scope(m_t),
          m_ids(sesja), m_sumy(sesja, m_t), m_polecenie(m_t, QString(), db::Statement::Parameters::None),
          m_dopiszKredyt(m_t, ListyDokumentow::sqlInsertTrans()),
          m_dopiszSplate(m_t, settlements::ListaRozliczen::sqlInsert()),
          m_aktualKwoteRozl(m_t, settlements::SumyRozliczen::sqlAktualKwoteRozl()),
          m_powtorzenia(m_t, PowtorzonyDokument::sqlZnajdz())
    {
        for (int o = 0; o < LiczbaOperacji; ++o)
            m_liczby.append({NazwaOper[o], 0});
        m_liczby.append({QStringLiteral("Rozliczenia faktur"), 0});
        m_liczby.append({QStringLiteral("Wpłaty dopisane przy rozliczeniach"), 0});
        m_liczby.append({QStringLiteral("Spłaty kredytów"), 0});
    }

    void wczytajFirme();
    Wpisany wiersz(const PlikWpisow::Wiersz &w);
    void zatwierdz() { m_scope.commit(); }
    db::Transaction &transakcja() { return m_t; }

    QStringList ostrzezenia;
    QList<QPair<QString, int>> m_liczby;

private:
    void dokument(TOperacja o, const PlikWpisow::Wiersz &w, Wpisany &wpisany);
    void rozliczenie(const PlikWpisow::Wiersz &w, Wpisany &wpisany);
    void wykonaj(const QString &sql)
    {
        m_polecenie.setSql(sql, db::Statement::Parameters::None);
        m_polecenie.execute();
    }
    // Indexes follow the order of the constructor's appends; dokument passes the operation itself
    // as the index.
    void policz(int indeks) { ++m_liczby[indeks].second; }
    // The same document stored already, or entered by an earlier line: an
    // error of the line (the dialogs ask), so a file entered twice stores
    // nothing the second time; or, when asked, the line is skipped.
    void powtorzenie(const PolaDokumentu &p)
    {
        if (const std::optional<PowtorzonyDokument> d = PowtorzonyDokument::Znajdz(m_powtorzenia, p)) {
            if (m_pominPowtorzone)
                throw Powtorzony{d->Tekst()};
            blad(d->Tekst());
        }
    }
    // The document's settled totals, as every save of a settlement stores them.
    void aktualizujSumy(int transId)
    {
        m_aktualKwoteRozl.setParameter(QStringLiteral("Trans_Id"), transId);
        m_aktualKwoteRozl.execute();
    }

    Currency kwota(const PlikWpisow::Wiersz &w, const QString &nazwa, int miejsca) const;
    Date data(const PlikWpisow::Wiersz &w, const QString &nazwa) const;
    QString flaga(const PlikWpisow::Wiersz &w, const QString &nazwa) const;
    QString waluta(const PlikWpisow::Wiersz &w) const;
    void ostrzez(int numer, const QString &tekst)
    {
        if (!tekst.isEmpty())
            ostrzezenia.append(QStringLiteral("Wiersz %1: ").arg(numer) + tekst);
    }

    rates::ZrodloKursow &m_kursy;
    int m_firmaId;
    bool m_pominPowtorzone;
    // Declared before m_scope so that it is built first: members are initialized in declaration
    // order, and the scope takes m_t.
    db::Transaction m_t;
    db::TransactionScope m_scope;
    db::PulaIdentyfikatorow m_ids;
    settlements::SumyRozliczen m_sumy;
    db::Statement m_polecenie;
    db::Statement m_dopiszKredyt;
    db::Statement m_dopiszSplate;
    db::Statement m_aktualKwoteRozl;
    db::Statement m_powtorzenia;
    QSet<QString> m_waluty;
    // wczytajFirme fills this with the stored S, Z and K documents, and dokument adds to it as
    // lines enter loans and invoices. Several documents may share one number.
    QMultiHash<QString, Rozliczany> m_dokumenty; // by trimmed number
};

Currency ImportDokumentow::Przebieg::kwota(const PlikWpisow::Wiersz &w, const QString &nazwa, int miejsca) const
{
    // blad never returns, so nothing has to be returned after the catch. The conversion's message
    // is kept behind the column name.
    try {
        return WpisanaKwota(w.pole(nazwa), miejsca);
    } catch (const ConversionError &e) {
        blad(kolumna(nazwa) + QStringLiteral(": ") + e.message());
    }
}

Date ImportDokumentow::Przebieg::data(const PlikWpisow::Wiersz &w, const QString &nazwa) const
{
    try {
        return WpisanaData(w.pole(nazwa));
    } catch (const ConversionError &e) {
        blad(kolumna(nazwa) + QStringLiteral(": ") + e.message());
    }
}

QString ImportDokumentow::Przebieg::flaga(const PlikWpisow::Wiersz &w, const QString &nazwa) const
{
    // The letter may be in either case, so "t" reads as T. An empty field passes and comes back
    // empty: bez_roznic then counts as not set, and wplata as ticked.
    const QString f = w.pole(nazwa).toUpper();
    if (!f.isEmpty() && f != QLatin1String("T") && f != QLatin1String("N"))
        blad(kolumna(nazwa) + QStringLiteral(": \"") + w.pole(nazwa) + QStringLiteral("\" – dozwolone jest T albo N."));
    return f;
}

QString ImportDokumentow::Przebieg::waluta(const PlikWpisow::Wiersz &w) const
{
    const QString kod = w.pole(QStringLiteral("waluta")).toUpper();
    // An empty currency passes here. rozliczenie takes it as no filter, while dokument refuses it.
    if (kod.isEmpty())
        return kod;
    // Only currencies in which the company holds an account, as loaded by wczytajFirme, are
    // accepted.
    if (!m_waluty.contains(kod))
        blad(kolumna(QStringLiteral("waluta")) + QStringLiteral(": firma nie ma rachunku w walucie \"") + kod
             + QStringLiteral("\"."));
    return kod;
}

void ImportDokumentow::Przebieg::wczytajFirme()
{
    // Both queries run in the import's transaction before any line is read, so later lookups need
    // no reads from the database.
    db::Statement s(m_t, QStringLiteral("select KOD_WAL from RACH_WAL where FIRMA_ID=:Firma_Id"));
    s.setParameter(QStringLiteral("Firma_Id"), m_firmaId);
    s.execute();
    while (s.fetch())
        m_waluty.insert(s.value(0).asString().trimmed().toUpper());
    s.close();
    // Only sales, purchases and loans can be settled. Numbers, contractors and currencies are
    // trimmed so they compare with the file's fields.
    db::Statement d(m_t, QStringLiteral("select TRANS_ID, NR_DOKUM, KONTRAHENT, KOD_WAL from TRANS\n"
                                        "where FIRMA_ID=:Firma_Id and KOD_OPER in ('S', 'Z', 'K')"));
    d.setParameter(QStringLiteral("Firma_Id"), m_firmaId);
    d.execute();
    while (d.fetch())
        m_dokumenty.insert(d.value(1).asString().trimmed(),
                           {d.value(0).asInt(), d.value(2).asString().trimmed(), d.value(3).asString().trimmed()});
    d.close();
}

ImportDokumentow::Wpisany ImportDokumentow::Przebieg::wiersz(const PlikWpisow::Wiersz &w)
{
    // Upper-cased, so "s" and "S" are the same kind. An unknown kind stops the line before any
    // other column is read.
    const QString rodzaj = w.pole(QStringLiteral("rodzaj")).toUpper();
    const auto uzywane = UzywaneKolumny().constFind(rodzaj);
    if (uzywane == UzywaneKolumny().constEnd())
        blad(kolumna(QStringLiteral("rodzaj")) + QStringLiteral(": nieznany rodzaj \"") + w.pole(QStringLiteral("rodzaj"))
             + QStringLiteral("\" (S, Z, P, O, +, -, K, %, R)."));
    // Every non-empty field must be allowed for the kind. Empty fields are ignored, so one header
    // can carry every column.
    for (auto it = w.pola.constBegin(); it != w.pola.constEnd(); ++it)
        if (!it.value().isEmpty() && !uzywane->contains(it.key()))
            blad(kolumna(it.key()) + QStringLiteral(" nie dotyczy rodzaju \"") + rodzaj + QStringLiteral("\"."));
    Wpisany wpisany;
    wpisany.numer = w.numer;
    if (rodzaj == QLatin1String("R"))
        rozliczenie(w, wpisany);
    else
        dokument(KodNaOper(rodzaj), w, wpisany);
    return wpisany;
}

void ImportDokumentow::Przebieg::dokument(TOperacja o, const PlikWpisow::Wiersz &w, Wpisany &wpisany)
{
    PolaDokumentu p;
    p.firmaId = m_firmaId;
    p.operacja = o;
    p.kodWal = waluta(w);
    // A document needs a currency, unlike a settlement line.
    if (p.kodWal.isEmpty())
        blad(kolumna(QStringLiteral("waluta")) + QStringLiteral(" jest pusta."));
    p.kontrahent = w.pole(QStringLiteral("kontrahent"));
    p.nrDokum = w.pole(QStringLiteral("numer"));
    p.dataDokumentu = data(w, QStringLiteral("data"));
    // An invoice without a date gets the dialog's own message from its checks.
    if (p.dataDokumentu.isNull() && !ZapisDokumentu::Faktura(o))
        blad(kolumna(QStringLiteral("data")) + QStringLiteral(" jest pusta."));
    p.netto = kwota(w, QStringLiteral("netto"), 2);
    p.vat = kwota(w, QStringLiteral("vat"), 2);
    // Only "T" sets it; an empty field or N leaves the differences counted.
    p.nieLiczRoznic = flaga(w, QStringLiteral("bez_roznic")) == QLatin1String("T");
    const QString kurs = w.pole(QStringLiteral("kurs"));
    // A rate given in the file comes with its own rate day. Otherwise a non-loan document with a
    // date gets the rate proposed for that date, and any warning from the proposal fails the line.
    if (!kurs.isEmpty()) {
        p.kurs = kwota(w, QStringLiteral("kurs"), 4);
        p.dataKursu = data(w, QStringLiteral("data_kursu"));
    } else if (!ZapisDokumentu::Kredyt(o) && !p.dataDokumentu.isNull()) {
        // "Wstaw kurs NBP".
        const rates::PropozycjaKursu k = rates::PropozycjaKursu::Dokumentu(m_kursy, p.dataDokumentu, p.kodWal);
        if (!k.ostrzezenie.isEmpty())
            blad(k.ostrzezenie);
        p.dataKursu = k.dataKursu;
        p.kurs = k.kurs;
    } else {
        // Parsed and then dropped: a malformed rate day is still an error, even though no rate is
        // taken from the file.
        data(w, QStringLiteral("data_kursu"));
    }

    // Loans go through Kredyt's checks and a prepared insert. Each branch runs its field checks
    // first, then the duplicate check, and draws an id only once both have passed.
    if (ZapisDokumentu::Kredyt(o)) {
        const QString ostrzezenie = Kredyt::Sprawdz(p);
        if (!ostrzezenie.isEmpty())
            blad(ostrzezenie);
        powtorzenie(p);
        const int id = m_ids.nastepny();
        m_dopiszKredyt.setParameters(Kredyt::Wiersz(p, id));
        m_dopiszKredyt.execute();
        // Added so that a later R line in the same file can repay this loan.
        m_dokumenty.insert(p.nrDokum.trimmed(), {id, p.kontrahent.trimmed(), p.kodWal});
        wpisany.transId = id;
    } else {
        const QString ostrzezenie = ZapisDokumentu::Sprawdz(p);
        if (!ostrzezenie.isEmpty())
            blad(ostrzezenie);
        powtorzenie(p);
        // The dialog's question is answered yes, and its text, if there is any, is kept as a
        // warning for this line.
        ostrzez(w.numer, ZapisDokumentu::Pytanie(p, m_kursy));
        const int id = m_ids.nastepny();
        wykonaj(ZapisDokumentu::Instrukcja(p, id));
        // Only invoices join the documents that can be settled.
        if (ZapisDokumentu::Faktura(o))
            m_dokumenty.insert(p.nrDokum.trimmed(), {id, p.kontrahent.trimmed(), p.kodWal});
        wpisany.transId = id;
    }
    // The TOperacja value itself serves as the counter's index.
    policz(o);
}

void ImportDokumentow::Przebieg::rozliczenie(const PlikWpisow::Wiersz &w, Wpisany &wpisany)
{
    const QString numer = w.pole(QStringLiteral("dokument"));
    if (numer.isEmpty())
        blad(kolumna(QStringLiteral("dokument")) + QStringLiteral(" jest pusta."));
    const QString kodWal = waluta(w);
    const QString kontrahent = w.pole(QStringLiteral("kontrahent"));
    QList<Rozliczany> pasujace;
    // Looked up by the number as written. Example: two stored "FV/1" sales in PLN for different
    // contractors make a line that gives only the number fail with the "more than one" error;
    // adding kontrahent picks one of them.
    for (const Rozliczany &d : m_dokumenty.values(numer))
        if ((kodWal.isEmpty() || d.kodWal == kodWal) && (kontrahent.isEmpty() || d.kontrahent == kontrahent))
            pasujace.append(d);
    if (pasujace.isEmpty()) {
        QString tekst = kolumna(QStringLiteral("dokument")) + QStringLiteral(": firma nie ma sprzedaży, zakupu ani kredytu o numerze \"")
            + numer + QStringLiteral("\"");
        if (!kontrahent.isEmpty())
            tekst += QStringLiteral(", kontrahencie \"") + kontrahent + QStringLiteral("\"");
        if (!kodWal.isEmpty())
            tekst += QStringLiteral(", w walucie ") + kodWal;
        blad(tekst + QLatin1Char('.'));
    }
    if (pasujace.size() > 1)
        blad(kolumna(QStringLiteral("dokument")) + QStringLiteral(": numer \"") + numer
             + QStringLiteral("\" ma więcej niż jeden dokument firmy; należy podać kontrahenta lub walutę, które je "
                              "rozróżnią."));

    PolaRozliczenia p;
    // The operation of the matched document decides between a loan repayment and an invoice
    // settlement.
    p.dokument.Wczytaj(pasujace.first().transId, m_sumy);
    const TOperacja o = p.dokument.Operacja();
    p.nrDokum = w.pole(QStringLiteral("numer"));
    p.dataZaplaty = data(w, QStringLiteral("data"));
    if (p.dataZaplaty.isNull())
        blad(kolumna(QStringLiteral("data")) + QStringLiteral(" jest pusta."));

    if (o == toKredyt) {
        // UzywaneKolumny allows these columns for every R line, so a repayment refuses them here.
        for (const char *k : {"vat", "data_kursu", "wplata"})
            if (!w.pole(QLatin1String(k)).isEmpty())
                blad(kolumna(QLatin1String(k)) + QStringLiteral(" nie dotyczy spłaty kredytu."));
        p.netto = kwota(w, QStringLiteral("netto"), 2);
        p.kurs = kwota(w, QStringLiteral("kurs"), 4);
        const QString ostrzezenie = settlements::SplataKredytu::Sprawdz(p);
        if (!ostrzezenie.isEmpty())
            blad(ostrzezenie);
        ostrzez(w.numer, settlements::SplataKredytu::PytanieOKurs(p, m_kursy));
        // The repayment's id is drawn only after its checks; the loan's settled totals are then
        // refreshed.
        wpisany.rozliczId = m_ids.nastepny();
        m_dopiszSplate.setParameters(settlements::SplataKredytu::Wiersz(p, wpisany.rozliczId));
        m_dopiszSplate.execute();
        aktualizujSumy(p.dokument.TransId());
        // LiczbaOperacji + 2 is the counter for loan repayments.
        policz(LiczbaOperacji + 2);
        return;
    }

    // A deposit can only come with the settlement of a sale.
    if (o != toSprzedaz && !w.pole(QStringLiteral("wplata")).isEmpty())
        blad(kolumna(QStringLiteral("wplata")) + QStringLiteral(" dotyczy tylko rozliczeń sprzedaży."));
    // The limits are read through m_sumy, which is built on the import's transaction.
    const settlements::Rozliczenie::Maksima maks = settlements::Rozliczenie::NoweMaksima(m_sumy, p.dokument.TransId());
    if (w.pole(QStringLiteral("netto")).isEmpty()) {
        // The rest of the document, as the dialog proposes it.
        if (!w.pole(QStringLiteral("vat")).isEmpty())
            blad(kolumna(QStringLiteral("vat")) + QStringLiteral(" musi być pusta, gdy pusta kolumna \"netto\" oznacza "
                                                                "zapłatę reszty dokumentu."));
        p.netto = maks.netto;
        p.vat = maks.vat;
    } else {
        p.netto = kwota(w, QStringLiteral("netto"), 2);
        p.vat = kwota(w, QStringLiteral("vat"), 2);
    }
    if (!w.pole(QStringLiteral("kurs")).isEmpty()) {
        p.kurs = kwota(w, QStringLiteral("kurs"), 4);
        p.dataKursu = data(w, QStringLiteral("data_kursu"));
    } else {
        // As in dokument, the rate day is parsed only to reject a malformed value. The rate is
        // proposed for the payment date, in the settled document's currency.
        data(w, QStringLiteral("data_kursu"));
        const rates::PropozycjaKursu k = rates::PropozycjaKursu::Zaplaty(m_kursy, p.dataZaplaty, p.dokument.KodWAL());
        if (!k.ostrzezenie.isEmpty())
            blad(k.ostrzezenie);
        p.dataKursu = k.dataKursu;
        p.kurs = k.kurs;
    }
    // The deposit box of a new sale's settlement is ticked unless the file says N.
    p.wplata = settlements::Rozliczenie::UstawCheckBox(p).widoczne && flaga(w, QStringLiteral("wplata")) != QLatin1String("N");
    // This warning is recorded before Sprawdz runs, so it stays among the warnings even when the
    // check then fails the line.
    ostrzez(w.numer, settlements::Rozliczenie::Pytanie(p));
    const QString ostrzezenie = settlements::Rozliczenie::Sprawdz(p, maks);
    if (!ostrzezenie.isEmpty())
        blad(ostrzezenie);
    ostrzez(w.numer, settlements::Rozliczenie::PytanieOKurs(p, m_kursy));
    // When a deposit is stored, its id is drawn before the settlement's. Otherwise wplataId stays
    // 0, which Wpisany uses to mean none.
    const bool wplata = settlements::Rozliczenie::ZapisujeWplate(p);
    const int wplataId = wplata ? m_ids.nastepny() : 0;
    const int rozliczId = m_ids.nastepny();
    for (const QString &sql : settlements::ZapisRozliczenia::Instrukcje(p, rozliczId, wplataId, false))
        wykonaj(sql);
    wpisany.rozliczId = rozliczId;
    wpisany.wplataTransId = wplataId;
    aktualizujSumy(p.dokument.TransId());
    // Each settlement counts once; a sale whose deposit is stored also counts at LiczbaOperacji +
    // 1.
    policz(LiczbaOperacji);
    if (wplata)
        policz(LiczbaOperacji + 1);
}

ImportDokumentow::ImportDokumentow(db::DbSession &sesja, rates::ZrodloKursow &kursy) : m_sesja(sesja), m_kursy(kursy)
{
}

ImportDokumentow::Wynik ImportDokumentow::Importuj(int firmaId, const QByteArray &plik, bool probne)
{
    QStringList bledyPliku;
    const std::vector<PlikWpisow::Wiersz> wiersze = PlikWpisow::Wczytaj(plik, bledyPliku);
    // Lines are checked even when the file itself has errors, but then as a trial run, so nothing
    // is committed and all the problems are reported together.
    Wynik wynik = Importuj(firmaId, wiersze, probne || !bledyPliku.isEmpty(), Opcje());
    // The file's own errors come first, and the combined list is cut to MaxBledow.
    wynik.bledy = (bledyPliku + wynik.bledy).mid(0, MaxBledow);
    wynik.zapisano = wynik.zapisano && bledyPliku.isEmpty();
    return wynik;
}

ImportDokumentow::Wynik ImportDokumentow::Importuj(int firmaId, const std::vector<PlikWpisow::Wiersz> &wiersze,
                                                   bool probne, const Opcje &opcje)
{
    Wynik wynik;
    // Each day's rate read once for the whole file.
    rates::KursyZapamietane kursy(m_kursy);
    // kursy is declared first, so it outlives przebieg, which keeps a reference to it.
    // Constructing przebieg opens the transaction.
    Przebieg przebieg(m_sesja, kursy, firmaId, opcje.pominPowtorzone);
    przebieg.wczytajFirme();
    for (const PlikWpisow::Wiersz &w : wiersze) {
        // Reading stops once MaxBledow errors are listed; the remaining lines go unchecked.
        if (wynik.bledy.size() >= MaxBledow)
            break;
        try {
            // A line that throws is left out of wpisane and wiersze. An AppError thrown by
            // poWierszu also counts as this line's error.
            const Wpisany wpisany = przebieg.wiersz(w);
            if (opcje.poWierszu)
                opcje.poWierszu(przebieg.transakcja(), w, wpisany);
            wynik.wpisane.push_back(wpisany);
            ++wynik.wiersze;
        } catch (const Powtorzony &p) {
            wynik.pominiete.append(QStringLiteral("Wiersz %1: ").arg(w.numer) + p.tekst);
        } catch (const BladWiersza &b) {
            wynik.bledy.append(QStringLiteral("Wiersz %1: ").arg(w.numer) + b.tekst);
        } catch (const AppError &e) {
            wynik.bledy.append(QStringLiteral("Wiersz %1: ").arg(w.numer) + e.message());
        }
    }
    if (wynik.bledy.size() > MaxBledow)
        wynik.bledy = wynik.bledy.mid(0, MaxBledow);
    wynik.ostrzezenia = przebieg.ostrzezenia;
    wynik.liczby = przebieg.m_liczby;
    // The only commit: there must be no line errors and the run must not be a trial. Otherwise the
    // scope is left uncommitted.
    if (wynik.bledy.isEmpty() && !probne) {
        przebieg.zatwierdz();
        wynik.zapisano = true;
    }
    return wynik;
}

} // namespace entry
