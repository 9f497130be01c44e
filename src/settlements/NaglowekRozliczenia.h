#pragma once

#include "core/TPara.h"
#include "core/TTransakcja.h"

#include <QString>

namespace settlements {

// The header of the settlement windows "Dane dokumentu rozliczanego": the
// document's number and date, and its net and VAT amounts with what is
// settled and what remains ("-" for nothing), each amount with its currency.
struct NaglowekRozliczenia
{
    QString numer;
    QString data;
    QString nettoDokument, nettoRozliczone, nettoPozostalo;
    QString vatDokument, vatRozliczone, vatPozostalo;

    // The list's header: the VAT row stays empty for a document without VAT.
    static NaglowekRozliczenia Listy(const core::TTransakcja &dokument, const core::TPara &rozliczone);
    // The dialog's header: the VAT row always filled.
    static NaglowekRozliczenia Dialogu(const core::TTransakcja &dokument, const core::TPara &rozliczone);

    // The caption of the document's settlement list: "Rozliczanie - " and
    // the kind ("Sprzedaż", "Zakupy"), for a loan "Rozliczanie kredytu
    // walutowego".
    static QString TytulListy(const core::TTransakcja &dokument);
};

} // namespace settlements
