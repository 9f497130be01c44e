/*
 * Keeps the single table of undo-log statement shapes as a function-local static built on first
 * use, and looks shapes up by kind and columns by name. Each fixed-text shape carries both its
 * written text and the parameterised statement that un-posting runs, which adds FIRMA_ID to the
 * WHERE clause. Each re-insert shape lists its columns in written order, with how each value is
 * written and when it may be left out.
 */
#include "posting/WzorceCofniecia.h"

namespace posting {

namespace {

using W = WzorceCofniecia;
using L = W::Literal;
using O = W::Obecnosc;

// Fills the fourth Kolumna field, pustaJakoNull, in the table below, so that an entry ending in
// Null reads as "an empty value is written as NULL".
constexpr bool Null = true;

} // namespace

const std::vector<WzorceCofniecia::Wzor> &WzorceCofniecia::Wszystkie()
{
    // Built once, on the first call. Each Rodzaj has exactly one entry. In fixed-text shapes, %1
    // and %2 follow the order of kolumny: for AktKonto, %1 is DOST_WAL and %2 is Wpis_Id.
    static const std::vector<Wzor> wzorce{
        {Rodzaj::UsunRR, "RR", "DELETE FROM RR WHERE Wpis_Id=%1;",
         "DELETE FROM RR WHERE WPIS_ID=:WPIS_ID AND FIRMA_ID=:FIRMA_ID", {{"Wpis_Id", L::Id}}},
        {Rodzaj::UsunSP, "SP", "DELETE FROM SP WHERE Wpis_Id=%1;",
         "DELETE FROM SP WHERE WPIS_ID=:WPIS_ID AND FIRMA_ID=:FIRMA_ID", {{"Wpis_Id", L::Id}}},
        {Rodzaj::UsunKonto, "Konto", "DELETE FROM Konto WHERE Wpis_Id=%1;",
         "DELETE FROM KONTO WHERE WPIS_ID=:WPIS_ID AND FIRMA_ID=:FIRMA_ID", {{"Wpis_Id", L::Id}}},
        {Rodzaj::AktKonto, "Konto", "UPDATE Konto SET DOST_WAL = %1 WHERE Wpis_Id = %2",
         "UPDATE KONTO SET DOST_WAL=:DOST_WAL WHERE WPIS_ID=:WPIS_ID AND FIRMA_ID=:FIRMA_ID",
         {{"DOST_WAL", L::Kwota}, {"Wpis_Id", L::Id}}},
        {Rodzaj::OznaczZaks, "Rozlicz", "UPDATE Rozlicz SET ZAKS = %1 WHERE Rozlicz_Id = %2",
         "UPDATE ROZLICZ SET ZAKS=:ZAKS WHERE ROZLICZ_ID=:ROZLICZ_ID AND FIRMA_ID=:FIRMA_ID",
         {{"ZAKS", L::Flaga}, {"Rozlicz_Id", L::Id}}},
        {Rodzaj::WstawKonto, "Konto", nullptr, nullptr,
         {{"Wpis_Id", L::Id},
          {"Firma_Id", L::Firma},
          {"Data_Trans", L::Data, O::Zawsze, Null},
          {"Kod_WAL", L::Tekst},
          {"Data_Kurs", L::Data, O::JesliJest},
          {"Kwota_WAL", L::Kwota},
          {"Przel", L::Jeden},
          {"Kurs", L::Kwota, O::Zawsze, Null},
          {"Dost_WAL", L::Kwota, O::Zawsze, Null}}},
        {Rodzaj::WstawTrans, "Trans", nullptr, nullptr,
         {{"Trans_Id", L::Id},
          {"Firma_Id", L::Firma},
          {"Kod_Oper", L::Tekst},
          {"Kod_WAL", L::Tekst},
          {"Kontrahent", L::Tekst},
          {"Nr_Dokum", L::Tekst},
          {"Netto_WAL", L::Kwota, O::JesliJest},
          {"Vat_WAL", L::Kwota, O::JesliJest},
          {"Data_Trans", L::Data, O::Zawsze, Null},
          {"Data_Kurs", L::Data, O::JesliJest},
          {"Kurs", L::Kwota, O::Zawsze, Null},
          {"Przel", L::Jeden},
          {"Data_Wpr", L::Data, O::Zawsze, Null},
          {"Netto_PLN", L::Kwota, O::JesliJest},
          {"Vat_PLN", L::Kwota, O::JesliJest},
          {"Netto_ROZL", L::Kwota, O::JesliJest},
          {"Vat_ROZL", L::Kwota, O::JesliJest},
          {"Rozliczone", L::Flaga},
          {"Nie_Licz_Rozn", L::Flaga}}},
        {Rodzaj::WstawRozlicz, "Rozlicz", nullptr, nullptr,
         {{"Rozlicz_Id", L::Id},
          {"Firma_Id", L::Firma},
          {"Trans_Id", L::Id},
          {"Nr_Dokum", L::Tekst, O::JesliNiepusty},
          {"Data_Rozl", L::Data, O::Zawsze, Null},
          {"Kod_Oper", L::Tekst},
          {"Kod_WAL", L::Tekst},
          {"Netto_WAL", L::Kwota, O::JesliJest},
          {"Vat_WAL", L::Kwota, O::JesliJest},
          {"Netto_PLN", L::Kwota, O::JesliJest},
          {"Vat_PLN", L::Kwota, O::JesliJest},
          {"Netto_PLUS", L::Kwota, O::JesliJest},
          {"Netto_MINUS", L::Kwota, O::JesliJest},
          {"Vat_PLUS", L::Kwota, O::JesliJest},
          {"Vat_MINUS", L::Kwota, O::JesliJest},
          {"Data_Kurs", L::Data, O::JesliJest},
          {"Kurs", L::Kwota, O::Zawsze, Null},
          {"Przel", L::Jeden},
          {"Data_Wpr", L::Data, O::Zawsze, Null},
          {"Wplata_Trans_Id", L::Id, O::JesliJest},
          {"ZAKS", L::Flaga}}},
    };
    return wzorce;
}

// A linear search over the eight shapes. Every Rodzaj has an entry, so for any enumerator the loop
// returns before Q_UNREACHABLE.
const WzorceCofniecia::Wzor &WzorceCofniecia::Dla(Rodzaj rodzaj)
{
    for (const Wzor &w : Wszystkie())
        if (w.rodzaj == rodzaj)
            return w;
    Q_UNREACHABLE();
}

// Matches the written column name exactly, case included (Wpis_Id, not WPIS_ID). Returns null when
// the shape has no such column.
const WzorceCofniecia::Kolumna *WzorceCofniecia::Wzor::kolumna(const QString &nazwa) const
{
    for (const Kolumna &k : kolumny)
        if (nazwa == QLatin1String(k.nazwa))
            return &k;
    return nullptr;
}

} // namespace posting
