/*
 * Undoes a company's last posting run by replaying the undo log stored with it. Odksieguj reads
 * the company's undo flag and log in a read-only transaction, then parses every log line into an
 * instruction before anything runs; one bad line rejects the whole log. After the optional
 * question, odtworz replays the instructions in one snapshot transaction that holds the company
 * row locked and checks the log has not changed. It then clears the undo flag and commits. Each
 * replayed statement is counted by kind into m_liczby and may add a report line, which is also
 * passed to m_naLinie.
 */
#include "posting/Odksiegowanie.h"

#include "core/AppError.h"
#include "core/MessageSink.h"
#include "core/TerminationSignals.h"
#include "db/DbError.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/TransactionScope.h"
#include "posting/DziennikCofniecia.h"
#include "posting/Ksiegowanie.h"

#include <map>
#include <memory>

namespace posting {

const QString Odksiegowanie::NieMozna = QStringLiteral("Nie można cofnąć operacji księgowania.");
const QString Odksiegowanie::Pytanie = QStringLiteral("Cofnąć efekty ostatniego księgowania dla aktualnej firmy?");
const QString Odksiegowanie::Zakonczone = QStringLiteral("Odksięgowanie zakończone!");
const QString Odksiegowanie::ZBledem = QStringLiteral("Odksięgowanie zakończone błędem!");
// The head of the message when a log line cannot be parsed; Sprawdz appends the line's number and
// the parser's reason.
const QString Odksiegowanie::Odrzucone = QStringLiteral(
    "Dziennik ostatniego księgowania zawiera polecenie, którego księgowanie nie zapisuje.\r"
    "Odksięgowanie nie zostało wykonane, dane firmy pozostały bez zmian.");

namespace {

// Shared by wczytaj and odtworz, and odtworz appends WITH LOCK, so the query has to end with its
// WHERE clause.
const QString CzytajFirme = QStringLiteral("SELECT Dost_Cofnij, Cofnij_SQL\nFROM Firmy\nWHERE Firma_Id=:Firma_Id");

// Why the replay stops: the company changed after the log was read, or the
// program is asked to end.
struct Zmieniono : core::AppError
{
    using core::AppError::AppError;
};

} // namespace

Odksiegowanie::Odksiegowanie(db::DbSession &sesja, core::MessageSink &komunikaty)
    : m_sesja(sesja), m_komunikaty(komunikaty)
{
}

// A company with no row leaves stan as constructed, the same result as a read error.
Odksiegowanie::Stan Odksiegowanie::wczytaj(int firmaId)
{
    Stan stan;
    try {
        db::Transaction t(m_sesja.Database(), db::TransactionOptions::reader());
        db::TransactionScope scope(t);
        db::Statement s(t, CzytajFirme);
        s.setParameter(QStringLiteral("Firma_Id"), firmaId);
        s.execute();
        if (s.fetch()) {
            stan.cofnijSQL = s.value(QStringLiteral("COFNIJ_SQL")).asString();
            // Trimmed, so padding in the stored value still compares equal to T.
            stan.mozliwe = s.value(QStringLiteral("DOST_COFNIJ")).asString().trimmed() == QLatin1String("T");
        }
        s.close();
        scope.commit();
    } catch (const db::Error &) {
        // A company that cannot be read has nothing that can be reverted.
        stan = Stan();
    }
    return stan;
}

// Two report lines, each a total followed by its parts; for example transakcje 2, rozliczenia 3,
// konto 1 gives "Przywrócono pozycji: 6 (transakcje: 2, rozliczenia: 3, konto: 1)".
QStringList Odksiegowanie::Liczby::Podsumowanie() const
{
    const auto n = [](int v) { return QString::number(v); };
    return {QStringLiteral("Przywrócono pozycji: ") + n(transakcje + rozliczenia + konto) + QStringLiteral(" (transakcje: ")
                + n(transakcje) + QStringLiteral(", rozliczenia: ") + n(rozliczenia) + QStringLiteral(", konto: ") + n(konto)
                + QLatin1Char(')'),
            QStringLiteral("Usunięto pozycji: ") + n(usunieteRR + usunieteSP + usunieteKonto)
                + QStringLiteral(" (rozrachunki: ") + n(usunieteRR) + QStringLiteral(", środki pieniężne: ")
                + n(usunieteSP) + QStringLiteral(", konto: ") + n(usunieteKonto) + QLatin1Char(')')};
}

void Odksiegowanie::DopiszDoRaportu(const QString &linia)
{
    m_raport.append(linia);
    if (m_naLinie)
        m_naLinie(linia);
}

// Matches the statement's start case-insensitively against the table; the first match counts and
// statements that match no entry are not counted.
void Odksiegowanie::policz(const QString &instrukcja)
{
    static const std::pair<const char *, int Liczby::*> Rodzaje[] = {
        {"INSERT INTO Trans", &Liczby::transakcje}, {"INSERT INTO Rozlicz", &Liczby::rozliczenia},
        {"UPDATE Rozlicz", &Liczby::rozliczenia},   {"INSERT INTO Konto", &Liczby::konto},
        {"UPDATE Konto", &Liczby::konto},           {"DELETE FROM RR", &Liczby::usunieteRR},
        {"DELETE FROM SP", &Liczby::usunieteSP},    {"DELETE FROM Konto", &Liczby::usunieteKonto},
    };
    for (const auto &[poczatek, licznik] : Rodzaje) {
        if (instrukcja.startsWith(QLatin1String(poczatek), Qt::CaseInsensitive)) {
            ++(m_liczby.*licznik);
            return;
        }
    }
}

// The log is validated before the user is asked, so a rejected log never reaches the question.
// m_cofnijSQL keeps the read log even when undoing is not possible.
Odksiegowanie::Wynik Odksiegowanie::Odksieguj(int firmaId, bool pytaj)
{
    m_raport.clear();
    m_liczby = Liczby();
    const Stan stan = wczytaj(firmaId);
    m_cofnijSQL = stan.cofnijSQL;
    if (!stan.mozliwe) {
        m_komunikaty.Uwaga(NieMozna);
        return Wynik::NieMozna;
    }
    std::vector<InstrukcjaCofniecia> instrukcje;
    try {
        instrukcje = Sprawdz(stan.cofnijSQL, firmaId);
    } catch (const core::AppError &e) {
        m_komunikaty.Blad(e.message());
        return Wynik::Blad;
    }
    if (pytaj && !m_komunikaty.Zgoda(Pytanie))
        return Wynik::Rezygnacja;
    try {
        odtworz(firmaId, stan.cofnijSQL, instrukcje);
    } catch (const core::AppError &e) {
        // odtworz threw before its commit, so the counts of statements it executed are cleared and
        // no summary is reported.
        m_liczby = Liczby();
        m_komunikaty.Blad(ZBledem + QStringLiteral("\r\r") + e.message());
        return Wynik::Blad;
    }
    for (const QString &linia : m_liczby.Podsumowanie())
        DopiszDoRaportu(linia);
    m_komunikaty.Uwaga(Zakonczone);
    return Wynik::Zakonczone;
}

// Parses the whole log without touching the database. The first line that fails stops it, and the
// error names that line by w.numer.
std::vector<InstrukcjaCofniecia> Odksiegowanie::Sprawdz(const QString &cofnijSQL, int firmaId)
{
    std::vector<InstrukcjaCofniecia> instrukcje;
    for (const DziennikCofniecia::Wiersz &w : DziennikCofniecia::Wiersze(cofnijSQL)) {
        try {
            instrukcje.push_back(InstrukcjaCofniecia::Czytaj(w.tekst, firmaId));
        } catch (const core::AppError &e) {
            throw core::AppError(Odrzucone + QStringLiteral("\r\rWiersz ") + QString::number(w.numer)
                                 + QStringLiteral(": ") + e.message());
        }
    }
    return instrukcje;
}

void Odksiegowanie::odtworz(int firmaId, const QString &cofnijSQL, const std::vector<InstrukcjaCofniecia> &instrukcje)
{
    db::Transaction t(m_sesja.Database(),
                      db::TransactionOptions{db::TransactionOptions::Isolation::Snapshot, false, false});
    db::TransactionScope scope(t);
    // The company stays locked until the end; the log must still be the one
    // read above (no run or un-posting came in between).
    try {
        // The row lock holds until commit. A concurrent lock conflict is turned into the "being
        // posted elsewhere" message.
        db::Statement s(t, CzytajFirme + QStringLiteral("\nWITH LOCK"));
        s.setParameter(QStringLiteral("Firma_Id"), firmaId);
        s.execute();
        const bool jest = s.fetch();
        const bool bezZmian = jest && s.value(QStringLiteral("DOST_COFNIJ")).asString().trimmed() == QLatin1String("T")
            && s.value(QStringLiteral("COFNIJ_SQL")).asString() == cofnijSQL;
        s.close();
        // Both a missing company and a changed flag or log stop the replay before any statement
        // runs.
        if (!bezZmian)
            throw Zmieniono(QStringLiteral("Ostatnie księgowanie firmy zmieniło się w trakcie tej operacji."));
    } catch (const db::Error &e) {
        // Other database errors pass to the caller as they are.
        if (!e.isConcurrencyConflict())
            throw;
        throw Zmieniono(Ksiegowanie::WToku);
    }
    // What runs is each statement as read, one prepared statement per shape.
    std::map<QString, std::unique_ptr<db::Statement>> polecenia;
    int licznik = 0;
    for (const InstrukcjaCofniecia &instrukcja : instrukcje) {
        // The end request is checked only on every 256th instruction (256, 512, …), which keeps
        // the check cheap in long logs.
        if (++licznik % 256 == 0 && core::TerminationSignals::requested())
            throw Zmieniono(QStringLiteral("Odksięgowanie przerwano na żądanie zakończenia programu."));
        // operator[] inserts an empty pointer for a new shape, which is filled on the next line.
        std::unique_ptr<db::Statement> &s = polecenia[instrukcja.sql()];
        if (!s)
            s = std::make_unique<db::Statement>(t, instrukcja.sql());
        s->setParameters(instrukcja.parametry());
        s->execute();
        // Counting and the report use the instruction's log text, not the prepared SQL.
        policz(instrukcja.tekst());
        const QString linia = DziennikCofniecia::LiniaRap(instrukcja.tekst());
        if (!linia.isEmpty())
            DopiszDoRaportu(linia);
    }
    // Done in the same transaction, so a second undo finds N and stops with NieMozna while the log
    // itself stays stored.
    db::Statement s(t, QStringLiteral("UPDATE Firmy\nSET Dost_Cofnij='N'\nWHERE Firma_Id=:Firma_Id"));
    s.setParameter(QStringLiteral("Firma_Id"), firmaId);
    s.execute();
    // The replayed statements and the cleared flag are committed together, at the end.
    scope.commit();
}

} // namespace posting
