/*
 * Entry dialog for a sale or purchase invoice: the constructor lays out the contractor, number and
 * date fields above a shared amounts panel and ties the panel's change signal to the PLN
 * recomputation. Dopisz clears the fields for a new document of a given kind and currency, while
 * Popraw fills them from the list's TRANS row found by its id. Both then title the window,
 * recompute, reload the contractor list and run the dialog modally. On "&Zapisz" the fields are
 * gathered into a PolaDokumentu and handed to ZapisDokumentu::Zapisz, which does every check and
 * the write; the dialog closes only when an id comes back.
 */
#include "documents/windows/TDokumFrm.h"

#include "core/Clock.h"
#include "core/Komunikaty.h"
#include "core/MessageSink.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/KwotaEdit.h"
#include "core/gui/PanelKwot.h"
#include "core/gui/PrzyciskKopiuj.h"
#include "core/gui/UserAction.h"
#include "documents/Faktura.h"
#include "documents/ListyDokumentow.h"
#include "documents/ZapisDokumentu.h"
#include "rates/PropozycjaKursu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace documents {

TDokumFrm::TDokumFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_kursy(kursy), m_listy(listy)
{
    setObjectName(QStringLiteral("DokumFrm"));
    EdKontrahent = new QComboBox(this);
    EdKontrahent->setEditable(true);
    EdKontrahent->setInsertPolicy(QComboBox::NoInsert);
    EdKontrahent->setMinimumWidth(360);
    EdNrDokum = new QLineEdit(this);
    EdDataDokum = new DataEdit(this);
    // A new dialog starts on today's date; Dopisz does not reset it later, so the next new
    // document keeps the last date entered.
    EdDataDokum->ustaw(Date::fromQDate(Clock::today()));
    KopiujNrBtn = new PrzyciskKopiuj(EdNrDokum, this);
    // Each copy button is bound to the field it copies from.
    KopiujDateBtn = new PrzyciskKopiuj(EdDataDokum, this);

    auto *dane = new QGroupBox(QStringLiteral("Dane dokumentu"), this);
    auto *daneL = new QGridLayout(dane);
    auto etykieta = [this](const QString &tekst, QWidget *pole) { return DialogStyle::etykieta(this, tekst, pole); };
    daneL->addWidget(etykieta(QStringLiteral("&Kontrahent"), EdKontrahent), 0, 0);
    daneL->addWidget(EdKontrahent, 0, 1, 1, 2);
    daneL->addWidget(etykieta(QStringLiteral("&Numer dokumentu"), EdNrDokum), 1, 0);
    daneL->addWidget(EdNrDokum, 1, 1);
    daneL->addWidget(KopiujNrBtn, 1, 2);
    daneL->addWidget(etykieta(QStringLiteral("&Data dokumentu"), EdDataDokum), 2, 0);
    auto *dataL = new QHBoxLayout;
    dataL->addWidget(EdDataDokum);
    dataL->addStretch();
    daneL->addLayout(dataL, 2, 1);
    daneL->addWidget(KopiujDateBtn, 2, 2);

    // The panel owns the amount, rate and PLN editors; the members below only alias them, so they
    // stay valid as long as the panel does.
    Kwoty = new PanelKwot(QStringLiteral("&Wstaw kurs   NBP"), true, this);
    EdNettoWAL = Kwoty->EdNetto;
    EdVatWAL = Kwoty->EdVat;
    EdBruttoWAL = Kwoty->EdBrutto;
    EdDataKursu = Kwoty->EdDataKursu;
    EdKursWAL = Kwoty->EdKurs;
    WstawKursBtn = Kwoty->WstawKursBtn;
    EdNettoPLN = Kwoty->EdNettoPLN;
    EdVatPLN = Kwoty->EdVatPLN;
    EdBruttoPLN = Kwoty->EdBruttoPLN;
    KopiujBruttoBtn = Kwoty->KopiujBruttoBtn;

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    // As the default button, Enter in any field triggers the save.
    PostBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dane);
    layout->addWidget(Kwoty);
    layout->addLayout(DialogStyle::buttonRow({PostBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);

    // Any edit in the panel recomputes the PLN amounts at once.
    connect(Kwoty, &PanelKwot::zmieniono, this, &TDokumFrm::Przelicz);
    connect(WstawKursBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumFrm::WstawKursBtnClick));
    connect(PostBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumFrm::PostBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Only the new flag and the kind are filled in, which is all Faktura::Tytul is given to pick the
// window title.
void TDokumFrm::OpiszPola()
{
    PolaDokumentu p;
    p.nowy = NowaPozycja;
    p.operacja = Operacja;
    setWindowTitle(Faktura::Tytul(p));
    Kwoty->ustawWalute(KodWAL);
}

// The typed text is saved before the list is cleared and is put back afterwards. If the contractor
// list cannot be opened, the combo has no items but still shows that text.
void TDokumFrm::WczytajKontrah()
{
    const QString wpisany = EdKontrahent->currentText();
    EdKontrahent->clear();
    if (m_listy.OtworzKontrah())
        EdKontrahent->addItems(m_listy.Kontrahenci());
    EdKontrahent->setCurrentText(wpisany);
}

void TDokumFrm::Dopisz(int aFirmaId, TOperacja aOperacja, const QString &sKodWal)
{
    NowaPozycja = true;
    Operacja = aOperacja;
    Firma_Id = aFirmaId;
    KodWAL = sKodWal;
    // RodzTrans is looked up after Operacja is set, because it is the code of that kind.
    RodzTrans = KodOper[Operacja];
    EdKontrahent->setCurrentText(QString());
    EdNrDokum->clear();
    EdNettoWAL->ustaw(Currency());
    EdVatWAL->ustaw(Currency());
    EdDataKursu->ustaw(Date());
    EdKursWAL->ustaw(Currency());
    Przelicz();
    OpiszPola();
    WczytajKontrah();
    EdKontrahent->setFocus();
    exec();
}

// If qTrans is closed or has no row with this id, the dialog is not shown. NowaPozycja and TransId
// are still left set.
void TDokumFrm::Popraw(int aTransId)
{
    NowaPozycja = false;
    TransId = aTransId;
    db::Dataset &q = m_listy.qTrans;
    if (!q.isActive() || !q.locate(QStringLiteral("TRANS_ID"), aTransId))
        return;
    Firma_Id = q.field(QStringLiteral("FIRMA_ID")).asInt();
    RodzTrans = q.field(QStringLiteral("KOD_OPER")).asString().trimmed();
    // The kind comes from the row's code, so the dialog follows the row and not the kind chosen in
    // the list.
    Operacja = KodNaOper(RodzTrans);
    KodWAL = q.field(QStringLiteral("KOD_WAL")).asString().trimmed();
    EdKontrahent->setCurrentText(q.field(QStringLiteral("KONTRAHENT")).asString().trimmed());
    EdNrDokum->setText(q.field(QStringLiteral("NR_DOKUM")).asString().trimmed());
    EdDataDokum->ustaw(q.field(QStringLiteral("DATA_TRANS")).asDate());
    EdNettoWAL->ustaw(q.field(QStringLiteral("NETTO_WAL")).asCurrency());
    EdVatWAL->ustaw(q.field(QStringLiteral("VAT_WAL")).asCurrency());
    EdDataKursu->ustaw(q.field(QStringLiteral("DATA_KURS")).asDate());
    EdKursWAL->ustaw(q.field(QStringLiteral("KURS")).asCurrency());
    OpiszPola();
    Przelicz();
    WczytajKontrah();
    EdKontrahent->setFocus();
    exec();
}

// A snapshot of the dialog's state and fields, which is everything ZapisDokumentu needs.
PolaDokumentu TDokumFrm::Pola() const
{
    PolaDokumentu p;
    p.nowy = NowaPozycja;
    p.transId = TransId;
    p.firmaId = Firma_Id;
    p.operacja = Operacja;
    p.kodWal = KodWAL;
    p.kontrahent = EdKontrahent->currentText();
    p.nrDokum = EdNrDokum->text();
    p.dataDokumentu = EdDataDokum->data();
    p.dataKursu = EdDataKursu->data();
    p.netto = EdNettoWAL->wartosc();
    p.vat = EdVatWAL->wartosc();
    p.kurs = EdKursWAL->wartosc();
    return p;
}

void TDokumFrm::Przelicz()
{
    // wpisane gives nothing until the inputs are usable; in that case the PLN amounts shown are
    // left unchanged.
    if (const auto w = Kwoty->wpisane())
        Kwoty->pokaz(Faktura::Przelicz(w->netto, w->vat, w->kurs));
}

void TDokumFrm::WstawKursBtnClick()
{
    // The proposal is for the document's date and currency. A warning means there is no usable
    // rate: it is shown and the panel is left as it was.
    const rates::PropozycjaKursu p = rates::PropozycjaKursu::Dokumentu(m_kursy, EdDataDokum->data(), KodWAL);
    if (!p.ostrzezenie.isEmpty()) {
        Uwaga(p.ostrzezenie);
        return;
    }
    Kwoty->ustawKurs(p.dataKursu, p.kurs);
    Przelicz();
}

// NewTransId keeps the written document's id for the caller after accept; a refused or cancelled
// save leaves the dialog open.
void TDokumFrm::PostBtnClick()
{
    const std::optional<int> id = ZapisDokumentu::Zapisz(m_sesja, m_listy, Pola(), m_kursy, MessageSink::program());
    if (!id)
        return;
    NewTransId = *id;
    accept();
}

} // namespace documents
