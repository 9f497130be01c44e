/*
 * Turns a batch of e-invoice files into positions for one company and enters the chosen ones
 * through the batch document entry. Wczytaj reads the company's name and NIP, reads the files
 * through PlikiEFaktur, loads rates for the span of the invoices' dates, and builds one Pozycja
 * per file with its state and its batch line. Importuj passes the selected lines still to be
 * entered to ImportDokumentow and writes the results back onto the positions. Positions and lines
 * are tied by wiersz.numer, the position's 1-based index, which both the results and the "Wiersz
 * N:" messages rely on.
 */
#include "einvoices/ImportEFaktur.h"

#include "core/AppError.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "documents/PolaDokumentu.h"
#include "einvoices/KursyFaktur.h"
#include "einvoices/PlikiEFaktur.h"
#include "entry/ImportDokumentow.h"
#include "rates/PropozycjaKursu.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

using namespace core;

namespace einvoices {

namespace {

using Stan = ImportEFaktur::Stan;
using Pozycja = ImportEFaktur::Pozycja;

struct Firma
{
    QString nazwa;
    QString nip; // digits
};

// Only digits are kept, so "PL 12-34" and "1234" compare equal.
QString cyfry(const QString &nip)
{
    QString c;
    for (const QChar z : nip)
        if (z.isDigit())
            c += z;
    return c;
}

Firma firma(db::DbSession &sesja, int firmaId)
{
    Firma f;
    bool jest = false;
    sesja.readRows({QStringLiteral("SELECT NAZWA, NIP FROM FIRMY WHERE FIRMA_ID = ") + QString::number(firmaId)},
                   [&](const db::Statement &s) {
                       jest = true;
                       f.nazwa = s.value(0).asString().trimmed();
                       f.nip = cyfry(s.value(1).asString());
                       return false;
                   });
    // A missing row means the company was deleted. An empty NIP would fail the seller and buyer
    // match for every invoice, so the whole batch is stopped at this point.
    if (!jest)
        throw AppError(QStringLiteral("Firmy nie ma już w wykazie."));
    if (f.nip.isEmpty())
        throw AppError(QStringLiteral("Firma \u201e%1\u201d nie ma wpisanego numeru NIP, a po nim rozpoznaje się, czy "
                                      "e-faktura jest sprzedażą, czy zakupem.\rNIP należy wpisać w danych firmy: w oknie "
                                      "głównym \u201eFirmy - kartoteka, parametry\u201d, potem \u201ePopraw\u201d.")
                           .arg(f.nazwa));
    return f;
}

QString opisNip(const QString &nip)
{
    return nip.isEmpty() ? QStringLiteral("bez NIP") : QStringLiteral("NIP ") + nip;
}

// "Wiersz 12: text" of the batch entry: the position (the line's number
// less one) and the text.
bool rozbierz(const QString &komunikat, int *indeks, QString *tekst)
{
    // DotMatchesEverythingOption lets the text span several lines. "Wiersz 12: ..." gives index
    // 11.
    static const QRegularExpression wzor(QStringLiteral("^Wiersz (\\d+): (.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = wzor.match(komunikat);
    if (!m.hasMatch())
        return false;
    *indeks = m.captured(1).toInt() - 1;
    *tekst = m.captured(2);
    return true;
}

// The period of the documents' dates.
void rozszerz(Date d, Date &od, Date &doDnia)
{
    // Null dates are skipped; if no date is present, both ends stay null.
    if (d.isNull())
        return;
    if (od.isNull() || d < od)
        od = d;
    if (doDnia.isNull() || d > doDnia)
        doDnia = d;
}

// What the invoice means for the company, and its line for the batch entry.
Pozycja pozycja(const PlikiEFaktur::Plik &plik, const Firma &firma, rates::ZrodloKursow &kursy)
{
    Pozycja z;
    z.plik = plik.nazwa;
    z.uwagi = plik.odczyt.uwagi;
    if (plik.odczyt.stan == CzytnikEFaktury::Stan::NieFaktura) {
        z.stan = Stan::NieFaktura;
        z.opis = QStringLiteral("nie jest fakturą ustrukturyzowaną");
        return z;
    }
    // The reader's error text becomes the description; stan is left as Pozycja starts it.
    if (plik.odczyt.stan == CzytnikEFaktury::Stan::Blad) {
        z.opis = plik.odczyt.blad;
        return z;
    }
    const EFaktura &f = plik.odczyt.faktura;
    z.rodzajFaktury = f.rodzaj;
    z.numer = f.numer;
    z.kodWal = f.kodWaluty;
    z.data = f.dataDokumentu();
    z.netto = f.netto;
    z.vat = f.vat;

    const QString sprzedawca = cyfry(f.nipSprzedawcy);
    const QString nabywca = cyfry(f.nipNabywcy);
    // The seller is checked first, so an invoice whose parties both carry the company's NIP counts
    // as a sale. The buyer's empty NIP never matches, because the company's NIP is never empty.
    if (sprzedawca == firma.nip) {
        z.kodOper = QStringLiteral("S");
        z.kontrahent = f.nazwaNabywcy;
    } else if (nabywca == firma.nip) {
        z.kodOper = QStringLiteral("Z");
        z.kontrahent = f.nazwaSprzedawcy;
    } else {
        z.opis = QStringLiteral("faktura nie dotyczy firmy \u201e%1\u201d (NIP %2): sprzedawca %3, nabywca %4.")
                     .arg(firma.nazwa, firma.nip, opisNip(sprzedawca), opisNip(nabywca));
        return z;
    }
    if (z.kontrahent.isEmpty())
        z.uwagi.append(QStringLiteral("faktura nie podaje nazwy kontrahenta."));
    // The name is cut to MaxKontrahent characters and trimmed, so the cut leaves no trailing
    // blank; the shortened name is noted.
    if (z.kontrahent.size() > documents::PolaDokumentu::MaxKontrahent) {
        z.kontrahent = z.kontrahent.left(documents::PolaDokumentu::MaxKontrahent).trimmed();
        z.uwagi.append(QStringLiteral("nazwę kontrahenta skrócono do %1 znaków: \u201e%2\u201d.")
                           .arg(documents::PolaDokumentu::MaxKontrahent)
                           .arg(z.kontrahent));
    }

    static const QStringList wpisywane{QStringLiteral("VAT"), QStringLiteral("UPR"), QStringLiteral("KOR")};
    static const QStringList niewpisywane{QStringLiteral("ZAL"), QStringLiteral("ROZ"), QStringLiteral("KOR_ZAL"),
                                          QStringLiteral("KOR_ROZ")};
    // The checks run in a fixed order: excluded kinds, unknown or missing kind, missing currency,
    // PLN, and a correction without amounts. The first that applies ends the position with its own
    // state and text.
    if (niewpisywane.contains(f.rodzaj)) {
        z.stan = Stan::NieWpisywana;
        z.opis = QStringLiteral("faktura %1 (%2) – nie jest wpisywana").arg(ImportEFaktur::NazwaRodzaju(f.rodzaj), f.rodzaj);
        return z;
    }
    if (!wpisywane.contains(f.rodzaj)) {
        z.opis = f.rodzaj.isEmpty() ? QStringLiteral("faktura nie podaje swojego rodzaju (Fa/RodzajFaktury).")
                                    : QStringLiteral("nieznany rodzaj faktury \u201e%1\u201d (Fa/RodzajFaktury).").arg(f.rodzaj);
        return z;
    }
    if (f.kodWaluty.isEmpty()) {
        z.opis = QStringLiteral("faktura nie podaje waluty (Fa/KodWaluty).");
        return z;
    }
    if (f.kodWaluty == QLatin1String("PLN")) {
        z.stan = Stan::WPln;
        z.opis = QStringLiteral("faktura w PLN – pominięta");
        return z;
    }
    // A correction whose net and VAT sums are both zero changes no amounts and is skipped.
    if (f.rodzaj == QLatin1String("KOR") && f.netto.isZero() && f.vat.isZero()) {
        z.stan = Stan::BezKwot;
        z.opis = QStringLiteral("korekta bez zmiany kwot – nie jest wpisywana");
        return z;
    }

    // The rate: the NBP proposal of the document's date; a rate the invoice
    // states is entered instead, with the proposal's day, and the batch entry
    // asks the dialog's question when it differs from that day's table.
    // Without a proposal the batch entry refuses the invoice as the dialog's
    // "Wstaw kurs NBP" would.
    const std::optional<Currency> kursFaktury = f.kurs();
    // When kurs() found no rate because only some lines stated one, kursyWierszyRozne is true as
    // well. So 3 lines with 2 rates also gets this note.
    if (!f.kursWalutyZ && f.kursyWierszyRozne())
        z.uwagi.append(QStringLiteral("wiersze faktury podają różne kursy waluty (FaWiersz/KursWaluty) – wpisano kurs NBP."));
    QString kurs, dataKursu;
    // Without a document date no rate is looked up, and the line's rate fields stay empty.
    if (!z.data.isNull()) {
        const rates::PropozycjaKursu p = rates::PropozycjaKursu::Dokumentu(kursy, z.data, z.kodWal);
        if (p.ostrzezenie.isEmpty()) {
            z.dataKursu = p.dataKursu;
            // z.kurs holds the invoice's rate or the proposal. The batch line's kurs field carries
            // only the invoice's own rate and is otherwise left empty. A proposal with a warning
            // leaves both unset, even when the invoice states a rate.
            z.kurs = kursFaktury ? *kursFaktury : p.kurs;
            if (kursFaktury) {
                kurs = FormatKwota(*kursFaktury, 4, false);
                dataKursu = DataNaStr(p.dataKursu);
            }
        }
    }
    // Amounts go in with two decimals and the invoice's rate with four; the keys are the field
    // names of a batch entry line.
    z.wiersz.pola = {{QStringLiteral("rodzaj"), z.kodOper},
                     {QStringLiteral("waluta"), z.kodWal},
                     {QStringLiteral("kontrahent"), z.kontrahent},
                     {QStringLiteral("numer"), z.numer},
                     {QStringLiteral("data"), DataNaStr(z.data)},
                     {QStringLiteral("netto"), FormatKwota(z.netto, 2, false)},
                     {QStringLiteral("vat"), FormatKwota(z.vat, 2, false)},
                     {QStringLiteral("kurs"), kurs},
                     {QStringLiteral("data_kursu"), dataKursu}};
    z.stan = Stan::DoWpisania;
    z.opis = QStringLiteral("do wpisania");
    return z;
}

} // namespace

ImportEFaktur::ImportEFaktur(db::DbSession &sesja) : m_sesja(sesja)
{
}

QString ImportEFaktur::NazwaRodzaju(const QString &rodzajFaktury)
{
    static const QHash<QString, QString> nazwy{
        {QStringLiteral("VAT"), QStringLiteral("podstawowa")},
        {QStringLiteral("KOR"), QStringLiteral("korygująca")},
        {QStringLiteral("ZAL"), QStringLiteral("zaliczkowa")},
        {QStringLiteral("ROZ"), QStringLiteral("rozliczeniowa")},
        {QStringLiteral("UPR"), QStringLiteral("uproszczona")},
        {QStringLiteral("KOR_ZAL"), QStringLiteral("korygująca fakturę zaliczkową")},
        {QStringLiteral("KOR_ROZ"), QStringLiteral("korygująca fakturę rozliczeniową")}};
    // An unknown code is returned as its own name.
    return nazwy.value(rodzajFaktury, rodzajFaktury);
}

void ImportEFaktur::SprawdzFirme(int firmaId)
{
    // Called only for the checks, which throw AppError exactly as Wczytaj would.
    firma(m_sesja, firmaId);
}

ImportEFaktur::Wynik ImportEFaktur::Wczytaj(int firmaId, const QStringList &sciezki)
{
    Wynik wynik;
    const Firma f = firma(m_sesja, firmaId);
    wynik.firma = f.nazwa;
    const PlikiEFaktur::Wynik pliki = PlikiEFaktur::Wczytaj(sciezki);
    wynik.inne = pliki.inne;
    Date od, doDnia;
    // Only successfully read invoices widen the span, so a single KursyFaktur covers every date
    // that pozycja looks up.
    for (const PlikiEFaktur::Plik &p : pliki.pliki)
        if (p.odczyt.stan == CzytnikEFaktury::Stan::Faktura)
            rozszerz(p.odczyt.faktura.dataDokumentu(), od, doDnia);
    KursyFaktur kursy(m_sesja, od, doDnia);
    wynik.pozycje.reserve(pliki.pliki.size());
    for (const PlikiEFaktur::Plik &p : pliki.pliki) {
        wynik.pozycje.push_back(pozycja(p, f, kursy));
        // numer is the 1-based index in pozycje; Importuj finds a position again through numer -
        // 1.
        wynik.pozycje.back().wiersz.numer = static_cast<int>(wynik.pozycje.size());
    }
    return wynik;
}

void ImportEFaktur::Importuj(int firmaId, Wynik &wynik, bool probne, const std::vector<bool> &zaznaczone)
{
    std::vector<entry::PlikWpisow::Wiersz> wiersze;
    for (size_t i = 0; i < wynik.pozycje.size(); ++i) {
        Pozycja &p = wynik.pozycje[i];
        // Questions are cleared on every run, so repeated checks do not pile them up.
        p.pytania.clear();
        if (!p.doWpisania())
            continue;
        // An empty selection means all lines; a selection shorter than pozycje treats the rest as
        // not selected.
        if (!zaznaczone.empty() && (i >= zaznaczone.size() || !zaznaczone[i])) {
            p.opis = QStringLiteral("nie zaznaczono – nie wpisano");
            continue;
        }
        // A provisional text, replaced for every line the import reports as entered, skipped or
        // wrong. Lines still carrying it are counted as niesprawdzone at the end.
        p.opis = QStringLiteral("nie sprawdzono – za dużo błędów");
        wiersze.push_back(p.wiersz);
    }
    Date od, doDnia;
    for (const entry::PlikWpisow::Wiersz &l : wiersze)
        rozszerz(wynik.pozycje[static_cast<size_t>(l.numer - 1)].data, od, doDnia);
    // Rates are loaded again, this time for the span of the selected lines only.
    KursyFaktur kursy(m_sesja, od, doDnia);
    entry::ImportDokumentow::Opcje opcje;
    opcje.pominPowtorzone = true;
    entry::ImportDokumentow import(m_sesja, kursy);
    const entry::ImportDokumentow::Wynik w = import.Importuj(firmaId, wiersze, probne, opcje);

    // A trial run never counts as saved, so its entered lines go back to "do wpisania".
    const bool zapisano = w.zapisano && !probne;
    for (const entry::ImportDokumentow::Wpisany &e : w.wpisane) {
        Pozycja &p = wynik.pozycje[static_cast<size_t>(e.numer - 1)];
        if (zapisano) {
            p.stan = Stan::Wpisana;
            p.opis = QStringLiteral("wpisano");
            p.transId = e.transId;
        } else {
            p.opis = QStringLiteral("do wpisania");
        }
    }
    // Maps each "Wiersz N:" message to position N - 1. A message without that prefix, or with a
    // number outside pozycje, is dropped.
    auto kazdy = [&](const QStringList &komunikaty, const std::function<void(Pozycja &, const QString &)> &zrob) {
        for (const QString &k : komunikaty) {
            int i = -1;
            QString tekst;
            if (rozbierz(k, &i, &tekst) && i >= 0 && i < static_cast<int>(wynik.pozycje.size()))
                zrob(wynik.pozycje[static_cast<size_t>(i)], tekst);
        }
    };
    // Skipped lines are applied before errors, so a line named in both ends as Blad. Warnings only
    // add questions and leave the state alone.
    kazdy(w.pominiete, [](Pozycja &p, const QString &t) {
        p.stan = Stan::JuzWBazie;
        p.opis = t;
    });
    kazdy(w.bledy, [](Pozycja &p, const QString &t) {
        p.stan = Stan::Blad;
        p.opis = t;
    });
    kazdy(w.ostrzezenia, [](Pozycja &p, const QString &t) { p.pytania.append(t); });
    wynik.niesprawdzone = 0;
    // The count relies on the provisional text set above surviving on the lines the import said
    // nothing about.
    for (const entry::PlikWpisow::Wiersz &l : wiersze)
        if (wynik.pozycje[static_cast<size_t>(l.numer - 1)].opis.startsWith(QLatin1String("nie sprawdzono")))
            ++wynik.niesprawdzone;
    wynik.sprawdzone = true;
    wynik.zapisano = zapisano;
}

int ImportEFaktur::Wynik::liczba(Stan s) const
{
    return static_cast<int>(std::count_if(pozycje.begin(), pozycje.end(), [s](const Pozycja &p) { return p.stan == s; }));
}

QString ImportEFaktur::Wynik::Podsumowanie() const
{
    // Every position that is not "S" counts as a purchase.
    auto wedlugStron = [this](Stan s) {
        int sprzedaz = 0, zakup = 0;
        for (const Pozycja &p : pozycje)
            if (p.stan == s)
                ++(p.kodOper == QLatin1String("S") ? sprzedaz : zakup);
        QString t = QString::number(sprzedaz + zakup);
        if (sprzedaz + zakup > 0)
            t += QStringLiteral(" (sprzedaż %1, zakup %2)").arg(sprzedaz).arg(zakup);
        return t;
    };
    QStringList zdania;
    if (zapisano) {
        zdania.append(QStringLiteral("Wpisano: ") + wedlugStron(Stan::Wpisana) + QLatin1Char('.'));
        if (const int n = liczba(Stan::DoWpisania))
            zdania.append(QStringLiteral("Nie wpisano niezaznaczonych: %1.").arg(n));
    } else {
        zdania.append(QStringLiteral("Do wpisania: ") + wedlugStron(Stan::DoWpisania) + QLatin1Char('.'));
    }
    QStringList pominiete;
    const std::pair<Stan, const char *> powody[] = {{Stan::JuzWBazie, "już w bazie"},
                                                    {Stan::WPln, "w PLN"},
                                                    {Stan::NieWpisywana, "zaliczkowe i rozliczeniowe"},
                                                    {Stan::BezKwot, "korekty bez zmiany kwot"},
                                                    {Stan::NieFaktura, "nie są fakturami ustrukturyzowanymi"}};
    // Reasons with a count of zero are left out of the sentence.
    for (const auto &[stan, nazwa] : powody)
        if (const int n = liczba(stan))
            pominiete.append(QString::fromUtf8(nazwa) + QStringLiteral(": ") + QString::number(n));
    if (inne > 0)
        pominiete.append(QStringLiteral("inne pliki (nie XML): %1").arg(inne));
    if (!pominiete.isEmpty())
        zdania.append(QStringLiteral("Pominięto: ") + pominiete.join(QStringLiteral(", ")) + QLatin1Char('.'));
    if (const int n = bledy())
        zdania.append(QStringLiteral("Błędy: %1.").arg(n));
    return zdania.join(QLatin1Char(' '));
}

} // namespace einvoices
