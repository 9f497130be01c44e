/*
 * Runs a posting run from the report window. The confirmation asks Ksiegowanie::Pytanie, and
 * Uruchom passes report lines to the window and restarts the session's transaction after a
 * completed run.
 */
#include "posting/windows/PrzebiegKsiegowania.h"

#include "core/MessageSink.h"
#include "db/DbSession.h"

namespace posting {

PrzebiegKsiegowania::PrzebiegKsiegowania(db::DbSession &sesja)
    : PrzebiegZRaportem({QStringLiteral("KsiegowanieFrm"), QStringLiteral("Księgowanie"), QStringLiteral("Księgowanie"),
                         QStringLiteral("&Księguj"), QStringLiteral("KsiegujBtn"), QString()}),
      m_sesja(sesja), m_ksiegowanie(sesja, core::MessageSink::program())
{
}

bool PrzebiegKsiegowania::Potwierdz()
{
    return core::MessageSink::program().Zgoda(Ksiegowanie::Pytanie);
}

PrzebiegZRaportem::Wynik PrzebiegKsiegowania::Uruchom(int firmaId, const std::function<void(const QString &)> &naLinie)
{
    m_ksiegowanie.setNaLinie(naLinie);
    // Any ending other than a completed run, including having nothing to post, is reported as
    // Przerwany, and the transaction is not restarted.
    if (!m_ksiegowanie.Ksieguj(firmaId).zakonczone())
        return Wynik::Przerwany;
    // What the program reads next is what the run left.
    m_sesja.Transaction.restart();
    return Wynik::Zakonczony;
}

} // namespace posting
