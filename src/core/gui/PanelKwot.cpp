/*
 * Builds three side-by-side groups: the amounts in the currency with a computed gross, the rate's
 * day and rate with a button, and read-only PLN amounts. Dialogs reach the fields through public
 * pointers, read net, VAT and rate with wpisane(), push results back with pokaz() and ustawKurs(),
 * and recompute when zmieniono fires.
 */
#include "core/gui/PanelKwot.h"

#include "core/gui/DataEdit.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/KwotaEdit.h"
#include "core/gui/PrzyciskKopiuj.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace core {

PanelKwot::PanelKwot(const QString &podpisWstawKurs, bool kopiujBrutto, QWidget *parent) : QWidget(parent)
{
    EdNetto = new KwotaEdit(2, this);
    EdVat = new KwotaEdit(2, this);
    // Gross in the currency is computed by the dialog, never typed.
    EdBrutto = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    m_kwotyWal = new QGroupBox(this);
    auto *walL = new QGridLayout(m_kwotyWal);
    walL->addWidget(DialogStyle::etykieta(this, QStringLiteral("Netto"), EdNetto), 0, 0);
    walL->addWidget(EdNetto, 0, 1);
    walL->addWidget(DialogStyle::etykieta(this, QStringLiteral("VAT"), EdVat), 1, 0);
    walL->addWidget(EdVat, 1, 1);
    // Brutto gets a plain label with no buddy, because its field is read-only and takes no focus.
    walL->addWidget(new QLabel(QStringLiteral("Brutto"), this), 2, 0);
    walL->addWidget(EdBrutto, 2, 1);

    EdDataKursu = new DataEdit(this);
    // The rate field has 4 decimals; amounts have 2.
    EdKurs = new KwotaEdit(4, this);
    WstawKursBtn = new QPushButton(podpisWstawKurs, this);
    m_kursGrupa = new QGroupBox(this);
    auto *kursL = new QGridLayout(m_kursGrupa);
    kursL->addWidget(DialogStyle::etykieta(this, QStringLiteral("Kurs z dnia"), EdDataKursu), 0, 0);
    kursL->addWidget(EdDataKursu, 0, 1);
    // The rate's label starts empty until ustawWalute names the currency.
    m_kursEtykieta = DialogStyle::etykieta(this, QString(), EdKurs);
    kursL->addWidget(m_kursEtykieta, 1, 0);
    kursL->addWidget(EdKurs, 1, 1);
    kursL->addWidget(WstawKursBtn, 2, 0, 1, 2);

    EdNettoPLN = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    EdVatPLN = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    EdBruttoPLN = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    auto *pln = new QGroupBox(QStringLiteral("Kwoty transakcji w PLN"), this);
    auto *plnL = new QGridLayout(pln);
    plnL->addWidget(new QLabel(QStringLiteral("Netto"), this), 0, 0);
    plnL->addWidget(EdNettoPLN, 0, 1);
    plnL->addWidget(new QLabel(QStringLiteral("VAT"), this), 1, 0);
    plnL->addWidget(EdVatPLN, 1, 1);
    plnL->addWidget(new QLabel(QStringLiteral("Brutto"), this), 2, 0);
    plnL->addWidget(EdBruttoPLN, 2, 1);
    // KopiujBruttoBtn stays null when no copy button is asked for, so callers must check it.
    if (kopiujBrutto) {
        KopiujBruttoBtn = new PrzyciskKopiuj(EdBruttoPLN, this);
        plnL->addWidget(KopiujBruttoBtn, 2, 2);
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_kwotyWal);
    layout->addWidget(m_kursGrupa);
    layout->addWidget(pln);

    // These are connected after KwotaEdit's own tidying slot, so zmieniono fires once the text has
    // been reformatted.
    for (KwotaEdit *e : {EdNetto, EdVat, EdKurs})
        connect(e, &QLineEdit::editingFinished, this, &PanelKwot::zmieniono);
}

std::optional<PanelKwot::Wpisane> PanelKwot::wpisane() const
{
    const auto netto = EdNetto->wartoscJesliPoprawna();
    const auto vat = EdVat->wartoscJesliPoprawna();
    const auto kurs = EdKurs->wartoscJesliPoprawna();
    // One unreadable field is enough to give nothing, so the dialog never computes from partial
    // input.
    if (!netto || !vat || !kurs)
        return std::nullopt;
    return Wpisane{*netto, *vat, *kurs};
}

void PanelKwot::pokaz(const KwotyPLN &k)
{
    // A zero value shows as an empty field, because KwotaEdit::ustaw clears the text for zero.
    EdBrutto->ustaw(k.bruttoWal);
    EdNettoPLN->ustaw(k.nettoPln);
    EdVatPLN->ustaw(k.vatPln);
    EdBruttoPLN->ustaw(k.bruttoPln);
}

void PanelKwot::ustawKurs(Date dzien, Currency kurs)
{
    EdDataKursu->ustaw(dzien);
    EdKurs->ustaw(kurs);
}

void PanelKwot::ustawWalute(const QString &kodWal)
{
    m_kwotyWal->setTitle(QStringLiteral("Kwoty transakcji w ") + kodWal);
    m_kursGrupa->setTitle(QStringLiteral("Kurs ") + kodWal);
    m_kursEtykieta->setText(QStringLiteral("Kurs ") + kodWal);
}

} // namespace core
