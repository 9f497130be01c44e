/*
 * Builds and runs the modal dialog for one bank operation of the foreign-currency account. It
 * takes a counterparty, number, date and amount in the currency, plus a rate group with the rate
 * day, the rate and a computed, read-only PLN value. Dopisz prepares a new operation for a
 * company, an operation kind and a currency. Popraw fills the fields from the row it finds in
 * ListyDokumentow::qTrans. The "Wstaw kurs NBP" button asks rates::PropozycjaKursu for the rate
 * that fits the document date. "Zapisz" passes Pola() to ZapisDokumentu::Zapisz, keeps the
 * returned id in NewTrans_Id and accepts. A check box excluding the operation from differences is
 * shown and saved only for kinds where OperacjaBankowa::MaPoleNieLicz is true.
 */
#include "documents/windows/TTransBankFrm.h"

#include "core/Clock.h"
#include "core/Komunikaty.h"
#include "core/MessageSink.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/KwotaEdit.h"
#include "core/gui/UserAction.h"
#include "documents/ListyDokumentow.h"
#include "documents/OperacjaBankowa.h"
#include "documents/ZapisDokumentu.h"
#include "rates/PropozycjaKursu.h"

#include <QCheckBox>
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

TTransBankFrm::TTransBankFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_kursy(kursy), m_listy(listy)
{
    setObjectName(QStringLiteral("TransBankFrm"));
    auto etykieta = [this](const QString &tekst, QWidget *pole) { return DialogStyle::etykieta(this, tekst, pole); };
    EdKontrahent = new QComboBox(this);
    EdKontrahent->setEditable(true);
    // Free typing is allowed; NoInsert keeps typed names out of the drop-down list.
    EdKontrahent->setInsertPolicy(QComboBox::NoInsert);
    EdKontrahent->setMinimumWidth(340);
    EdNrDokum = new QLineEdit(this);
    EdDataDokum = new DataEdit(this);
    EdDataDokum->ustaw(Date::fromQDate(Clock::today()));
    EdNettoWAL = new KwotaEdit(2, this);
    EdNieLiczRozn = new QCheckBox(QStringLiteral("Nie licz różnicy kursowej od tej transakcji "), this);
    auto *dane = new QGroupBox(QStringLiteral("Dane dokumentu"), this);
    auto *daneL = new QGridLayout(dane);
    daneL->addWidget(etykieta(QStringLiteral("&Kontrahent"), EdKontrahent), 0, 0);
    daneL->addWidget(EdKontrahent, 0, 1);
    daneL->addWidget(etykieta(QStringLiteral("&Numer dokumentu"), EdNrDokum), 1, 0);
    daneL->addWidget(EdNrDokum, 1, 1);
    daneL->addWidget(etykieta(QStringLiteral("&Data dokumentu"), EdDataDokum), 2, 0);
    daneL->addWidget(EdDataDokum, 2, 1, Qt::AlignLeft);
    // Label and group texts stay empty until OpiszPola fills in the currency code.
    m_kwotaEtykieta = etykieta(QString(), EdNettoWAL);
    daneL->addWidget(m_kwotaEtykieta, 3, 0);
    daneL->addWidget(EdNettoWAL, 3, 1, Qt::AlignLeft);
    daneL->addWidget(EdNieLiczRozn, 4, 0, 1, 2);

    EdDataKursu = new DataEdit(this);
    EdKursWAL = new KwotaEdit(4, this);
    WstawKursBtn = new QPushButton(QStringLiteral("&Wstaw kurs NBP"), this);
    // Only Przelicz writes this field; the user cannot edit it.
    EdNettoPLN = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    m_kursGrupa = new QGroupBox(this);
    auto *kursL = new QGridLayout(m_kursGrupa);
    kursL->addWidget(etykieta(QStringLiteral("Kurs z dnia"), EdDataKursu), 0, 0);
    kursL->addWidget(EdDataKursu, 0, 1, Qt::AlignLeft);
    m_kursEtykieta = etykieta(QString(), EdKursWAL);
    kursL->addWidget(m_kursEtykieta, 1, 0);
    kursL->addWidget(EdKursWAL, 1, 1, Qt::AlignLeft);
    kursL->addWidget(WstawKursBtn, 1, 2);
    kursL->addWidget(new QLabel(QStringLiteral("Kwota transakcji w PLN"), this), 2, 0);
    kursL->addWidget(EdNettoPLN, 2, 1, Qt::AlignLeft);

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dane);
    layout->addWidget(m_kursGrupa);
    layout->addLayout(DialogStyle::buttonRow({PostBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);

    // Editing the amount or the rate recomputes the PLN value when the field loses focus.
    for (KwotaEdit *e : {EdNettoWAL, EdKursWAL})
        connect(e, &QLineEdit::editingFinished, this, &TTransBankFrm::Przelicz);
    connect(WstawKursBtn, &QPushButton::clicked, this, UserAction::slot(this, &TTransBankFrm::WstawKursBtnClick));
    connect(PostBtn, &QPushButton::clicked, this, UserAction::slot(this, &TTransBankFrm::PostBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The window title depends on both the new/correct flag and the operation kind, so Operacja must
// be set before this runs.
void TTransBankFrm::OpiszPola()
{
    PolaDokumentu p;
    p.nowy = NowaPozycja;
    p.operacja = Operacja;
    setWindowTitle(OperacjaBankowa::Tytul(p));
    m_kwotaEtykieta->setText(QStringLiteral("Kwota transakcji w ") + KodWAL);
    m_kursGrupa->setTitle(QStringLiteral("Kurs ") + KodWAL);
    m_kursEtykieta->setText(QStringLiteral("Kurs ") + KodWAL);
    // The check box only for withdrawals.
    EdNieLiczRozn->setVisible(OperacjaBankowa::MaPoleNieLicz(Operacja));
}

void TTransBankFrm::UstawKontrolki()
{
    const QString wpisany = EdKontrahent->currentText();
    EdKontrahent->clear();
    if (m_listy.OtworzKontrah())
        EdKontrahent->addItems(m_listy.Kontrahenci());
    EdKontrahent->setCurrentText(wpisany);
}

void TTransBankFrm::Dopisz(int aFirmaId, TOperacja aOperacja, const QString &sKodWal)
{
    NowaPozycja = true;
    Firma_Id = aFirmaId;
    // Operacja is set before OpiszPola below, which decides the title and the check box's
    // visibility from it.
    Operacja = aOperacja;
    KodWAL = sKodWal;
    // The document date and the rate day stay as they were last time.
    EdKontrahent->setCurrentText(QString());
    EdNrDokum->clear();
    EdNettoWAL->ustaw(Currency());
    EdKursWAL->ustaw(Currency());
    // Cleared so an exclusion from the previous entry does not carry over to a new one.
    EdNieLiczRozn->setChecked(false);
    // Przelicz runs before OpiszPola and UstawKontrolki. With the amount and rate cleared, the PLN
    // field changes only if both still read as valid values.
    Przelicz();
    OpiszPola();
    UstawKontrolki();
    EdKontrahent->setFocus();
    exec();
}

void TTransBankFrm::Popraw(int aTransId)
{
    NowaPozycja = false;
    TransId = aTransId;
    db::Dataset &q = m_listy.qTrans;
    // Nothing is shown when the dataset is closed or the id is missing, though NowaPozycja and
    // TransId are already overwritten.
    if (!q.isActive() || !q.locate(QStringLiteral("TRANS_ID"), aTransId))
        return;
    UstawKontrolki();
    Firma_Id = q.field(QStringLiteral("FIRMA_ID")).asInt();
    // The stored letter is turned back into a TOperacja, so OpiszPola and Pola treat the row by
    // its kind.
    Operacja = KodNaOper(q.field(QStringLiteral("KOD_OPER")).asString().trimmed());
    KodWAL = q.field(QStringLiteral("KOD_WAL")).asString().trimmed();
    EdKontrahent->setCurrentText(q.field(QStringLiteral("KONTRAHENT")).asString().trimmed());
    EdNrDokum->setText(q.field(QStringLiteral("NR_DOKUM")).asString().trimmed());
    EdDataDokum->ustaw(q.field(QStringLiteral("DATA_TRANS")).asDate());
    EdNettoWAL->ustaw(q.field(QStringLiteral("NETTO_WAL")).asCurrency());
    EdDataKursu->ustaw(q.field(QStringLiteral("DATA_KURS")).asDate());
    EdKursWAL->ustaw(q.field(QStringLiteral("KURS")).asCurrency());
    // Only the exact value "T" ticks the box; any other content, empty included, leaves it
    // unticked.
    EdNieLiczRozn->setChecked(q.field(QStringLiteral("NIE_LICZ_ROZN")).asString() == QLatin1String("T"));
    OpiszPola();
    Przelicz();
    EdKontrahent->setFocus();
    exec();
}

PolaDokumentu TTransBankFrm::Pola() const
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
    p.kurs = EdKursWAL->wartosc();
    // A ticked box counts only for kinds that show it. A row loaded with "T" for another kind is
    // saved without the exclusion.
    p.nieLiczRoznic = OperacjaBankowa::MaPoleNieLicz(Operacja) && EdNieLiczRozn->isChecked();
    return p;
}

void TTransBankFrm::Przelicz()
{
    const auto kwota = EdNettoWAL->wartoscJesliPoprawna();
    const auto kurs = EdKursWAL->wartoscJesliPoprawna();
    if (kwota && kurs)
        EdNettoPLN->ustaw(OperacjaBankowa::Przelicz(*kwota, *kurs));
}

void TTransBankFrm::WstawKursBtnClick()
{
    // The proposal is based on the document date currently typed, not on the rate-day field.
    const rates::PropozycjaKursu p = rates::PropozycjaKursu::Dokumentu(m_kursy, EdDataDokum->data(), KodWAL);
    // On a warning, the rate day and the rate are left untouched and the user only sees the
    // message.
    if (!p.ostrzezenie.isEmpty()) {
        Uwaga(p.ostrzezenie);
        return;
    }
    EdDataKursu->ustaw(p.dataKursu);
    EdKursWAL->ustaw(p.kurs);
    Przelicz();
}

void TTransBankFrm::PostBtnClick()
{
    // An empty result means saving failed and its messages went to the program's MessageSink. The
    // dialog stays open for correction.
    const std::optional<int> id = ZapisDokumentu::Zapisz(m_sesja, m_listy, Pola(), m_kursy, MessageSink::program());
    if (!id)
        return;
    NewTrans_Id = *id;
    accept();
}

} // namespace documents
