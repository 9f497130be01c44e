/*
 * Drives one download run of rate tables into the database. Execute or Archiwum pick the directory
 * file and reset the added-rates flag and the table list. WczytajKursy then creates the HTTP
 * client, reads the directory, collects the entries still to fetch in a read scope, and fetches
 * and stores them one by one, reporting progress through signals. All work shares the object's
 * writer transaction, with one committed scope per table, so tables stored before a failure or a
 * stop remain. The client lives for a single run and is released on every exit.
 */
#include "rates/PobieranieKursow.h"

#include "core/AppError.h"
#include "core/ConversionError.h"
#include "core/Daty.h"
#include "core/MessageSink.h"
#include "core/TerminationSignals.h"
#include "db/DbSession.h"
#include "db/TransactionScope.h"
#include "rates/NbpClient.h"

#include <QSet>
#include <memory>

using namespace core;
using namespace db;

namespace rates {

const QString PobieranieKursow::KoniecDopisano = QStringLiteral("Wczytywanie kursów zakończone!");
const QString PobieranieKursow::Przerwano =
    QStringLiteral("Pobieranie kursów przerwane: program kończy pracę.\rTabele wczytane do tej chwili są zapisane.");
const QString PobieranieKursow::KoniecBezZmian = QStringLiteral("Operacja zakończona - nie znaleziono nowszych danych.");

namespace {

// Paths are relative to the server root and are passed to NbpClient::get.
const QString KatalogXml = QStringLiteral("/dane/kursy/xml/");

// The directory file's lines: a leading UTF-8 byte-order mark is dropped and
// CR LF, LF and CR alone end a line alike.
QStringList linieKatalogu(QByteArray tekst)
{
    if (tekst.startsWith("\xEF\xBB\xBF"))
        tekst.remove(0, 3);
    // CR LF is replaced first, so it becomes one line end and not two.
    tekst.replace("\r\n", "\n");
    tekst.replace('\r', '\n');
    QStringList linie;
    for (const QByteArray &line : tekst.split('\n'))
        linie.append(QString::fromLatin1(line));
    return linie;
}

QString przytnij(const QString &s)
{
    qsizetype from = 0, to = s.size();
    // This strips every code unit at or below U+0020, control characters included.
    while (from < to && s.at(from).unicode() <= ' ')
        ++from;
    while (to > from && s.at(to - 1).unicode() <= ' ')
        --to;
    return s.mid(from, to - from);
}

} // namespace

PobieranieKursow::PobieranieKursow(db::DbSession &sesja, const NbpKonfig &konfig, MessageSink &komunikaty,
                                   QObject *parent)
    : QObject(parent), m_sesja(sesja), m_komunikaty(komunikaty), m_konfig(konfig),
      m_transakcja(sesja.Database(), db::TransactionOptions::writer()),
      m_import(sesja, m_transakcja)
{
    // The constructor prepares the current year's directory, so a run can start without a separate
    // Execute call.
    Execute();
}

void PobieranieKursow::Execute()
{
    m_import.BylDopis = false;
    m_nazwaPlikuDir = KatalogXml + QStringLiteral("dir.txt");
    m_tabele.clear();
    emit listaWyczyszczona();
}

void PobieranieKursow::Archiwum(int rok)
{
    Execute();
    m_nazwaPlikuDir = KatalogXml + QStringLiteral("dir%1.txt").arg(rok);
}

bool PobieranieKursow::LadujPlikDir()
{
    try {
        // One client for the run: its connection to the server serves every table.
        m_klient = std::make_unique<NbpClient>(m_konfig, m_timeout);
        m_liniePlikuDir = linieKatalogu(m_klient->get(m_nazwaPlikuDir));
        return true;
    } catch (const AppError &e) {
        m_komunikaty.Blad(QStringLiteral("Nie udało się pobrać danych!") + QStringLiteral("\r\r") + e.message());
        return false;
    }
}

QList<PobieranieKursow::Wpis> PobieranieKursow::doPobrania()
{
    QList<Wpis> wpisy;
    QSet<QString> widziane;
    for (const QString &linia : m_liniePlikuDir) {
        const QString nazwa = przytnij(linia);
        // Only names starting with 'a' count as table entries; a repeated name is skipped so one
        // table is not fetched twice.
        if (nazwa.isEmpty() || nazwa.at(0) != QLatin1Char('a') || widziane.contains(nazwa))
            continue;
        widziane.insert(nazwa);
        try {
            // xmlRok may throw ConversionError for a malformed name; the year is checked before
            // WczytanoPlik is asked about the name.
            if (xmlRok(nazwa) < PierwszyRok || m_import.WczytanoPlik(nazwa))
                continue;
            wpisy.append({nazwa, QString()});
        } catch (const ConversionError &e) {
            // The run stops at this entry, after the ones before it.
            wpisy.append({nazwa, e.message()});
            break;
        }
    }
    return wpisy;
}

bool PobieranieKursow::wczytajTabele(const Wpis &wpis)
{
    // The error put off in doPobrania surfaces here, after the earlier entries are stored, and
    // propagates out of WczytajKursy.
    if (!wpis.blad.isEmpty())
        throw ConversionError(wpis.blad);
    // A day that does not exist gives a null date, which is rejected below.
    const Date data = Date::fromYmd(xmlRok(wpis.nazwa), xmlMies(wpis.nazwa), xmlDzien(wpis.nazwa));
    if (data.isNull())
        throw ConversionError(QStringLiteral("Nazwa pliku %1 nie zawiera poprawnej daty.").arg(wpis.nazwa));
    QByteArray xml;
    try {
        xml = m_klient->get(KatalogXml + wpis.nazwa + QStringLiteral(".xml"));
    } catch (const AppError &e) {
        // During program end, the fetch failure is reported as the stop, since the client's abort
        // caused it.
        if (TerminationSignals::requested())
            throw AppError(Przerwano);
        m_komunikaty.Blad(QStringLiteral("Nie udało się pobrać pliku.") + QStringLiteral("\r\r") + e.message());
        return false;
    }
    // A table is stored whole or not at all: its rates and its record in one
    // transaction. One interrupted is neither stored nor recorded and is
    // fetched again by the next run.
    const bool bylDopis = m_import.BylDopis;
    try {
        db::TransactionScope scope(m_transakcja);
        const QString linia = m_import.DopiszKursy(xml, wpis.nazwa);
        m_import.AktualWczytane(wpis.nazwa, data);
        scope.commit();
        // The list and the signal follow the commit, so the window shows stored tables only.
        m_tabele.append(linia);
        emit tabelaWczytana(linia);
    } catch (...) {
        m_import.BylDopis = bylDopis;
        throw;
    }
    return true;
}

bool PobieranieKursow::WczytajKursy()
{
    // Blocks closing the window until koniec runs.
    m_moznaZamknac = false;
    emit trwa(true);
    m_tabele.clear();
    emit listaWyczyszczona();

    bool ok = false;
    // Runs on the normal and the exceptional path alike: it releases the client, so the next run
    // gets a new one, and allows closing again.
    auto koniec = [this] {
        m_klient.reset();
        m_moznaZamknac = true;
        emit trwa(false);
    };
    try {
        if (LadujPlikDir()) {
            // ok is set once the directory is read, so an empty entry list still ends with the
            // final message.
            ok = true;
            QList<Wpis> wpisy;
            {
                // Entries are chosen in their own committed scope before any download begins.
                db::TransactionScope odczyt(m_transakcja);
                wpisy = doPobrania();
                odczyt.commit();
            }
            emit postep(0, static_cast<int>(wpisy.size()));
            for (int i = 0; i < wpisy.size(); ++i) {
                // Between two tables: the only place a request to end stops the run.
                if (TerminationSignals::requested())
                    throw AppError(Przerwano);
                if (!wczytajTabele(wpisy.at(i))) {
                    ok = false;
                    break;
                }
                emit postep(i + 1, static_cast<int>(wpisy.size()));
            }
        }
    } catch (...) {
        koniec();
        throw;
    }
    koniec();
    if (ok)
        m_komunikaty.Info(m_import.BylDopis ? KoniecDopisano : KoniecBezZmian);
    return ok;
}

} // namespace rates
