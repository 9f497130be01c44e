/*
 * Runs the dialog for one repayment of a foreign-currency loan. Dopisz and Popraw load the loan
 * into Transakcja, fill the fields (empty for a new repayment, from the list's current row for a
 * correction), put the currency into the captions and block in exec. Przelicz shows the PLN amount
 * whenever both the amount and the rate can be read. Zapisz collects the fields through Pola, lets
 * SplataKredytu validate them and has ZapisRozliczenia write the repayment through the list before
 * the dialog closes.
 */
#include "settlements/windows/TRozlKredytFrm.h"

#include "core/Clock.h"
#include "core/MessageSink.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/KwotaEdit.h"
#include "core/gui/UserAction.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/SplataKredytu.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace settlements {

// The session, totals, list and rate source are held by reference, so they must outlive the
// dialog, which is built once and then reused for every repayment.
TRozlKredytFrm::TRozlKredytFrm(db::DbSession &sesja, SumyRozliczen &sumy, ListaRozliczen &lista, rates::ZrodloKursow &kursy,
                               QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_sumy(sumy), m_lista(lista), m_kursy(kursy)
{
    setObjectName(QStringLiteral("RozlKredytFrm"));
    auto etykieta = [this](const QString &tekst, QWidget *pole) { return DialogStyle::etykieta(this, tekst, pole); };
    EdBank = new QLineEdit(this);
    EdBank->setReadOnly(true);
    EdBank->setMinimumWidth(300);
    EdNrDokum = new QLineEdit(this);
    EdDataDokum = new DataEdit(this);
    // A new repayment starts with the date of the previous one; the first with today.
    EdDataDokum->ustaw(Date::fromQDate(Clock::today()));
    EdKwota = new KwotaEdit(2, this);
    EdKurs = new KwotaEdit(4, this);
    // The PLN amount is read-only; only Przelicz sets it.
    EdKwotaPLN = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    auto *dane = new QGroupBox(QStringLiteral("Dane dokumentu"), this);
    auto *l = new QGridLayout(dane);
    l->addWidget(etykieta(QStringLiteral("&Bank"), EdBank), 0, 0);
    l->addWidget(EdBank, 0, 1);
    l->addWidget(etykieta(QStringLiteral("&Numer dokumentu"), EdNrDokum), 1, 0);
    l->addWidget(EdNrDokum, 1, 1);
    l->addWidget(etykieta(QStringLiteral("&Data dokumentu"), EdDataDokum), 2, 0);
    l->addWidget(EdDataDokum, 2, 1, Qt::AlignLeft);
    // The amount and rate captions start empty; OpiszPola adds the loan's currency code each time
    // the dialog is filled.
    m_kwotaEtykieta = etykieta(QString(), EdKwota);
    l->addWidget(m_kwotaEtykieta, 3, 0);
    l->addWidget(EdKwota, 3, 1, Qt::AlignLeft);
    m_kursEtykieta = etykieta(QString(), EdKurs);
    l->addWidget(m_kursEtykieta, 4, 0);
    l->addWidget(EdKurs, 4, 1, Qt::AlignLeft);
    l->addWidget(new QLabel(QStringLiteral("Kwota spłaty w PLN"), this), 5, 0);
    l->addWidget(EdKwotaPLN, 5, 1, Qt::AlignLeft);
    ZapiszBtn = new QPushButton(QStringLiteral("Zapisz"), this);
    ZapiszBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("Anuluj"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dane);
    layout->addLayout(DialogStyle::buttonRow({ZapiszBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);
    // Recalculating on editingFinished rather than on every keystroke leaves a half-typed value
    // alone until its field is left.
    for (KwotaEdit *e : {EdKwota, EdKurs})
        connect(e, &QLineEdit::editingFinished, this, &TRozlKredytFrm::Przelicz);
    // Saving goes through UserAction::slot, while Anuluj rejects the dialog directly.
    connect(ZapiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozlKredytFrm::ZapiszBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The title depends on whether the repayment is new, and the bank shown is the loan's
// counterparty.
void TRozlKredytFrm::OpiszPola()
{
    setWindowTitle(SplataKredytu::Tytul(NowaPozycja));
    EdBank->setText(Transakcja.Kontrahent());
    m_kwotaEtykieta->setText(QStringLiteral("Kwota spłaty ") + Transakcja.KodWAL());
    m_kursEtykieta->setText(QStringLiteral("Kurs ") + Transakcja.KodWAL());
}

// Sets the id to 0 and clears the number and the amounts, but leaves the date field as it is.
void TRozlKredytFrm::Dopisz(int Trans_Id)
{
    NowaPozycja = true;
    Rozlicz_Id = 0;
    Transakcja.Wczytaj(Trans_Id, m_sumy);
    EdNrDokum->clear();
    EdKwota->ustaw(Currency());
    EdKurs->ustaw(Currency());
    // The PLN field is cleared as well, because nothing recalculates it until a readable amount
    // and rate are entered.
    EdKwotaPLN->ustaw(Currency());
    OpiszPola();
    EdNrDokum->setFocus();
    exec();
}

void TRozlKredytFrm::Popraw(int Rozlicz_Id_)
{
    // The repayment is sought in the list's open dataset, and locate also makes it the current
    // row. An inactive dataset or an unknown id returns without showing the dialog.
    db::Dataset &q = m_lista.qRozlicz;
    if (!q.isActive() || !q.locate(QStringLiteral("ROZLICZ_ID"), Rozlicz_Id_))
        return;
    NowaPozycja = false;
    Rozlicz_Id = Rozlicz_Id_;
    // The loan is read from the row's TRANS_ID, not passed in by the caller.
    Transakcja.Wczytaj(q.field(QStringLiteral("TRANS_ID")).asInt(), m_sumy);
    EdNrDokum->setText(q.field(QStringLiteral("NR_DOKUM")).asString().trimmed());
    EdDataDokum->ustaw(q.field(QStringLiteral("DATA_ROZL")).asDate());
    EdKwota->ustaw(q.field(QStringLiteral("NETTO_WAL")).asCurrency());
    EdKurs->ustaw(q.field(QStringLiteral("KURS")).asCurrency());
    OpiszPola();
    // No PLN value is loaded from the row; Przelicz recomputes it from the amount and rate just
    // set.
    Przelicz();
    EdNrDokum->setFocus();
    exec();
}

// Copies the dialog's state into the structure that validation and saving share. The VAT, rate
// date and deposit fields are not set here, since a repayment has none of them.
PolaRozliczenia TRozlKredytFrm::Pola() const
{
    PolaRozliczenia p;
    p.nowy = NowaPozycja;
    p.rozliczId = Rozlicz_Id;
    p.dokument = Transakcja;
    p.nrDokum = EdNrDokum->text();
    p.dataZaplaty = EdDataDokum->data();
    p.netto = EdKwota->wartosc();
    p.kurs = EdKurs->wartosc();
    return p;
}

void TRozlKredytFrm::Przelicz()
{
    // Both values have to be readable. If either is not, the PLN field keeps its previous value
    // instead of being cleared.
    const auto kwota = EdKwota->wartoscJesliPoprawna();
    const auto kurs = EdKurs->wartoscJesliPoprawna();
    if (kwota && kurs)
        EdKwotaPLN->ustaw(SplataKredytu::Przelicz(*kwota, *kurs));
}

// When validation refuses, it reports through the program sink and the dialog stays open for
// correction. Only after the write does accept end the exec started in Dopisz or Popraw.
void TRozlKredytFrm::ZapiszBtnClick()
{
    const PolaRozliczenia p = Pola();
    if (!SplataKredytu::Zatwierdz(p, m_kursy, MessageSink::program()))
        return;
    ZapisRozliczenia::ZapiszSplate(m_sesja, m_lista, p);
    accept();
}

} // namespace settlements
