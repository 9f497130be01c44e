#include "PobieranieKursow.h"

#include "AppError.h"
#include "Clock.h"
#include "ConversionError.h"
#include "Daty.h"
#include "Komunikaty.h"
#include "NbpClient.h"
#include "Tdm.h"

#include <QSet>
#include <memory>

const QString PobieranieKursow::KoniecDopisano = QStringLiteral("Wczytywanie kursów zakończone!");
const QString PobieranieKursow::KoniecBezZmian = QStringLiteral("Operacja zakończona - nie znaleziono nowszych danych.");

namespace {

const QString KatalogXml = QStringLiteral("/dane/kursy/xml/");

// The directory file's lines: a leading UTF-8 byte-order mark is dropped and
// CRLF line ends are accepted.
QStringList linieKatalogu(QByteArray tekst)
{
    if (tekst.startsWith("\xEF\xBB\xBF"))
        tekst.remove(0, 3);
    QStringList linie;
    for (const QByteArray &line : tekst.split('\n'))
        linie.append(QString::fromLatin1(line));
    return linie;
}

QString przytnij(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from).unicode() <= ' ')
        ++from;
    while (to > from && s.at(to - 1).unicode() <= ' ')
        --to;
    return s.mid(from, to - from);
}

} // namespace

PobieranieKursow::PobieranieKursow(Tdm &dm, const NbpKonfig &konfig, QObject *parent)
    : QObject(parent), m_dm(dm), m_konfig(konfig),
      m_transakcja(dm.Database(), db::TransactionOptions{db::TransactionOptions::Isolation::Snapshot, false, true, 10}),
      m_import(dm, m_transakcja)
{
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
        NbpClient client(m_konfig, m_timeout);
        m_liniePlikuDir = linieKatalogu(client.get(m_nazwaPlikuDir));
        return true;
    } catch (const AppError &e) {
        Blad(QStringLiteral("Nie udało się pobrać danych!") + QStringLiteral("\r\r") + e.message());
        return false;
    }
}

QList<PobieranieKursow::Wpis> PobieranieKursow::doPobrania()
{
    QList<Wpis> wpisy;
    QSet<QString> widziane;
    for (const QString &linia : m_liniePlikuDir) {
        const QString nazwa = przytnij(linia);
        if (nazwa.isEmpty() || nazwa.at(0) != QLatin1Char('a') || widziane.contains(nazwa))
            continue;
        widziane.insert(nazwa);
        try {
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
    if (!wpis.blad.isEmpty())
        throw ConversionError(wpis.blad);
    const Date data = Date::fromYmd(xmlRok(wpis.nazwa), xmlMies(wpis.nazwa), xmlDzien(wpis.nazwa));
    if (data.isNull())
        throw ConversionError(QStringLiteral("Nazwa pliku %1 nie zawiera poprawnej daty.").arg(wpis.nazwa));
    QByteArray xml;
    try {
        NbpClient client(m_konfig, m_timeout);
        xml = client.get(KatalogXml + wpis.nazwa + QStringLiteral(".xml"));
    } catch (const AppError &e) {
        Blad(QStringLiteral("Nie udało się pobrać pliku.") + QStringLiteral("\r\r") + e.message());
        return false;
    }
    const QString linia = m_import.DopiszKursy(xml, wpis.nazwa);
    m_tabele.append(linia);
    emit tabelaWczytana(linia);
    m_import.AktualWczytane(wpis.nazwa, data);
    return true;
}

bool PobieranieKursow::WczytajKursy()
{
    if (m_transakcja.isActive())
        m_transakcja.rollback();
    m_transakcja.start();
    m_moznaZamknac = false;
    emit trwa(true);
    m_tabele.clear();
    emit listaWyczyszczona();

    bool ok = false;
    auto koniec = [this] {
        m_moznaZamknac = true;
        if (m_transakcja.isActive()) {
            if (m_import.BylDopis)
                m_transakcja.commit();
            else
                m_transakcja.rollback();
        }
        emit trwa(false);
    };
    try {
        if (LadujPlikDir()) {
            ok = true;
            const QList<Wpis> wpisy = doPobrania();
            emit postep(0, static_cast<int>(wpisy.size()));
            for (int i = 0; i < wpisy.size(); ++i) {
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
        Info(m_import.BylDopis ? KoniecDopisano : KoniecBezZmian);
    return ok;
}
