/*
 * Runs the list of one invoice's settlements. Execute loads the invoice, retitles the currency
 * columns, opens the list's dataset and shows the window modally. Adding, correcting (also by
 * double click) and deleting go through the shared TRozliczFrm or through ZapisRozliczenia. After
 * each action the header is recomputed from SumyRozliczen, Dopisz is enabled only while something
 * remains to settle, and Popraw and Usuń only while the current row may be changed.
 */
#include "settlements/windows/TRozliczTbl.h"

#include "core/Komunikaty.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/GridColumns.h"
#include "core/MessageSink.h"
#include "core/gui/UserAction.h"
#include "db/gui/DatasetGrid.h"
#include "documents/ListyDokumentow.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/NaglowekRozliczenia.h"
#include "settlements/Rozliczenie.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"
#include "settlements/windows/TNaglowekRozliczenia.h"
#include "settlements/windows/TRozliczFrm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace settlements {

// All collaborators are held by reference and must outlive the window.
TRozliczTbl::TRozliczTbl(db::DbSession &sesja, SumyRozliczen &sumy, ListaRozliczen &lista,
                         documents::ListyDokumentow &dokumenty, TRozliczFrm &rozliczFrm, QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_sumy(sumy), m_lista(lista), m_dokumenty(dokumenty), m_frm(rozliczFrm)
{
    setObjectName(QStringLiteral("RozliczTbl"));
    Naglowek = new TNaglowekRozliczenia(false, this);
    RozliczGrid = new db::DatasetGrid(this);
    RozliczGrid->setObjectName(QStringLiteral("RozliczGrid"));
    RozliczGrid->setMinimumSize(860, 240);
    DopiszBtn = new QPushButton(QStringLiteral("&Dopisz"), this);
    PoprawBtn = new QPushButton(QStringLiteral("&Popraw"), this);
    UsunBtn = new QPushButton(QStringLiteral("&Usuń"), this);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    auto *przyciski = new QHBoxLayout;
    for (QPushButton *b : {DopiszBtn, PoprawBtn, UsunBtn})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Naglowek);
    layout->addWidget(RozliczGrid, 1);
    layout->addLayout(przyciski);
    // No document is loaded yet, so m_kodWal holds no code of its own; Execute retitles columns 1
    // and 2 once it does.
    bindGrid();
    LoadGridCol(RozliczGrid);

    connect(DopiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozliczTbl::DopiszBtnClick));
    connect(PoprawBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozliczTbl::PoprawBtnClick));
    connect(UsunBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozliczTbl::UsunBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    // A double click acts like Popraw, including the PrzedZmiana check.
    connect(RozliczGrid, &QAbstractItemView::doubleClicked, this, UserAction::slot(this, &TRozliczTbl::PoprawBtnClick));
}

// Column widths are saved only if Execute ever opened the window.
TRozliczTbl::~TRozliczTbl()
{
    if (m_otwierana)
        SaveGridCol(RozliczGrid);
}

void TRozliczTbl::bindGrid()
{
    using C = db::DatasetGrid::Column;
    // The order of the columns fixes the indices Execute retitles: 1 is netto and 2 is the rate.
    RozliczGrid->bind(&m_lista.qRozlicz, QList<C>{{QStringLiteral("DATA_ROZL"), QStringLiteral("Data"), 90, {}},
                                                  {QStringLiteral("NETTO_WAL"), QStringLiteral("Netto ") + m_kodWal, 110, {}},
                                                  {QStringLiteral("KURS"), QStringLiteral("Kurs ") + m_kodWal, 80, {}},
                                                  {QStringLiteral("Data_Kurs_Str"), QStringLiteral("Kurs z dnia"), 90, {}},
                                                  {QStringLiteral("NETTO_PLN"), QStringLiteral("Netto PLN"), 110, {}},
                                                  {QStringLiteral("NETTO_PLUS"), QStringLiteral("Różnica (+)"), 100, {}},
                                                  {QStringLiteral("NETTO_MINUS"), QStringLiteral("Różnica (-)"), 100, {}},
                                                  {QStringLiteral("NR_DOKUM"), QStringLiteral("Dokument"), 150, {}}});
}

void TRozliczTbl::Execute(int Trans_Id)
{
    m_otwierana = true;
    Transakcja.Wczytaj(Trans_Id, m_sumy);
    m_kodWal = Transakcja.KodWAL();
    RozliczGrid->setTitle(1, QStringLiteral("Netto ") + m_kodWal);
    RozliczGrid->setTitle(2, QStringLiteral("Kurs ") + m_kodWal);
    m_lista.Otworz_qRozlicz(Trans_Id);
    // The title takes the operation's name from NazwaOper, indexed by the invoice's operation.
    setWindowTitle(QStringLiteral("Rozliczanie - ") + NazwaOper[Transakcja.Operacja()]);
    OpiszNagl();
    UstawPrzyciski();
    connect(&m_lista.qRozlicz, &db::Dataset::currentRowChanged, this, &TRozliczTbl::UstawPrzyciski,
            Qt::UniqueConnection);
    exec();
}

void TRozliczTbl::OpiszNagl()
{
    // The settled pair is read once and serves both the header and the Dopisz button.
    const TPara rozliczone = m_sumy.Rozliczone(Transakcja.TransId());
    Naglowek->ustaw(NaglowekRozliczenia::Listy(Transakcja, rozliczone));
    // Nothing left to settle: no new settlement.
    DopiszBtn->setEnabled(Rozliczenie::MoznaDopisac(Transakcja, rozliczone));
}

void TRozliczTbl::UstawPrzyciski()
{
    PoprawBtn->setEnabled(m_lista.MoznaZmienic());
    UsunBtn->setEnabled(m_lista.MoznaZmienic());
}

void TRozliczTbl::DopiszBtnClick()
{
    // The check is repeated on click with fresh totals, and the user gets a message instead of the
    // form.
    if (!Rozliczenie::MoznaDopisac(Transakcja, m_sumy.Rozliczone(Transakcja.TransId()))) {
        MessageSink::program().Uwaga(Rozliczenie::Rozliczony());
        return;
    }
    m_frm.Dopisz(Transakcja.TransId());
    OpiszNagl();
    UstawPrzyciski();
}

void TRozliczTbl::PoprawBtnClick()
{
    // PrzedZmiana reports on its own why the current row cannot be changed.
    if (!m_lista.PrzedZmiana(MessageSink::program()))
        return;
    const db::Dataset &q = m_lista.qRozlicz;
    // The form finds the settlement by this id in the same dataset and moves the list to it after
    // a save.
    m_frm.Popraw(q.field(QStringLiteral("ROZLICZ_ID")).asInt());
    // The refresh runs whether the form saved or was cancelled.
    OpiszNagl();
    UstawPrzyciski();
}

void TRozliczTbl::UsunBtnClick()
{
    if (!m_lista.PrzedZmiana(MessageSink::program()))
        return;
    const db::Dataset &q = m_lista.qRozlicz;
    // The question comes only after PrzedZmiana, so a row that cannot be changed is refused
    // without asking.
    if (!Zgoda(ZapisRozliczenia::PytanieUsun()))
        return;
    // The id is read from the current row only after confirmation, together with the invoice's id
    // for its totals.
    ZapisRozliczenia::Usun(m_sesja, q.field(QStringLiteral("ROZLICZ_ID")).asInt(), Transakcja.TransId());
    // Usun does not reopen the list, so it is reopened here. The documents' transaction list is
    // also reopened for this firm, operation and id, so it shows the invoice after the deletion.
    m_lista.Otworz_qRozlicz(Transakcja.TransId());
    m_dokumenty.Reopen_qTrans(Transakcja.FirmaId(), Transakcja.Operacja(), Transakcja.TransId());
    OpiszNagl();
    UstawPrzyciski();
}

} // namespace settlements
