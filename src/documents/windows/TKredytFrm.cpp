/*
 * Builds and runs the modal dialog for entering or correcting a foreign-currency loan document:
 * lender, number, date, the amount in the currency, its rate, and the PLN value, which is computed
 * and shown read-only. Dopisz starts a new loan from a company, an operation and a currency code.
 * Popraw loads an existing one from the row it locates in the shared qTrans dataset of
 * ListyDokumentow. Both fill the fields, set the title and labels, reload the lender list and then
 * block in exec(). On "Zapisz", Pola gathers the state into a PolaDokumentu for
 * ZapisDokumentu::ZapiszKredyt, and the dialog closes as accepted only when that call returns
 * true.
 */
#include "documents/windows/TKredytFrm.h"

#include "core/Clock.h"
#include "core/MessageSink.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/KwotaEdit.h"
#include "core/gui/UserAction.h"
#include "db/DbSession.h"
#include "documents/Kredyt.h"
#include "documents/ListyDokumentow.h"
#include "documents/ZapisDokumentu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace documents {

TKredytFrm::TKredytFrm(db::DbSession &sesja, ListyDokumentow &listy, QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_listy(listy)
{
    setObjectName(QStringLiteral("KredytFrm"));
    auto etykieta = [this](const QString &tekst, QWidget *pole) { return DialogStyle::etykieta(this, tekst, pole); };
    EdKontrahent = new QComboBox(this);
    // The lender can be typed freely; with NoInsert, typed text is never added to the list as a
    // new item.
    EdKontrahent->setEditable(true);
    EdKontrahent->setInsertPolicy(QComboBox::NoInsert);
    EdKontrahent->setMinimumWidth(340);
    EdNrDokum = new QLineEdit(this);
    EdDataDokum = new DataEdit(this);
    EdDataDokum->ustaw(Date::fromQDate(Clock::today()));
    EdKwotaWAL = new KwotaEdit(2, this);
    EdKursWAL = new KwotaEdit(4, this);
    // Read-only: only Przelicz fills it, from the amount and the rate.
    EdKwotaPLN = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    auto *dane = new QGroupBox(QStringLiteral("Dane dokumentu"), this);
    auto *l = new QGridLayout(dane);
    l->addWidget(etykieta(QStringLiteral("&Pożyczkodawca"), EdKontrahent), 0, 0);
    l->addWidget(EdKontrahent, 0, 1);
    l->addWidget(etykieta(QStringLiteral("&Numer dokumentu"), EdNrDokum), 1, 0);
    l->addWidget(EdNrDokum, 1, 1);
    l->addWidget(etykieta(QStringLiteral("&Data dokumentu"), EdDataDokum), 2, 0);
    l->addWidget(EdDataDokum, 2, 1, Qt::AlignLeft);
    // Left empty here; OpiszPola writes the currency code into this label and the rate label once
    // KodWAL is known.
    m_kwotaEtykieta = etykieta(QString(), EdKwotaWAL);
    l->addWidget(m_kwotaEtykieta, 3, 0);
    l->addWidget(EdKwotaWAL, 3, 1, Qt::AlignLeft);
    m_kursEtykieta = etykieta(QString(), EdKursWAL);
    l->addWidget(m_kursEtykieta, 4, 0);
    l->addWidget(EdKursWAL, 4, 1, Qt::AlignLeft);
    l->addWidget(new QLabel(QStringLiteral("Kwota kredytu PLN"), this), 5, 0);
    l->addWidget(EdKwotaPLN, 5, 1, Qt::AlignLeft);

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dane);
    layout->addLayout(DialogStyle::buttonRow({PostBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);

    // Leaving either the amount or the rate field recomputes the PLN value.
    for (KwotaEdit *e : {EdKwotaWAL, EdKursWAL})
        connect(e, &QLineEdit::editingFinished, this, &TKredytFrm::Przelicz);
    connect(PostBtn, &QPushButton::clicked, this, UserAction::slot(this, &TKredytFrm::PostBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads NowaPozycja and KodWAL, so it must run after Dopisz or Popraw has set them.
void TKredytFrm::OpiszPola()
{
    PolaDokumentu p;
    p.nowy = NowaPozycja;
    setWindowTitle(Kredyt::Tytul(p));
    m_kwotaEtykieta->setText(QStringLiteral("Kwota kredytu ") + KodWAL);
    m_kursEtykieta->setText(QStringLiteral("Kurs ") + KodWAL);
}

void TKredytFrm::UstawKontrolki()
{
    // Keeps the typed text across the reload. If OtworzKontrah fails, the list stays empty but the
    // text is still restored.
    const QString wpisany = EdKontrahent->currentText();
    EdKontrahent->clear();
    if (m_listy.OtworzKontrah())
        EdKontrahent->addItems(m_listy.Kontrahenci());
    EdKontrahent->setCurrentText(wpisany);
}

void TKredytFrm::Dopisz(int aFirmaId, TOperacja aOperacja, const QString &sKodWal)
{
    NowaPozycja = true;
    FirmaId = aFirmaId;
    KodWAL = sKodWal;
    RodzTrans = KodOper[aOperacja];
    // The document date is not cleared, so a new loan starts with the date used last time.
    EdKontrahent->setCurrentText(QString());
    EdNrDokum->clear();
    EdKwotaWAL->ustaw(Currency());
    EdKursWAL->ustaw(Currency());
    // With both fields cleared, the PLN field changes only if the edits report a usable value;
    // otherwise it keeps its earlier content.
    Przelicz();
    OpiszPola();
    UstawKontrolki();
    EdKontrahent->setFocus();
    exec();
}

void TKredytFrm::Popraw(int aTransId)
{
    NowaPozycja = false;
    TransId = aTransId;
    db::Dataset &q = m_listy.qTrans;
    // If the dataset is closed or has no such TRANS_ID, the dialog is not shown, but NowaPozycja
    // and TransId have already been changed.
    if (!q.isActive() || !q.locate(QStringLiteral("TRANS_ID"), aTransId))
        return;
    UstawKontrolki();
    FirmaId = q.field(QStringLiteral("FIRMA_ID")).asInt();
    RodzTrans = q.field(QStringLiteral("KOD_OPER")).asString().trimmed();
    KodWAL = q.field(QStringLiteral("KOD_WAL")).asString().trimmed();
    EdKontrahent->setCurrentText(q.field(QStringLiteral("KONTRAHENT")).asString().trimmed());
    EdNrDokum->setText(q.field(QStringLiteral("NR_DOKUM")).asString().trimmed());
    EdDataDokum->ustaw(q.field(QStringLiteral("DATA_TRANS")).asDate());
    EdKwotaWAL->ustaw(q.field(QStringLiteral("NETTO_WAL")).asCurrency());
    EdKursWAL->ustaw(q.field(QStringLiteral("KURS")).asCurrency());
    OpiszPola();
    Przelicz();
    EdKontrahent->setFocus();
    exec();
}

// The operation is always toKredyt, whatever KOD_OPER was loaded into RodzTrans. No rate date or
// exclusion flag is passed.
PolaDokumentu TKredytFrm::Pola() const
{
    PolaDokumentu p;
    p.nowy = NowaPozycja;
    p.transId = TransId;
    p.firmaId = FirmaId;
    p.operacja = toKredyt;
    p.kodWal = KodWAL;
    p.kontrahent = EdKontrahent->currentText();
    p.nrDokum = EdNrDokum->text();
    p.dataDokumentu = EdDataDokum->data();
    p.netto = EdKwotaWAL->wartosc();
    p.kurs = EdKursWAL->wartosc();
    return p;
}

void TKredytFrm::Przelicz()
{
    const auto kwota = EdKwotaWAL->wartoscJesliPoprawna();
    const auto kurs = EdKursWAL->wartoscJesliPoprawna();
    // Only when both values parse is the PLN value replaced; otherwise the old PLN figure stays on
    // screen.
    if (kwota && kurs)
        EdKwotaPLN->ustaw(Kredyt::Przelicz(*kwota, *kurs));
}

void TKredytFrm::PostBtnClick()
{
    // On failure the dialog stays open with its input; the messages go to the program's
    // MessageSink.
    if (ZapisDokumentu::ZapiszKredyt(m_sesja, m_listy, Pola(), MessageSink::program()))
        accept();
}

} // namespace documents
