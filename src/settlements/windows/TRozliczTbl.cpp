#include "settlements/windows/TRozliczTbl.h"

#include "core/Komunikaty.h"
#include "core/MessageSink.h"
#include "core/gui/GridColumns.h"
#include "core/gui/UserAction.h"
#include "db/gui/DatasetGrid.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/NaglowekRozliczenia.h"
#include "settlements/Rozliczenie.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"
#include "settlements/windows/TNaglowekRozliczenia.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace settlements {

namespace {

using Kolumna = db::DatasetGrid::Column;

// How the list of a kind looks: its names (the user's stored column widths
// go by the grid's), the grid's smallest size and columns, the columns whose
// titles name the document's currency, the buttons' captions.
struct Wyglad
{
    QString nazwa;
    QString nazwaSiatki;
    QSize rozmiar;
    QList<Kolumna> kolumny;
    struct Tytul
    {
        int kolumna;
        QString przedKodem; // followed by the currency code
    };
    QList<Tytul> tytulyZKodem;
    QStringList przyciski; // Dopisz, Popraw, Usuń, Zamknij
};

const Wyglad &wyglad(TRozliczTbl::Rodzaj rodzaj)
{
    static const Wyglad faktury{
        QStringLiteral("RozliczTbl"),
        QStringLiteral("RozliczGrid"),
        {860, 240},
        {{QStringLiteral("DATA_ROZL"), QStringLiteral("Data"), 90, {}},
         {QStringLiteral("NETTO_WAL"), QStringLiteral("Netto "), 110, {}},
         {QStringLiteral("KURS"), QStringLiteral("Kurs "), 80, {}},
         {QStringLiteral("Data_Kurs_Str"), QStringLiteral("Kurs z dnia"), 90, {}},
         {QStringLiteral("NETTO_PLN"), QStringLiteral("Netto PLN"), 110, {}},
         {QStringLiteral("NETTO_PLUS"), QStringLiteral("Różnica (+)"), 100, {}},
         {QStringLiteral("NETTO_MINUS"), QStringLiteral("Różnica (-)"), 100, {}},
         {QStringLiteral("NR_DOKUM"), QStringLiteral("Dokument"), 150, {}}},
        {{1, QStringLiteral("Netto ")}, {2, QStringLiteral("Kurs ")}},
        {QStringLiteral("&Dopisz"), QStringLiteral("&Popraw"), QStringLiteral("&Usuń"), QStringLiteral("&Zamknij")}};
    static const Wyglad kredyty{
        QStringLiteral("RozlKredytTbl"),
        QStringLiteral("RozlKredytGrid"),
        {700, 220},
        {{QStringLiteral("DATA_ROZL"), QStringLiteral("Data"), 90, {}},
         {QStringLiteral("NR_DOKUM"), QStringLiteral("Dokument"), 150, {}},
         {QStringLiteral("NETTO_WAL"), QStringLiteral("Kwota"), 110, {}},
         {QStringLiteral("KURS"), QStringLiteral("Kurs"), 80, {}},
         {QStringLiteral("NETTO_PLN"), QStringLiteral("Kwota PLN"), 110, {}},
         {QStringLiteral("Roznica"), QStringLiteral("Różnica"), 100, {}}},
        {{2, QStringLiteral("Kwota ")}, {3, QStringLiteral("Kurs ")}},
        {QStringLiteral("Dopisz"), QStringLiteral("Popraw"), QStringLiteral("Usuń"), QStringLiteral("Zamknij")}};
    return rodzaj == TRozliczTbl::Rodzaj::Kredyty ? kredyty : faktury;
}

} // namespace

TRozliczTbl::TRozliczTbl(Rodzaj rodzaj, db::DbSession &sesja, SumyRozliczen &sumy, ListaRozliczen &lista, Dialog dialog,
                         QWidget *parent)
    : QDialog(parent), m_rodzaj(rodzaj), m_sesja(sesja), m_sumy(sumy), m_lista(lista), m_dialog(std::move(dialog))
{
    const Wyglad &w = wyglad(rodzaj);
    setObjectName(w.nazwa);
    Naglowek = new TNaglowekRozliczenia(rodzaj == Rodzaj::Kredyty, this);
    RozliczGrid = new db::DatasetGrid(this);
    RozliczGrid->setObjectName(w.nazwaSiatki);
    RozliczGrid->setMinimumSize(w.rozmiar);
    RozliczGrid->bind(&m_lista.qRozlicz, w.kolumny);
    LoadGridCol(RozliczGrid);
    DopiszBtn = new QPushButton(w.przyciski[0], this);
    PoprawBtn = new QPushButton(w.przyciski[1], this);
    UsunBtn = new QPushButton(w.przyciski[2], this);
    ZamknijBtn = new QPushButton(w.przyciski[3], this);
    auto *przyciski = new QHBoxLayout;
    for (QPushButton *b : {DopiszBtn, PoprawBtn, UsunBtn})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Naglowek);
    layout->addWidget(RozliczGrid, 1);
    layout->addLayout(przyciski);

    connect(DopiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozliczTbl::DopiszBtnClick));
    connect(PoprawBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozliczTbl::PoprawBtnClick));
    connect(UsunBtn, &QPushButton::clicked, this, UserAction::slot(this, &TRozliczTbl::UsunBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(RozliczGrid, &QAbstractItemView::doubleClicked, this, UserAction::slot(this, &TRozliczTbl::PoprawBtnClick));
}

TRozliczTbl::~TRozliczTbl()
{
    if (m_otwierana)
        SaveGridCol(RozliczGrid);
}

void TRozliczTbl::Execute(int Trans_Id)
{
    m_otwierana = true;
    Transakcja.Wczytaj(Trans_Id, m_sumy);
    for (const Wyglad::Tytul &t : wyglad(m_rodzaj).tytulyZKodem)
        RozliczGrid->setTitle(t.kolumna, t.przedKodem + Transakcja.KodWAL());
    m_lista.Otworz_qRozlicz(Trans_Id);
    setWindowTitle(NaglowekRozliczenia::TytulListy(Transakcja));
    Odswiez();
    connect(&m_lista.qRozlicz, &db::Dataset::currentRowChanged, this, &TRozliczTbl::UstawPrzyciski,
            Qt::UniqueConnection);
    exec();
}

void TRozliczTbl::OpiszNagl()
{
    const TPara rozliczone = m_sumy.Rozliczone(Transakcja.TransId());
    Naglowek->ustaw(NaglowekRozliczenia::Listy(Transakcja, rozliczone));
    // Nothing left to settle: no new settlement.
    DopiszBtn->setEnabled(ListaRozliczen::MoznaDopisac(Transakcja, rozliczone));
}

void TRozliczTbl::UstawPrzyciski()
{
    PoprawBtn->setEnabled(m_lista.MoznaZmienic());
    UsunBtn->setEnabled(m_lista.MoznaZmienic());
}

void TRozliczTbl::Odswiez()
{
    OpiszNagl();
    UstawPrzyciski();
}

void TRozliczTbl::DopiszBtnClick()
{
    if (!ListaRozliczen::MoznaDopisac(Transakcja, m_sumy.Rozliczone(Transakcja.TransId()))) {
        MessageSink::program().Uwaga(Rozliczenie::Rozliczony());
        return;
    }
    m_dialog.dopisz(Transakcja.TransId());
    Odswiez();
}

void TRozliczTbl::PoprawBtnClick()
{
    if (!m_lista.PrzedZmiana(MessageSink::program()))
        return;
    m_dialog.popraw(m_lista.qRozlicz.field(QStringLiteral("ROZLICZ_ID")).asInt());
    Odswiez();
}

void TRozliczTbl::UsunBtnClick()
{
    if (!m_lista.PrzedZmiana(MessageSink::program()))
        return;
    if (!Zgoda(ZapisRozliczenia::PytanieUsun()))
        return;
    ZapisRozliczenia::UsunZListy(m_sesja, m_lista);
    Odswiez();
}

} // namespace settlements
