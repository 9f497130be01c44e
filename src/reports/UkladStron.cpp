/*
 * Stacks bands down the pages, with m_y marking where the next one goes. nowaStrona opens a page
 * and places the header on it, dodaj moves a band to a new page when it does not fit, and zakoncz
 * stamps the footer on every page. The footer is added last because only then is the page count
 * known. The header and footer should be set before the first dodaj.
 */
#include "reports/UkladStron.h"

#include "core/Daty.h"

namespace reports {

UkladStron::UkladStron(const QString &tytul, qreal margines) : m_margines(margines)
{
    m_dokument.tytul = tytul;
}

void UkladStron::naglowekStrony(const Pasmo &p)
{
    m_naglowek = p;
}

void UkladStron::stopkaStrony(const Pasmo &p)
{
    m_stopka = p;
}

qreal UkladStron::dol() const
{
    // This is the lowest point a band may reach. On a 297 mm page with 10 mm margins and an 8 mm
    // footer, it is 279.
    return m_dokument.strona.height() - m_margines - (m_stopka ? m_stopka->wysokosc() : 0);
}

void UkladStron::poloz(const Pasmo &p, qreal y)
{
    StronaRaportu &s = m_dokument.strony.back();
    // Each element is copied and shifted by the left margin and the band's top.
    for (ElementStrony e : p.elementy()) {
        e.prostokat.translate(m_margines, y);
        s.elementy.push_back(e);
    }
}

void UkladStron::nowaStrona()
{
    m_dokument.strony.emplace_back();
    m_y = m_margines;
    if (m_naglowek) {
        poloz(*m_naglowek, m_y);
        m_y += m_naglowek->wysokosc();
    }
}

void UkladStron::dodaj(const Pasmo &p)
{
    if (m_dokument.strony.empty())
        nowaStrona();
    // A band that does not fit moves whole to a new page (one taller than a
    // page goes where it starts).
    const qreal naStronie = m_y > m_margines + (m_naglowek ? m_naglowek->wysokosc() : 0);
    // The 1e-6 allowance keeps a band that fits exactly from being pushed over by rounding.
    if (m_y + p.wysokosc() > dol() + 1e-6 && naStronie)
        nowaStrona();
    poloz(p, m_y);
    m_y += p.wysokosc();
}

DokumentRaportu UkladStron::zakoncz(const QDateTime &chwila)
{
    // Even an empty report gets one page, carrying its header and footer.
    if (m_dokument.strony.empty())
        nowaStrona();
    const int ile = static_cast<int>(m_dokument.strony.size());
    if (m_stopka) {
        const QString data = core::DataNaStr(core::Date::fromQDate(chwila.date()));
        const QString czas = chwila.time().toString(QStringLiteral("HH:mm:ss"));
        for (int i = 0; i < ile; ++i) {
            StronaRaportu &s = m_dokument.strony[static_cast<size_t>(i)];
            for (ElementStrony e : m_stopka->elementy()) {
                // The footer's top sits at dol(), directly above the bottom margin.
                e.prostokat.translate(m_margines, dol());
                e.tekst.replace(QStringLiteral("[Page#]"), QString::number(i + 1));
                e.tekst.replace(QStringLiteral("[TotalPages#]"), QString::number(ile));
                e.tekst.replace(QStringLiteral("[Date]"), data);
                e.tekst.replace(QStringLiteral("[Time]"), czas);
                s.elementy.push_back(e);
            }
        }
    }
    return std::move(m_dokument);
}

} // namespace reports
