/*
 * Adapts Odksiegowanie to the run-with-report window: the constructor fills in the window's
 * description, and Uruchom turns the un-posting's outcome into one of the window's three outcomes.
 */
#include "posting/windows/PrzebiegOdksiegowania.h"

#include "core/MessageSink.h"

namespace posting {

PrzebiegOdksiegowania::PrzebiegOdksiegowania(db::DbSession &sesja)
    : PrzebiegZRaportem({QStringLiteral("OdksiegujFrm"), QStringLiteral("Cofnięcie ostatniego księgowania"),
                         QStringLiteral("Odksięgowanie"), QStringLiteral("&Odksięguj"), QStringLiteral("OdksiegujBtn"),
                         QStringLiteral("SQL")}),
      m_odksiegowanie(sesja, core::MessageSink::program())
{
}

PrzebiegZRaportem::Wynik PrzebiegOdksiegowania::Uruchom(int firmaId, const std::function<void(const QString &)> &naLinie)
{
    m_odksiegowanie.setNaLinie(naLinie);
    // NieMozna and Rezygnacja both fall through to Pominiety, so the window re-enables its button
    // and the attempt may be made again. Blad becomes Przerwany, which ends the attempts of this
    // opening.
    switch (m_odksiegowanie.Odksieguj(firmaId)) {
    case Odksiegowanie::Wynik::Zakonczone:
        return Wynik::Zakonczony;
    case Odksiegowanie::Wynik::Blad:
        return Wynik::Przerwany;
    case Odksiegowanie::Wynik::NieMozna:
    case Odksiegowanie::Wynik::Rezygnacja:
        break;
    }
    return Wynik::Pominiety;
}

} // namespace posting
