/*
 * Builds the header texts of the settlement windows from a document and the sums already settled.
 * Dialogu formats the number, date and the net and VAT amounts each with the currency code, and
 * for what remains writes "-" when nothing is left; Listy starts from Dialogu and blanks the VAT
 * row for a document without VAT; TytulListy picks the list's caption from the document's
 * operation.
 */
#include "settlements/NaglowekRozliczenia.h"

#include "core/Kwoty.h"

using namespace core;

namespace settlements {

namespace {

QString kwota(Currency v, const QString &kod)
{
    // The amount formatted by FormatWAL, a space, then the currency code.
    return FormatWAL(v) + QLatin1Char(' ') + kod;
}

QString pozostalo(Currency v, const QString &kod)
{
    // Nothing left is shown as "-" rather than a zero amount.
    return v.isZero() ? QStringLiteral("-") : kwota(v, kod);
}

} // namespace

NaglowekRozliczenia NaglowekRozliczenia::Dialogu(const TTransakcja &d, const TPara &rozliczone)
{
    NaglowekRozliczenia n;
    n.numer = d.NrDokum();
    n.data = d.DataTransStr();
    const QString kod = d.KodWAL();
    n.nettoDokument = kwota(d.NettoWAL(), kod);
    n.nettoRozliczone = kwota(rozliczone.Netto, kod);
    // For example, a net of 1000 with 600 settled leaves 400, shown with the code; with 1000
    // settled it shows "-".
    n.nettoPozostalo = pozostalo(d.NettoWAL() - rozliczone.Netto, kod);
    n.vatDokument = kwota(d.VatWAL(), kod);
    n.vatRozliczone = kwota(rozliczone.Vat, kod);
    n.vatPozostalo = pozostalo(d.VatWAL() - rozliczone.Vat, kod);
    return n;
}

NaglowekRozliczenia NaglowekRozliczenia::Listy(const TTransakcja &d, const TPara &rozliczone)
{
    NaglowekRozliczenia n = Dialogu(d, rozliczone);
    // Only a zero VAT amount on the document blanks all three VAT texts; a settled-out VAT still
    // shows.
    if (d.VatWAL().isZero())
        n.vatDokument = n.vatRozliczone = n.vatPozostalo = QString();
    return n;
}

QString NaglowekRozliczenia::TytulListy(const TTransakcja &dokument)
{
    // A loan gets its own caption; any other document is named by its operation's entry in
    // NazwaOper.
    if (dokument.Operacja() == toKredyt)
        return QStringLiteral("Rozliczanie kredytu walutowego");
    return QStringLiteral("Rozliczanie - ") + NazwaOper[dokument.Operacja()];
}

} // namespace settlements
