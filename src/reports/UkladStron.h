#pragma once

#include "reports/DokumentRaportu.h"
#include "reports/Pasmo.h"

#include <QDateTime>
#include <optional>

namespace reports {

// Lays bands out on pages one after another: the page header (when there is
// one) at the top of every page, the page footer at the bottom of every page,
// and every other band whole on the page where it fits, else on the next. In
// the footers "[Page#]" becomes the page's number, "[TotalPages#]" the
// number of pages, "[Date]" and "[Time]" the moment of printing.
class UkladStron
{
public:
    // A4 portrait with margins of 10 mm on every side.
    explicit UkladStron(const QString &tytul, qreal margines = 10);

    void naglowekStrony(const Pasmo &p);
    void stopkaStrony(const Pasmo &p);
    void dodaj(const Pasmo &p);

    // Width of the printable area.
    qreal szerokosc() const { return m_dokument.strona.width() - 2 * m_margines; }
    // The pages, with the page numbers filled in.
    DokumentRaportu zakoncz(const QDateTime &chwila = QDateTime::currentDateTime());

private:
    void nowaStrona();
    void poloz(const Pasmo &p, qreal y);
    qreal dol() const;

    DokumentRaportu m_dokument;
    qreal m_margines;
    std::optional<Pasmo> m_naglowek, m_stopka;
    qreal m_y = 0; // where the next band goes on the current page
};

} // namespace reports
