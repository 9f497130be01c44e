/*
 * Runs any PrzebiegZRaportem in a modal dialog built from its Opis: a report page, an optional
 * hidden text page, a run button and a close button. UruchomBtnClick asks the run's question,
 * closes the lists, disables both buttons and calls Uruchom with a callback that appends each line
 * to Raport. Afterwards the hidden page gets the text from Tekst. The dialog owns the run through
 * m_przebieg, and m_trwa blocks closeEvent and reject while an attempt works.
 */
#include "posting/windows/TPrzebiegFrm.h"

#include "core/TGlobal.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/UserAction.h"
#include "posting/windows/RaportLista.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace posting {

TPrzebiegFrm::TPrzebiegFrm(std::unique_ptr<PrzebiegZRaportem> przebieg, QWidget *parent)
    : QDialog(parent), m_przebieg(std::move(przebieg))
{
    const PrzebiegZRaportem::Opis &opis = m_przebieg->opis();
    setObjectName(opis.nazwaOkna);
    setWindowTitle(opis.tytul);
    Strony = new QTabWidget(this);
    Raport = RaportLista::naStronie(Strony, opis.strona);
    if (!opis.stronaTekstu.isEmpty()) {
        Instrukcje = new QPlainTextEdit(Strony);
        Instrukcje->setObjectName(QStringLiteral("Instrukcje"));
        Instrukcje->setReadOnly(true);
        Instrukcje->setLineWrapMode(QPlainTextEdit::NoWrap);
        // addTab returns the new page's index, here 1 after the report page, and that page is
        // hidden at once.
        Strony->setTabVisible(Strony->addTab(Instrukcje, opis.stronaTekstu), false);
    }

    UruchomBtn = new QPushButton(opis.przycisk, this);
    UruchomBtn->setObjectName(opis.nazwaPrzycisku);
    UruchomBtn->setDefault(true);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Strony, 1);
    layout->addLayout(core::DialogStyle::buttonRow({UruchomBtn, ZamknijBtn}));

    connect(UruchomBtn, &QPushButton::clicked, this, core::UserAction::slot(this, &TPrzebiegFrm::UruchomBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &TPrzebiegFrm::close);
}

TPrzebiegFrm::~TPrzebiegFrm() = default;

void TPrzebiegFrm::Execute()
{
    setWindowTitle(core::Global.aktFirmaNzw().trimmed());
    m_zakonczono = false;
    m_trwa = false;
    UruchomBtn->setEnabled(true);
    ZamknijBtn->setEnabled(true);
    Raport->clear();
    if (Instrukcje)
        Instrukcje->clear();
    Strony->setCurrentIndex(0);
    exec();
}

void TPrzebiegFrm::UruchomBtnClick()
{
    if (!m_przebieg->Potwierdz())
        return;
    if (ZamknijListy)
        ZamknijListy();
    m_trwa = true;
    UruchomBtn->setEnabled(false);
    ZamknijBtn->setEnabled(false);
    Raport->clear();
    // However the attempt ends (an error too), the window can be closed; an
    // attempt that ran is the only one of this opening.
    PrzebiegZRaportem::Wynik wynik = PrzebiegZRaportem::Wynik::Przerwany;
    struct Koniec
    {
        TPrzebiegFrm *okno;
        // wynik is held by reference and declared before koniec, so it outlives the guard, and the
        // destructor reads the value Uruchom assigned. If Uruchom throws, the destructor still
        // reads Przerwany, so the run button stays disabled.
        const PrzebiegZRaportem::Wynik &wynik;
        ~Koniec()
        {
            const bool pominiety = wynik == PrzebiegZRaportem::Wynik::Pominiety;
            okno->m_trwa = false;
            // For example, a Pominiety outcome enables the run button again and leaves the focus
            // alone. Zakonczony or Przerwany disable the button and move the focus to Zamknij.
            okno->UruchomBtn->setEnabled(pominiety);
            okno->ZamknijBtn->setEnabled(true);
            if (!pominiety)
                okno->ZamknijBtn->setFocus();
        }
    } koniec{this, wynik};
    wynik = m_przebieg->Uruchom(core::Global.aktFirmaId(), [this](const QString &linia) { Raport->dopisz(linia); });
    if (Instrukcje)
        Instrukcje->setPlainText(m_przebieg->Tekst());
    m_zakonczono = wynik == PrzebiegZRaportem::Wynik::Zakonczony;
}

void TPrzebiegFrm::closeEvent(QCloseEvent *event)
{
    if (m_trwa) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TPrzebiegFrm::reject()
{
    if (!m_trwa)
        QDialog::reject();
}

} // namespace posting
