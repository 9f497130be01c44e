/*
 * Edits one company: its name, an optional NIP and a checkable list with one row per currency.
 * Dopisz and Popraw reset the dialog state and run it modally. PostBtnClick collects the check
 * marks in list order and passes everything to FirmyLogika::Zapisz, which decides whether to warn,
 * do nothing or save. The caller reads Zmodyfikowano and NewFirmaId after the modal call returns.
 */
#include "app/windows/TFirmaFrm.h"

#include "app/logic/FirmyLogika.h"
#include "app/logic/NumerNip.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "core/Komunikaty.h"
#include "core/Waluta.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace app {

TFirmaFrm::TFirmaFrm(FirmyLogika &firmy, QWidget *parent) : QDialog(parent), m_firmy(firmy)
{
    setObjectName(QStringLiteral("FirmaFrm"));
    EdNazwa = new QLineEdit(this);
    EdNazwa->setObjectName(QStringLiteral("EdNazwa"));
    auto *lblNazwa = new QLabel(QStringLiteral("&Nazwa firmy"), this);
    lblNazwa->setBuddy(EdNazwa);
    EdNip = new QLineEdit(this);
    EdNip->setObjectName(QStringLiteral("EdNip"));
    EdNip->setMaxLength(20);
    EdNip->setPlaceholderText(QStringLiteral("np. 123-456-32-18"));
    auto *lblNip = new QLabel(QStringLiteral("N&IP (nieobowiązkowy)"), this);
    lblNip->setBuddy(EdNip);
    auto *ramka = new QGroupBox(QStringLiteral("Wykonuje transakcje w walutach"), this);
    ListaWAL = new QListWidget(ramka);
    ListaWAL->setObjectName(QStringLiteral("ListaWAL"));
    ListaWAL->setMinimumSize(380, 440);
    auto *ramkaLayout = new QVBoxLayout(ramka);
    ramkaLayout->addWidget(ListaWAL);
    ZapiszBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    ZapiszBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblNazwa);
    layout->addWidget(EdNazwa);
    layout->addWidget(lblNip);
    layout->addWidget(EdNip);
    layout->addSpacing(6);
    layout->addWidget(ramka);
    layout->addLayout(DialogStyle::buttonRow({ZapiszBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);
    connect(ZapiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TFirmaFrm::PostBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFirmaFrm::wypelnijListe(const QList<bool> &zaznaczone)
{
    ListaWAL->clear();
    // Rows are built in TWaluta order from 0 to LiczbaWalut-1, so a row's position equals its
    // currency value; PostBtnClick reads the marks back by that position.
    for (int i = 0; i < LiczbaWalut; ++i) {
        auto *item = new QListWidgetItem(OpisWaluty(static_cast<TWaluta>(i)), ListaWAL);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // QList::value gives false past the end, so a list shorter than LiczbaWalut leaves the
        // remaining currencies unchecked.
        item->setCheckState(zaznaczone.value(i) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFirmaFrm::Dopisz()
{
    Edycja = false;
    FZmodyf = false;
    Firma_Id = 0;
    setWindowTitle(QStringLiteral("Nowa firma"));
    EdNazwa->clear();
    EdNip->clear();
    wypelnijListe(QList<bool>(LiczbaWalut, false));
    EdNazwa->setFocus();
    exec();
}

void TFirmaFrm::Popraw(int firmaId, const QString &nazwa)
{
    Edycja = true;
    // Cleared before exec(), so a cancelled dialog reports no change even after an earlier save in
    // the same session.
    FZmodyf = false;
    Firma_Id = firmaId;
    setWindowTitle(QStringLiteral("Poprawa danych firmy"));
    EdNazwa->setText(nazwa.trimmed());
    EdNip->setText(NumerNip::Format(m_firmy.Nip(firmaId)));
    wypelnijListe(m_firmy.WalutyFirmy(firmaId));
    EdNazwa->setFocus();
    exec();
}

void TFirmaFrm::PostBtnClick()
{
    QList<bool> zaznaczone;
    for (int i = 0; i < ListaWAL->count(); ++i)
        zaznaczone.append(ListaWAL->item(i)->checkState() == Qt::Checked);
    // A new company is always saved with id 0, whatever Firma_Id holds.
    const FirmyLogika::Wynik w = m_firmy.Zapisz(Edycja ? Firma_Id : 0, EdNazwa->text(), EdNip->text(), zaznaczone);
    // On a warning the dialog stays open with the typed values, so the user can correct them.
    if (!w.ostrzezenie.isEmpty()) {
        Uwaga(w.ostrzezenie);
        return;
    }
    // When Zapisz reports no change, the dialog also stays open and FZmodyf keeps its false value.
    if (!w.zmodyfikowano)
        return;
    FZmodyf = w.zmodyfikowano;
    FNewFirma_Id = w.nowaFirmaId;
    accept();
}

} // namespace app
