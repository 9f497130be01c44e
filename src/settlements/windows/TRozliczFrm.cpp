/*
 * Runs the dialog for one settlement of a sale or purchase invoice. Dopisz and Popraw load the
 * invoice into Transakcja and its limits into Maks, fill in the amounts (the remaining maxima for
 * a new settlement, the stored row for a correction), set a rate, set up the deposit check box and
 * block in exec. Each change in the amount panel calls Przelicz, which shows the PLN values, and
 * the payment date or the rate button can replace the rate. Zapisz validates against Maks, writes
 * through ZapisRozliczenia and reopens the list on the saved row.
 */
#include "settlements/windows/TRozliczFrm.h"

#include "core/ConversionError.h"
#include "core/MessageSink.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/KwotaEdit.h"
#include "core/gui/PanelKwot.h"
#include "core/gui/UserAction.h"
#include "rates/PropozycjaKursu.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/NaglowekRozliczenia.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"
#include "settlements/windows/TNaglowekRozliczenia.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace settlements {

// The session, totals, list and rate source are held by reference and must outlive the dialog,
// which is reused for every settlement.
TRozliczFrm::TRozliczFrm(db::DbSession &sesja, SumyRozliczen &sumy, ListaRozliczen &lista, rates::ZrodloKursow &kursy,
                         QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_sumy(sumy), m_lista(lista), m_kursy(kursy)
{
    setObjectName(QStringLiteral("RozliczFrm"));
    setWindowTitle(QStringLiteral("Rozliczenie"));
    auto etykieta = [this](const QString &tekst, QWidget *pole) { return DialogStyle::etykieta(this, tekst, pole); };
    Naglowek = new TNaglowekRozliczenia(false, this);

    EdNrDokum = new QLineEdit(this);
    EdNrDokum->setMinimumWidth(220);
    EdDataZaplaty = new DataEdit(this);
    auto *dane = new QGroupBox(QStringLiteral("Dane dokumentu rozliczającego"), this);
    auto *daneL = new QGridLayout(dane);
    daneL->addWidget(etykieta(QStringLiteral("&Numer dokumentu"), EdNrDokum), 0, 0);
    daneL->addWidget(EdNrDokum, 0, 1);
    daneL->addWidget(etykieta(QStringLiteral("&Data zapłaty"), EdDataZaplaty), 1, 0);
    daneL->addWidget(EdDataZaplaty, 1, 1, Qt::AlignLeft);

    // Keeping copies of the panel's field pointers lets the code below reach each field directly.
    Kwoty = new PanelKwot(QStringLiteral("Wstaw kurs NBP"), false, this);
    EdNetto = Kwoty->EdNetto;
    EdVat = Kwoty->EdVat;
    EdBrutto = Kwoty->EdBrutto;
    EdDataKursu = Kwoty->EdDataKursu;
    EdKurs = Kwoty->EdKurs;
    WstawKursBtn = Kwoty->WstawKursBtn;
    EdNettoPLN = Kwoty->EdNettoPLN;
    EdVatPLN = Kwoty->EdVatPLN;
    EdBruttoPLN = Kwoty->EdBruttoPLN;

    // UstawCheckBox sets the caption and visibility each time the dialog is filled.
    EdWplata = new QCheckBox(this);
    ZapiszBtn = new QPushButton(QStringLiteral("Zapisz"), this);
    ZapiszBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("Anuluj"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Naglowek);
    layout->addWidget(dane);
    layout->addWidget(Kwoty);
    layout->addWidget(EdWplata);
    layout->addLayout(DialogStyle::buttonRow({ZapiszBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);

    // Any change in the panel recalculates the PLN values, and leaving the payment date may
    // replace the rate.
    connect(Kwoty, &PanelKwot::zmieniono, this, &TRozliczFrm::Przelicz);
    connect(WstawKursBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozliczFrm::WstawKursBtnClick));
    connect(EdDataZaplaty, &QLineEdit::editingFinished, this, UserAction::slot(this, &TRozliczFrm::DataZaplatyZmieniona));
    connect(ZapiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozliczFrm::ZapiszBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The settled pair comes from the caller because a correction shows the totals without the
// settlement being edited, while a new settlement shows all of them.
void TRozliczFrm::OpiszPola(const TPara &rozliczone)
{
    Naglowek->ustaw(NaglowekRozliczenia::Dialogu(Transakcja, rozliczone));
    Kwoty->ustawWalute(Transakcja.KodWAL());
}

// Only the fields that decide the deposit option are filled in; Rozliczenie::UstawCheckBox returns
// the caption and whether the box is shown.
void TRozliczFrm::UstawCheckBox()
{
    PolaRozliczenia p;
    p.nowy = NowaPozycja;
    p.dokument = Transakcja;
    p.wplataTransId = WplataTransId;
    const Rozliczenie::PoleWplaty w = Rozliczenie::UstawCheckBox(p);
    EdWplata->setText(w.podpis);
    EdWplata->setVisible(w.widoczne);
    // A visible box starts checked, so a deposit is made unless the user unticks it.
    EdWplata->setChecked(w.widoczne);
}

void TRozliczFrm::Dopisz(int Trans_Id)
{
    NowaPozycja = true;
    Rozlicz_Id = 0;
    // A new settlement has no deposit yet.
    WplataTransId = 0;
    Transakcja.Wczytaj(Trans_Id, m_sumy);
    // The maxima prefill netto and VAT here and limit the amounts later in Zatwierdz.
    Maks = Rozliczenie::NoweMaksima(m_sumy, Trans_Id);
    EdDataZaplaty->ustaw(Transakcja.DataTrans());
    // Recording the date lets DataZaplatyZmieniona tell whether the user really moved it.
    m_dataZaplaty = Transakcja.DataTrans();
    EdNrDokum->clear();
    // The rate of the last table before the payment date, proposed at once
    // (none from a table too old, with the warning).
    const rates::PropozycjaKursu k = rates::PropozycjaKursu::Zaplaty(m_kursy, Transakcja.DataTrans(), Transakcja.KodWAL());
    // The proposed rate is applied even when it came with a warning.
    Kwoty->ustawKurs(k.dataKursu, k.kurs);
    OpiszPola(m_sumy.Rozliczone(Trans_Id));
    EdNetto->ustaw(Maks.netto);
    EdVat->ustaw(Maks.vat);
    UstawCheckBox();
    Przelicz();
    EdNrDokum->setFocus();
    if (!k.ostrzezenie.isEmpty())
        MessageSink::program().Uwaga(k.ostrzezenie);
    exec();
}

void TRozliczFrm::Popraw(int Rozlicz_Id_)
{
    db::Dataset &q = m_lista.qRozlicz;
    if (!q.isActive() || !q.locate(QStringLiteral("ROZLICZ_ID"), Rozlicz_Id_))
        return;
    NowaPozycja = false;
    Rozlicz_Id = Rozlicz_Id_;
    // The deposit id is taken from the row, so a corrected settlement stays linked to its existing
    // deposit.
    WplataTransId = q.field(QStringLiteral("WPLATA_TRANS_ID")).asInt();
    const int transId = q.field(QStringLiteral("TRANS_ID")).asInt();
    Transakcja.Wczytaj(transId, m_sumy);
    // For a correction, both the maxima and the settled totals (RozliczoneBez) are worked out with
    // this settlement's id.
    Maks = Rozliczenie::MaksimaPoprawy(m_sumy, transId, Rozlicz_Id);
    EdDataZaplaty->ustaw(q.field(QStringLiteral("DATA_ROZL")).asDate());
    m_dataZaplaty = q.field(QStringLiteral("DATA_ROZL")).asDate();
    EdNrDokum->setText(q.field(QStringLiteral("NR_DOKUM")).asString().trimmed());
    EdNetto->ustaw(q.field(QStringLiteral("NETTO_WAL")).asCurrency());
    EdVat->ustaw(q.field(QStringLiteral("VAT_WAL")).asCurrency());
    // The stored rate and its date are restored as saved; no rate is proposed for a correction.
    EdDataKursu->ustaw(q.field(QStringLiteral("DATA_KURS")).asDate());
    EdKurs->ustaw(q.field(QStringLiteral("KURS")).asCurrency());
    OpiszPola(m_sumy.RozliczoneBez(transId, Rozlicz_Id));
    UstawCheckBox();
    Przelicz();
    EdNrDokum->setFocus();
    exec();
}

PolaRozliczenia TRozliczFrm::Pola() const
{
    PolaRozliczenia p;
    p.nowy = NowaPozycja;
    p.rozliczId = Rozlicz_Id;
    p.dokument = Transakcja;
    p.nrDokum = EdNrDokum->text();
    p.dataZaplaty = EdDataZaplaty->data();
    p.netto = EdNetto->wartosc();
    p.vat = EdVat->wartosc();
    p.dataKursu = EdDataKursu->data();
    p.kurs = EdKurs->wartosc();
    // A hidden box counts as unchecked, whatever its checked state.
    p.wplata = !EdWplata->isHidden() && EdWplata->isChecked();
    p.wplataTransId = WplataTransId;
    return p;
}

void TRozliczFrm::Przelicz()
{
    // wpisane yields nothing while the entered values cannot be used; the PLN fields then keep
    // their last values.
    const auto w = Kwoty->wpisane();
    if (!w)
        return;
    const KwotyPLN k = Rozliczenie::Przelicz(w->netto, w->vat, w->kurs);
    Kwoty->pokaz(k);
    // Money paid back is never a deposit.
    EdWplata->setEnabled(k.bruttoWal >= Currency());
}

void TRozliczFrm::WstawKursBtnClick()
{
    // The rate is sought for the date in the field now, even if leaving that field has not been
    // handled yet.
    const Date data = EdDataZaplaty->data();
    const rates::PropozycjaKursu k = rates::PropozycjaKursu::Zaplaty(m_kursy, data, Transakcja.KodWAL());
    // On a warning the rate fields and m_dataZaplaty stay unchanged, unlike in Dopisz, where the
    // proposal is applied before the warning.
    if (!k.ostrzezenie.isEmpty()) {
        MessageSink::program().Uwaga(k.ostrzezenie);
        return;
    }
    // Only a usable rate moves m_dataZaplaty, marking the rate fields as belonging to this date.
    m_dataZaplaty = data;
    Kwoty->ustawKurs(k.dataKursu, k.kurs);
    Przelicz();
}

void TRozliczFrm::DataZaplatyZmieniona()
{
    Date nowa;
    try {
        nowa = EdDataZaplaty->data();
    } catch (const ConversionError &) {
        return; // "Zapisz" tells what is wrong with it
    }
    // An empty date, or leaving the field with the date unchanged, keeps the rate as it is.
    if (nowa.isNull() || nowa == m_dataZaplaty)
        return;
    const Date poprzednia = m_dataZaplaty;
    // The date is recorded before the rate is sought, so the same date is not handled twice even
    // when no new rate follows.
    m_dataZaplaty = nowa;
    std::optional<rates::PropozycjaKursu> k;
    try {
        // Rozliczenie::KursPoZmianieDaty gets both payment dates and the rate fields as they
        // stand, and returns nothing when the rate should stay.
        k = Rozliczenie::KursPoZmianieDaty(m_kursy, Transakcja.KodWAL(), poprzednia, nowa, EdDataKursu->data(),
                                           EdKurs->wartosc());
    } catch (const ConversionError &) {
        return; // a rate typed by the user, even an unreadable one, stays
    }
    if (!k)
        return;
    // The rate and recalculated amounts are shown before any warning about them.
    Kwoty->ustawKurs(k->dataKursu, k->kurs);
    Przelicz();
    if (!k->ostrzezenie.isEmpty())
        MessageSink::program().Uwaga(k->ostrzezenie);
}

void TRozliczFrm::ZapiszBtnClick()
{
    const PolaRozliczenia p = Pola();
    if (!Rozliczenie::Zatwierdz(p, Maks, m_kursy, MessageSink::program()))
        return;
    // The list is reopened so that it includes the saved row, and locate makes that row, found by
    // the returned id, the current one for the list window.
    const int id = ZapisRozliczenia::Zapisz(m_sesja, p);
    m_lista.Otworz_qRozlicz(Transakcja.TransId());
    m_lista.qRozlicz.locate(QStringLiteral("ROZLICZ_ID"), id);
    accept();
}

} // namespace settlements
