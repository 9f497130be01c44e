/*
 * Runs the list of one loan's repayments. Execute loads the loan, opens the list's dataset for it
 * and shows the window modally. After each change the amounts header is refreshed from
 * SumyRozliczen, and Popraw and Usuń are enabled only while the current row may be changed. Adding
 * and correcting go through the shared TRozlKredytFrm, and deleting goes straight through
 * ZapisRozliczenia::UsunSplate.
 */
#include "settlements/windows/TRozlKredytTbl.h"

#include "core/Komunikaty.h"
#include "core/gui/GridColumns.h"
#include "core/MessageSink.h"
#include "core/gui/UserAction.h"
#include "db/gui/DatasetGrid.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/NaglowekRozliczenia.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"
#include "settlements/windows/TNaglowekRozliczenia.h"
#include "settlements/windows/TRozlKredytFrm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace settlements {

// The grid is bound to the list's dataset once, here, before any loan is known; Execute later
// reopens that same dataset for each loan.
TRozlKredytTbl::TRozlKredytTbl(SumyRozliczen &sumy, ListaRozliczen &lista, TRozlKredytFrm &frm, QWidget *parent)
    : QDialog(parent), m_sumy(sumy), m_lista(lista), m_frm(frm)
{
    setObjectName(QStringLiteral("RozlKredytTbl"));
    setWindowTitle(QStringLiteral("Rozliczanie kredytu walutowego"));
    Naglowek = new TNaglowekRozliczenia(true, this);
    RozlKredytGrid = new db::DatasetGrid(this);
    RozlKredytGrid->setObjectName(QStringLiteral("RozlKredytGrid"));
    RozlKredytGrid->setMinimumSize(700, 220);
    using C = db::DatasetGrid::Column;
    // Titles 2 and 3 are placeholders, and Execute appends the loan's currency code to them.
    RozlKredytGrid->bind(&m_lista.qRozlicz, QList<C>{{QStringLiteral("DATA_ROZL"), QStringLiteral("Data"), 90, {}},
                                                     {QStringLiteral("NR_DOKUM"), QStringLiteral("Dokument"), 150, {}},
                                                     {QStringLiteral("NETTO_WAL"), QStringLiteral("Kwota"), 110, {}},
                                                     {QStringLiteral("KURS"), QStringLiteral("Kurs"), 80, {}},
                                                     {QStringLiteral("NETTO_PLN"), QStringLiteral("Kwota PLN"), 110, {}},
                                                     {QStringLiteral("Roznica"), QStringLiteral("Różnica"), 100, {}}});
    LoadGridCol(RozlKredytGrid);
    DopiszBtn = new QPushButton(QStringLiteral("Dopisz"), this);
    PoprawBtn = new QPushButton(QStringLiteral("Popraw"), this);
    UsunBtn = new QPushButton(QStringLiteral("Usuń"), this);
    ZamknijBtn = new QPushButton(QStringLiteral("Zamknij"), this);
    auto *przyciski = new QHBoxLayout;
    for (QPushButton *b : {DopiszBtn, PoprawBtn, UsunBtn})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Naglowek);
    layout->addWidget(RozlKredytGrid, 1);
    layout->addLayout(przyciski);
    connect(DopiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozlKredytTbl::DopiszBtnClick));
    connect(PoprawBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozlKredytTbl::PoprawBtnClick));
    connect(UsunBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozlKredytTbl::UsunBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Column widths are saved only if Execute ever opened the window.
TRozlKredytTbl::~TRozlKredytTbl()
{
    if (m_otwierana)
        SaveGridCol(RozlKredytGrid);
}

void TRozlKredytTbl::Execute(int Trans_Id)
{
    m_otwierana = true;
    Transakcja.Wczytaj(Trans_Id, m_sumy);
    // Indices 2 and 3 are the amount and rate columns, in the binding order set in the
    // constructor.
    RozlKredytGrid->setTitle(2, QStringLiteral("Kwota ") + Transakcja.KodWAL());
    RozlKredytGrid->setTitle(3, QStringLiteral("Kurs ") + Transakcja.KodWAL());
    m_lista.Otworz_qRozlicz(Trans_Id);
    OpiszNagl();
    UstawPrzyciski();
    // Qt::UniqueConnection stops repeated Execute calls on the same window from connecting
    // UstawPrzyciski again.
    connect(&m_lista.qRozlicz, &db::Dataset::currentRowChanged, this, &TRozlKredytTbl::UstawPrzyciski,
            Qt::UniqueConnection);
    exec();
}

void TRozlKredytTbl::OpiszNagl()
{
    // The settled total covers all of the loan's repayments, read fresh from SumyRozliczen on
    // every call.
    Naglowek->ustaw(NaglowekRozliczenia::Listy(Transakcja, m_sumy.Rozliczone(Transakcja.TransId())));
}

void TRozlKredytTbl::UstawPrzyciski()
{
    PoprawBtn->setEnabled(m_lista.MoznaZmienic());
    UsunBtn->setEnabled(m_lista.MoznaZmienic());
}

void TRozlKredytTbl::DopiszBtnClick()
{
    // The form runs modally. Once it returns, the header and the buttons are refreshed, whether
    // the user saved or cancelled.
    m_frm.Dopisz(Transakcja.TransId());
    OpiszNagl();
    UstawPrzyciski();
}

void TRozlKredytTbl::PoprawBtnClick()
{
    // PrzedZmiana reports on its own why the current row cannot be changed.
    if (!m_lista.PrzedZmiana(MessageSink::program()))
        return;
    // The form finds the repayment by this id in the same dataset.
    m_frm.Popraw(m_lista.qRozlicz.field(QStringLiteral("ROZLICZ_ID")).asInt());
    OpiszNagl();
}

void TRozlKredytTbl::UsunBtnClick()
{
    if (!m_lista.PrzedZmiana(MessageSink::program()))
        return;
    if (!Zgoda(ZapisRozliczenia::PytanieUsun()))
        return;
    // UsunSplate acts on the list's current row, so the row chosen in the grid is the one deleted.
    ZapisRozliczenia::UsunSplate(m_lista);
    OpiszNagl();
    UstawPrzyciski();
}

} // namespace settlements
