/*
 * Workspace window of a firm's documents, with three tabs: the documents of one kind, the month's
 * differences (Dyferon) for settlements and for cash, and the state of the currency account. Each
 * grid is bound to a dataset of ListyDokumentow. The kind radio buttons reopen qTrans, and the
 * month buttons and the year reopen qRR and qSP. Execute restores the saved month on the first
 * opening, opens the lists for the current firm and month, then shows the window. Entry dialogs
 * are chosen by kind in WpisDokumentu, and prints, settling, summaries and e-invoice import go
 * through optional callbacks in m_wyjscia, each skipped when unset.
 */
#include "documents/windows/TDokumTbl.h"

#include "core/MessageSink.h"
#include "core/TGlobal.h"
#include "core/UserSettings.h"
#include "core/gui/GridColumns.h"
#include "core/gui/UserAction.h"
#include "db/Dataset.h"
#include "db/DbSession.h"
#include "db/gui/DatasetGrid.h"
#include "documents/ListyDokumentow.h"
#include "documents/ZapisDokumentu.h"
#include "documents/windows/TDokumFrm.h"
#include "documents/windows/TKredytFrm.h"
#include "documents/windows/TTransBankFrm.h"
#include "documents/windows/TWyborWalutyFrm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace core;
using db::DatasetGrid;

namespace documents {

namespace {

constexpr Qt::Alignment Lewo = Qt::AlignLeft;
constexpr Qt::Alignment Prawo = Qt::AlignRight;
constexpr Qt::Alignment Srodek = Qt::AlignHCenter;

// These arrays are indexed by TOperacja: WyznAktOperacja casts a button's position to the kind and
// TransBtn[o] indexes by kind, so their order must follow the enum.
const char *const NazwyPrzyciskow[LiczbaOperacji] = {"EdSprzedaz", "EdZakup",    "EdProwizja", "EdOdsetki",
                                                     "EdWplata",   "EdWyplata",  "EdKredyt",   "EdOdsetkiKR"};
const char *const PodpisyPrzyciskow[LiczbaOperacji] = {"Sprzedaż", "Zakup",   "Prowizja", "Odsetki",
                                                       "Wpłata",   "Wypłata", "Kredyt",   "Odsetki od kredytu"};
// Captions of the month buttons, with index 0 for January; each button's object name and its
// miesiac property hold the 1-based month.
const char *const SkrotyMiesiecy[12] = {"STY", "LUT", "MAR", "KWI", "MAJ", "CZE",
                                        "LIP", "SIE", "WRZ", "PAŹ", "LIS", "GRU"};

// One boxed cell of a detail panel, at least 96 pixels wide.
QLabel *komorka(QWidget *parent, const QString &tekst = QString(), Qt::Alignment wyrownanie = Qt::AlignCenter)
{
    auto *l = new QLabel(tekst, parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(wyrownanie | Qt::AlignVCenter);
    l->setMinimumWidth(96);
    l->setMargin(3);
    return l;
}

// A dataset counts as having rows only when it is open and not empty; this decides which buttons
// and prints are enabled.
bool maWiersz(const db::Dataset &q)
{
    return q.isActive() && !q.isEmpty();
}

} // namespace

TDokumTbl::TDokumTbl(db::DbSession &sesja, ListyDokumentow &listy, TWyborWalutyFrm &wyborWaluty, TDokumFrm &dokumFrm,
                     TTransBankFrm &transBankFrm, TKredytFrm &kredytFrm, QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_listy(listy), m_wyborWaluty(wyborWaluty), m_dokumFrm(dokumFrm),
      m_transBankFrm(transBankFrm), m_kredytFrm(kredytFrm)
{
    setObjectName(QStringLiteral("DokumTbl"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    WydrukiBtn = new QToolButton(this);
    WydrukiBtn->setText(QStringLiteral("Wydruki"));
    WydrukiBtn->setPopupMode(QToolButton::InstantPopup);
    WydrukiBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *menu = new QMenu(WydrukiBtn);
    actDruk_Wylicz = menu->addAction(QStringLiteral("Przeliczenie"));
    actDruk_RR_Og = menu->addAction(QStringLiteral("Dyferon - rozrachunki"));
    actDruk_SP_Og = menu->addAction(QStringLiteral("Dyferon - środki pienieżne"));
    menu->addSeparator();
    actDruk_RR_Det = menu->addAction(QStringLiteral("Dyferon - rozrachunki - raport szczegółowy"));
    actDruk_SP_Det = menu->addAction(QStringLiteral("Dyferon - środki pieniężne - raport szczegółowy"));
    menu->addSeparator();
    actDruk_KontoRap = menu->addAction(QStringLiteral("Stan konta"));
    actDruk_KontoRap->setObjectName(QStringLiteral("Stan konta walutowego"));
    const std::pair<QAction *, const char *> akcje[] = {
        {actDruk_Wylicz, "actDruk_Wylicz"}, {actDruk_RR_Og, "actDruk_RR_Og"},   {actDruk_SP_Og, "actDruk_SP_Og"},
        {actDruk_RR_Det, "actDruk_RR_Det"}, {actDruk_SP_Det, "actDruk_SP_Det"}, {actDruk_KontoRap, "actDruk_KontoRap"}};
    // Every print action starts disabled until UstawWydruki runs. Each sends its name from the
    // table, not its object name, to wydruk, so actDruk_KontoRap is reported as
    // "actDruk_KontoRap".
    for (const auto &[akcja, nazwa] : akcje) {
        akcja->setEnabled(false);
        const QString n = QString::fromLatin1(nazwa);
        connect(akcja, &QAction::triggered, this, [this, n] { UserAction::run([&] { wydruk(n); }); });
    }
    // The rate check of the chosen month: every month may be checked.
    menu->addSeparator();
    // Neither UstawWydruki nor UstawPrzyciski touches this action, so it stays enabled.
    actKontrolaKursow = menu->addAction(QStringLiteral("Kontrola kursów"));
    actKontrolaKursow->setObjectName(QStringLiteral("actKontrolaKursow"));
    connect(actKontrolaKursow, &QAction::triggered, this,
            [this] { UserAction::run([this] { wydruk(QStringLiteral("actKontrolaKursow")); }); });
    WydrukiBtn->setMenu(menu);

    Zakladki = new QTabWidget(this);
    Zakladki->addTab(zakladkaDokumenty(), QStringLiteral("Dokumenty"));
    Zakladki->addTab(zakladkaDyferon(), QStringLiteral("Dyferon"));
    Zakladki->addTab(zakladkaKonto(), QStringLiteral("Stan konta"));
    Zakladki->setCurrentIndex(0);
    // ZakladkiDyferon only exists once zakladkaDyferon has run inside the addTab calls above.
    ZakladkiDyferon->setCurrentIndex(0);

    // Invoices of structured e-invoice files (the e-invoice library's window).
    ImportEFakturBtn = new QPushButton(QStringLiteral("Importuj e-faktury..."), this);
    ImportEFakturBtn->setObjectName(QStringLiteral("ImportEFakturBtn"));
    connect(ImportEFakturBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumTbl::ImportEFakturBtnClick));

    auto *gora = new QHBoxLayout;
    gora->addWidget(WydrukiBtn);
    gora->addWidget(ImportEFakturBtn);
    gora->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(gora);
    layout->addWidget(Zakladki, 1);
    resize(1340, 660);

    {
        // Checked without opening the list: that waits for the first opening.
        for (QRadioButton *b : TransBtn)
            b->blockSignals(true);
        // TransBtn is filled while the Documents tab is built, so this must come after it. Signals
        // are blocked so that no toggled handler opens qTrans before Execute picks the firm.
        TransBtn[AktOperacja]->setChecked(true);
        for (QRadioButton *b : TransBtn)
            b->blockSignals(false);
    }
    // The grid layout for the kind is computed before LoadConfig, because LoadConfig ends in
    // UstawTransGrid.
    m_uklad = ObszarRoboczy::UkladDokumentow(AktOperacja, m_uklad);
    LoadConfig();
}

TDokumTbl::~TDokumTbl()
{
    // Widths are saved only if Execute ever ran, so a window that was never opened does not
    // overwrite stored settings.
    if (m_otwierany)
        SaveConfig();
}

QWidget *TDokumTbl::zakladkaDokumenty()
{
    auto *strona = new QWidget(this);
    TransakcjaGrupa = new QGroupBox(QStringLiteral("Transakcja"), strona);
    auto *grupaL = new QVBoxLayout(TransakcjaGrupa);
    for (int i = 0; i < LiczbaOperacji; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(PodpisyPrzyciskow[i]), TransakcjaGrupa);
        b->setObjectName(QLatin1String(NazwyPrzyciskow[i]));
        TransBtn.append(b);
        grupaL->addWidget(b);
        // toggled fires both for the button turned off and for the one turned on; reacting only to
        // the one turned on runs TransBtnClick once per change of kind.
        connect(b, &QRadioButton::toggled, this, [this](bool wlaczony) {
            if (wlaczony)
                UserAction::run([this] { TransBtnClick(); });
        });
    }
    TransLbl = new QLabel(strona);
    TransLbl->setObjectName(QStringLiteral("TransLbl"));
    TransLbl->setWordWrap(true);
    TransLbl->setMaximumWidth(180);
    TransLbl->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont pogrubiona = TransLbl->font();
    pogrubiona.setBold(true);
    TransLbl->setFont(pogrubiona);
    grupaL->addSpacing(10);
    grupaL->addWidget(TransLbl);
    grupaL->addStretch();

    TransGrid = new DatasetGrid(strona);
    TransGrid->setObjectName(QStringLiteral("TransGrid"));
    // The order of these columns matters: UstawTransGrid addresses columns 0, 1, 4, 6 and 7 by
    // position.
    TransGrid->bind(&m_listy.qTrans, QList<DatasetGrid::Column>{
                                         {QStringLiteral("Netto_Nieroz_Str"), QStringLiteral("Nierozliczone"), 140, Prawo},
                                         {QStringLiteral("KONTRAHENT"), QStringLiteral("Kontrahent"), 100, Lewo},
                                         {QStringLiteral("DATA_TRANS"), QStringLiteral("Data dokumentu"), 131, Srodek},
                                         {QStringLiteral("NR_DOKUM"), QStringLiteral("Numer dokumentu"), 201, Lewo},
                                         {QStringLiteral("Netto_WAL_Str"), QStringLiteral("Kwota netto"), 142, Prawo},
                                         {QStringLiteral("KURS"), QStringLiteral("Kurs"), 75, Lewo},
                                         {QStringLiteral("Data_Kurs_Str"), QStringLiteral("Kurs z dnia"), 117, Srodek},
                                         {QStringLiteral("NETTO_PLN"), QStringLiteral("Netto PLN"), 127, Lewo},
                                         {QStringLiteral("DATA_WPR"), QStringLiteral("Data wpisu"), 0, Prawo}});
    // A double click does the same as "&Popraw".
    connect(TransGrid, &QAbstractItemView::doubleClicked, this, [this] { UserAction::run([this] { EditBtnClick(); }); });

    InsertBtn = new QPushButton(QStringLiteral("&Dopisz"), strona);
    EditBtn = new QPushButton(QStringLiteral("&Popraw"), strona);
    DeleteBtn = new QPushButton(QStringLiteral("&Usuń"), strona);
    RozliczBtn = new QPushButton(QStringLiteral("&Rozlicz"), strona);
    SumaMiesBtn = new QPushButton(QStringLiteral("Podsumowanie"), strona);
    CloseBtn = new QPushButton(QStringLiteral("Zamknij"), strona);
    connect(InsertBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumTbl::InsertBtnClick));
    connect(EditBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumTbl::EditBtnClick));
    connect(DeleteBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumTbl::DeleteBtnClick));
    connect(RozliczBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumTbl::RozliczBtnClick));
    connect(SumaMiesBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumTbl::SumaMiesBtnClick));
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto *przyciski = new QHBoxLayout;
    for (QPushButton *b : {InsertBtn, EditBtn, DeleteBtn, RozliczBtn, SumaMiesBtn})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(CloseBtn);

    auto *prawa = new QVBoxLayout;
    prawa->addWidget(TransGrid, 1);
    prawa->addLayout(przyciski);
    auto *layout = new QHBoxLayout(strona);
    layout->addWidget(TransakcjaGrupa);
    layout->addLayout(prawa, 1);
    return strona;
}

// Builds a grid with a header row and two rows captioned wierszA and wierszB. The six cells of
// each row are appended row by row, so komorki ends with twelve labels: 0 to 5 for row A and 6 to
// 11 for row B. OpiszTabeleRR and OpiszTabeleSP rely on this order. The two date columns, 1 and 2,
// are centred.
QWidget *TDokumTbl::panelSzczegolow(QLabel *&naglowek, QList<QLabel *> &komorki, const QString &wierszA,
                                    const QString &wierszB)
{
    auto *panel = new QWidget(this);
    auto *l = new QGridLayout(panel);
    l->setSpacing(0);
    naglowek = komorka(panel, QStringLiteral("Kwota"));
    l->addWidget(komorka(panel), 0, 0);
    l->addWidget(naglowek, 0, 1);
    int kolumna = 2;
    for (const char *tytul : {"Data operacji", "Kurs z dnia", "Kurs", "Wartość PLN", "Różnica PLN"})
        l->addWidget(komorka(panel, QString::fromUtf8(tytul)), 0, kolumna++);
    const QString podpisy[2] = {wierszA, wierszB};
    for (int w = 0; w < 2; ++w) {
        l->addWidget(komorka(panel, podpisy[w], Qt::AlignLeft), w + 1, 0);
        for (int k = 0; k < 6; ++k) {
            QLabel *c = komorka(panel, QString(), k == 1 || k == 2 ? Qt::AlignCenter : Qt::AlignRight);
            komorki.append(c);
            l->addWidget(c, w + 1, k + 1);
        }
    }
    // Stretching the empty column after the last cell keeps the cells packed to the left.
    l->setColumnStretch(7, 1);
    return panel;
}

QWidget *TDokumTbl::zakladkaDyferon()
{
    auto *strona = new QWidget(this);
    MiesiacGrupa = new QGroupBox(QStringLiteral("Miesiąc rozliczeniowy"), strona);
    auto *grupa = new QButtonGroup(this);
    // In an exclusive group only one month is checked at a time, and a checked button cannot be
    // unchecked by clicking it again.
    grupa->setExclusive(true);
    auto *mL = new QHBoxLayout(MiesiacGrupa);
    for (int i = 0; i < 12; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(SkrotyMiesiecy[i]), MiesiacGrupa);
        b->setObjectName(QStringLiteral("m%1").arg(i + 1));
        b->setCheckable(true);
        b->setMinimumWidth(46);
        b->setProperty("miesiac", i + 1);
        grupa->addButton(b);
        MiesiacBtn.append(b);
        mL->addWidget(b);
        connect(b, &QPushButton::clicked, this, UserAction::slot(this, &TDokumTbl::MonthBtnClick));
    }
    EdRok = new QSpinBox(MiesiacGrupa);
    EdRok->setObjectName(QStringLiteral("EdRok"));
    // The same bounds decide whether Execute accepts a saved month.
    EdRok->setRange(2012, 2100);
    EdRok->setMinimumWidth(80);
    mL->addSpacing(16);
    mL->addWidget(EdRok);
    mL->addStretch();
    // A change of year reopens the lists for the new year and the month still checked.
    connect(EdRok, &QSpinBox::valueChanged, this, UserAction::slot(this, &TDokumTbl::UstawNowyZakres));

    RRGrid = new DatasetGrid(strona);
    RRGrid->setObjectName(QStringLiteral("RRGrid"));
    RRGrid->bind(&m_listy.qRR, QList<DatasetGrid::Column>{
                                   {QStringLiteral("KONTRAHENT"), QStringLiteral("Kontrahent"), 156, Lewo},
                                   {QStringLiteral("DATA_TRANS_A"), QStringLiteral("Data dokumentu"), 0, Lewo},
                                   {QStringLiteral("NR_DOKUM"), QStringLiteral("Numer dokumentu"), 153, Lewo},
                                   {QStringLiteral("Netto_WAL_Str"), QStringLiteral("Netto w walucie"), 137, Prawo},
                                   {QStringLiteral("DATA_TRANS_B"), QStringLiteral("Data rozliczenia"), 114, Prawo},
                                   {QStringLiteral("NETTO_PLUS"), QStringLiteral("Różnica (+)"), 129, Lewo},
                                   {QStringLiteral("NETTO_MINUS"), QStringLiteral("Różnica (-)"), 93, Lewo},
                                   {QStringLiteral("Transakcja"), QStringLiteral("Transakcja"), 0, Lewo}});
    SPGrid = new DatasetGrid(strona);
    SPGrid->setObjectName(QStringLiteral("SPGrid"));
    SPGrid->bind(&m_listy.qSP, QList<DatasetGrid::Column>{
                                   {QStringLiteral("KONTRAHENT"), QStringLiteral("Kontrahent"), 182, Lewo},
                                   {QStringLiteral("DATA_WYP"), QStringLiteral("Data"), 0, Lewo},
                                   {QStringLiteral("NR_DOKUM_WYP"), QStringLiteral("Dokument"), 104, Lewo},
                                   {QStringLiteral("Kwota_WAL_Str"), QStringLiteral("Kwota"), 111, Prawo},
                                   {QStringLiteral("KURS_WYP"), QStringLiteral("Kurs"), 75, Lewo},
                                   {QStringLiteral("KWOTA_PLN_WYP"), QStringLiteral("Kwota PLN"), 113, Lewo},
                                   {QStringLiteral("ROZN_PLUS"), QStringLiteral("Różnica (+)"), 106, Lewo},
                                   {QStringLiteral("ROZN_MINUS"), QStringLiteral("Różnica (-)"), 109, Lewo}});

    auto *rr = new QWidget(strona);
    auto *rrL = new QVBoxLayout(rr);
    rrL->addWidget(RRGrid, 1);
    rrL->addWidget(panelSzczegolow(rr_Waluta, rrKomorki, QStringLiteral(" Dokument"), QStringLiteral(" Rozliczenie")));
    auto *sp = new QWidget(strona);
    auto *spL = new QVBoxLayout(sp);
    spL->addWidget(SPGrid, 1);
    spL->addWidget(panelSzczegolow(sp_Waluta, spKomorki, QStringLiteral(" Wpływ"), QStringLiteral(" Rozchód")));
    ZakladkiDyferon = new QTabWidget(strona);
    ZakladkiDyferon->addTab(rr, QStringLiteral("Rozrachunki"));
    ZakladkiDyferon->addTab(sp, QStringLiteral("Środki pieniężne"));
    // A row change or a close of qRR or qSP redescribes that tab's detail panel, so the panel
    // never shows a row that is gone.
    for (db::Dataset *q : {&m_listy.qRR, &m_listy.qSP}) {
        auto opis = q == &m_listy.qRR ? &TDokumTbl::OpiszTabeleRR : &TDokumTbl::OpiszTabeleSP;
        connect(q, &db::Dataset::currentRowChanged, this, opis);
        connect(q, &db::Dataset::closed, this, opis);
    }

    auto *layout = new QVBoxLayout(strona);
    layout->addWidget(MiesiacGrupa);
    layout->addWidget(ZakladkiDyferon, 1);
    return strona;
}

QWidget *TDokumTbl::zakladkaKonto()
{
    auto *strona = new QWidget(this);
    BankGrid = new DatasetGrid(strona);
    BankGrid->setObjectName(QStringLiteral("BankGrid"));
    BankGrid->bind(&m_listy.qKonto, QList<DatasetGrid::Column>{
                                        {QStringLiteral("DATA_TRANS"), QStringLiteral("Data wpłaty"), 114, Prawo},
                                        {QStringLiteral("KWOTA_WAL"), QStringLiteral("Wpłacona kwota"), 146, Lewo},
                                        {QStringLiteral("DOST_WAL"), QStringLiteral("Dostępna kwota"), 151, Lewo},
                                        {QStringLiteral("KOD_WAL"), QStringLiteral("Waluta"), 0, Srodek},
                                        {QStringLiteral("KURS"), QStringLiteral("Kurs"), 103, Lewo},
                                        {QStringLiteral("Data_Kurs_Str"), QStringLiteral("Kurs z dnia"), 204, Prawo}});
    KontoSumaBtn = new QPushButton(QStringLiteral("Podsumowanie"), strona);
    connect(KontoSumaBtn, &QPushButton::clicked, this, UserAction::slot(this, &TDokumTbl::KontoSumaBtnClick));
    auto *dol = new QHBoxLayout;
    dol->addWidget(KontoSumaBtn);
    dol->addStretch();
    auto *layout = new QVBoxLayout(strona);
    layout->addWidget(BankGrid, 1);
    layout->addLayout(dol);
    return strona;
}

void TDokumTbl::LoadConfig()
{
    // Stored widths are restored per grid. A first column narrower than 10 pixels, for example a
    // stored 0, would be hard to widen, so it gets 140.
    for (DatasetGrid *g : {TransGrid, RRGrid, SPGrid, BankGrid})
        LoadGridCol(g);
    if (TransGrid->columnWidth(0) < 10)
        TransGrid->setColumnWidth(0, 140);
    UstawTransGrid();
}

void TDokumTbl::SaveConfig()
{
    for (DatasetGrid *g : {TransGrid, RRGrid, SPGrid, BankGrid})
        SaveGridCol(g);
    // The current firm is stored together with the column widths.
    SaveCurrentFirmId(Global.aktFirmaId());
}

// Returns the position of the first checked kind button as a TOperacja, or toSprzedaz when none is
// checked.
TOperacja TDokumTbl::WyznAktOperacja() const
{
    for (int i = 0; i < TransBtn.size(); ++i)
        if (TransBtn[i]->isChecked())
            return static_cast<TOperacja>(i);
    return toSprzedaz;
}

void TDokumTbl::Execute()
{
    // A saved month whose year lies outside EdRok's range, such as 2011, is ignored and Global's
    // month is kept.
    if (!m_otwierany) {
        // The first opening starts where this user last left the month.
        const auto m = LoadWorkspaceMonth(App_Operator);
        if (m && m->first >= EdRok->minimum() && m->first <= EdRok->maximum())
            Global.UstawRokMies(m->first, m->second);
    }
    // Setting this before UstawRokMies means the month chosen there is saved for the operator by
    // UstawNowyZakres.
    m_otwierany = true;
    UstawFirme();
    UstawRokMies();
    exec();
}

void TDokumTbl::UstawFirme()
{
    m_listy.Otworz_qTrans(Global.aktFirmaId(), WyznAktOperacja());
    m_listy.OtworzKonto(Global.aktFirmaId());
    setWindowTitle(Global.aktFirmaNzw());
    UstawTransGrid();
    UstawWydruki();
    UstawPrzyciski();
}

void TDokumTbl::UstawRokMies()
{
    {
        // The blocker keeps the year change from reopening the lists with the old month;
        // MonthBtnClick below reopens them once, with both year and month. A month outside 1 to 12
        // reopens nothing.
        const QSignalBlocker blokada(EdRok);
        EdRok->setValue(Global.aktRok());
    }
    const int mies = Global.aktMies();
    if (mies >= 1 && mies <= 12) {
        MiesiacBtn[mies - 1]->setChecked(true);
        MonthBtnClick();
    }
    TransLbl->setText(OpisOper[AktOperacja]);
}

void TDokumTbl::MonthBtnClick()
{
    // Bold type marks the checked month.
    for (QPushButton *b : MiesiacBtn) {
        QFont f = b->font();
        f.setBold(b->isChecked());
        b->setFont(f);
    }
    UstawNowyZakres();
}

void TDokumTbl::UstawNowyZakres()
{
    QList<bool> wcisniete;
    for (QPushButton *b : MiesiacBtn)
        wcisniete.append(b->isChecked());
    const int rok = EdRok->value();
    // The month comes from ObszarRoboczy::WyznMiesRozlicz applied to the checked states, and
    // Global is updated before the lists are reopened with it.
    const int mies = ObszarRoboczy::WyznMiesRozlicz(wcisniete);
    Global.UstawRokMies(rok, mies);
    // The month is saved per operator only after the first opening, so building and restoring the
    // window never overwrites it.
    if (m_otwierany)
        SaveWorkspaceMonth(App_Operator, rok, mies);
    m_listy.OtworzRR(Global.aktFirmaId(), rok, mies);
    m_listy.OtworzSP(Global.aktFirmaId(), rok, mies);
    MiesiacGrupa->setTitle(ObszarRoboczy::Zakres(rok, mies).tytul);
    UstawWydruki();
}

void TDokumTbl::UstawWydruki()
{
    // Each print is enabled by which lists have rows. UstawPrzyciski also sets actDruk_Wylicz, so
    // for that action whichever of the two runs last decides.
    const ObszarRoboczy::Wydruki w = ObszarRoboczy::StanWydrukow(maWiersz(m_listy.qTrans), maWiersz(m_listy.qRR),
                                                                  maWiersz(m_listy.qSP), maWiersz(m_listy.qKonto));
    actDruk_Wylicz->setEnabled(w.wylicz);
    actDruk_RR_Og->setEnabled(w.rrOgolny);
    actDruk_SP_Og->setEnabled(w.spOgolny);
    actDruk_RR_Det->setEnabled(w.rrSzczegolowy);
    actDruk_SP_Det->setEnabled(w.spSzczegolowy);
    actDruk_KontoRap->setEnabled(w.kontoRap);
}

void TDokumTbl::UstawTransGrid()
{
    // Columns are addressed by position: 0 unsettled, 1 contractor, 4 amount, 6 rate day, 7 PLN.
    m_uklad = ObszarRoboczy::UkladDokumentow(WyznAktOperacja(), m_uklad);
    TransGrid->setColumnHidden(0, !m_uklad.kolNierozl);
    TransGrid->setTitle(1, m_uklad.tytulKontrahenta);
    TransGrid->setTitle(4, m_uklad.tytulKwoty);
    TransGrid->setTitle(7, m_uklad.tytulPLN);
    TransGrid->setColumnHidden(6, !m_uklad.kolDataKursu);
}

void TDokumTbl::UstawPrzyciski()
{
    // Without a jestFirma callback, a firm is taken to be present.
    const bool jestFirma = m_wyjscia.jestFirma ? m_wyjscia.jestFirma() : true;
    const ObszarRoboczy::Czynnosci p =
        ObszarRoboczy::DozwoloneCzynnosci(jestFirma, maWiersz(m_listy.qTrans), WyznAktOperacja());
    InsertBtn->setEnabled(p.dopisz);
    EditBtn->setEnabled(p.popraw);
    DeleteBtn->setEnabled(p.usun);
    RozliczBtn->setEnabled(p.rozlicz);
    SumaMiesBtn->setEnabled(p.podsumowanie);
    actDruk_Wylicz->setEnabled(p.wylicz);
}

void TDokumTbl::TransBtnClick()
{
    // AktOperacja and the label are updated and the grid is laid out before qTrans is reopened for
    // the new kind.
    AktOperacja = WyznAktOperacja();
    TransLbl->setText(OpisOper[AktOperacja]);
    UstawTransGrid();
    m_listy.Otworz_qTrans(Global.aktFirmaId(), AktOperacja);
    UstawPrzyciski();
}

void TDokumTbl::InsertBtnClick()
{
    // The guard refreshes the buttons on every exit, including a cancelled currency choice or an
    // empty currency code.
    const auto poKoncu = qScopeGuard([this] { UstawPrzyciski(); });
    if (!m_wyborWaluty.Execute(Global.aktFirmaId()))
        return;
    const QString kod = m_wyborWaluty.KodWAL();
    if (kod.isEmpty())
        return;
    // A new document takes the kind selected in the list.
    WpisDokumentu(AktOperacja).Dopisz(Global.aktFirmaId(), AktOperacja, kod);
}

void TDokumTbl::EditBtnClick()
{
    const db::Dataset &q = m_listy.qTrans;
    if (!maWiersz(q) || q.currentRow() < 0)
        return;
    const int id = q.field(QStringLiteral("TRANS_ID")).asInt();
    // A correction opens the dialog for the row's own KOD_OPER, which may differ from the selected
    // kind.
    WpisDokumentu(KodNaOper(q.field(QStringLiteral("KOD_OPER")).asString().trimmed())).Popraw(id);
    UstawPrzyciski();
}

// Corrects a document reached from elsewhere, such as a report. It switches to the Documents tab
// and checks the row's kind; through toggled that runs TransBtnClick and reopens qTrans. The list
// is then reopened positioned on transId.
void TDokumTbl::PoprawPozycje(int transId, int rozliczId, const QString &kodOper)
{
    const TOperacja o = KodNaOper(kodOper);
    const auto poKoncu = qScopeGuard([this] { UstawPrzyciski(); });
    // The dialogs correct the list's row: the list of the row's kind, on it.
    Zakladki->setCurrentIndex(0);
    if (WyznAktOperacja() != o)
        TransBtn[o]->setChecked(true);
    m_listy.Reopen_qTrans(Global.aktFirmaId(), o, transId);
    // With a settlement id, the settlement callback does the correction and the list is reopened
    // on the document to show the new amounts. Otherwise the dialog for the kind corrects the
    // document itself.
    if (rozliczId > 0) {
        if (m_wyjscia.poprawRozliczenie)
            m_wyjscia.poprawRozliczenie(transId, rozliczId, o);
        m_listy.Reopen_qTrans(Global.aktFirmaId(), o, transId);
    } else {
        WpisDokumentu(o).Popraw(transId);
    }
}

// Invoices go to the invoice dialog, loans to the loan dialog, and every other kind to the bank
// dialog.
TWpisDokumentuFrm &TDokumTbl::WpisDokumentu(TOperacja o)
{
    if (ZapisDokumentu::Faktura(o))
        return m_dokumFrm;
    if (ZapisDokumentu::Kredyt(o))
        return m_kredytFrm;
    return m_transBankFrm;
}

void TDokumTbl::DeleteBtnClick()
{
    const db::Dataset &q = m_listy.qTrans;
    if (!maWiersz(q) || q.currentRow() < 0)
        return;
    const auto poKoncu = qScopeGuard([this] { UstawPrzyciski(); });
    // The firm, the id and the row to show next are all read before the delete, while the current
    // row still exists.
    const int firma = q.field(QStringLiteral("FIRMA_ID")).asInt();
    const int id = q.field(QStringLiteral("TRANS_ID")).asInt();
    const int nastepny = ObszarRoboczy::IdPoUsunieciu(q, q.currentRow());
    // A refused or failed delete leaves the list as it is; only a successful one reopens it on the
    // next row.
    if (!ObszarRoboczy::Usun(m_sesja, id, MessageSink::program()))
        return;
    m_listy.Reopen_qTrans(firma, WyznAktOperacja(), nastepny);
}

void TDokumTbl::RozliczBtnClick()
{
    const db::Dataset &q = m_listy.qTrans;
    if (!maWiersz(q) || q.currentRow() < 0 || !m_wyjscia.rozlicz)
        return;
    // Unlike the other row actions, nothing is done without the rozlicz callback.
    m_wyjscia.rozlicz(q.field(QStringLiteral("TRANS_ID")).asInt(),
                      KodNaOper(q.field(QStringLiteral("KOD_OPER")).asString().trimmed()));
    // The unsettled amounts as they are now.
    m_listy.qTrans.refresh();
    UstawPrzyciski();
}

// Summaries run only when their callback is set; they show data and do not change the lists.
void TDokumTbl::SumaMiesBtnClick()
{
    if (m_wyjscia.podsumowanieMiesiecy)
        m_wyjscia.podsumowanieMiesiecy(Global.aktFirmaId(), WyznAktOperacja());
}

void TDokumTbl::KontoSumaBtnClick()
{
    if (m_wyjscia.podsumowanieKonta)
        m_wyjscia.podsumowanieKonta(Global.aktFirmaId());
}

void TDokumTbl::ImportEFakturBtnClick()
{
    // Only a true result from the import reopens the list, so a cancelled import leaves it
    // untouched.
    if (!m_wyjscia.importEFaktur || !m_wyjscia.importEFaktur(Global.aktFirmaId()))
        return;
    // The invoices entered, in the list of the kind shown.
    m_listy.Otworz_qTrans(Global.aktFirmaId(), WyznAktOperacja());
    UstawPrzyciski();
}

// Every print action ends here and is forwarded by name.
void TDokumTbl::wydruk(const QString &akcja)
{
    if (m_wyjscia.wydruk)
        m_wyjscia.wydruk(akcja);
}

void TDokumTbl::OpiszTabeleRR()
{
    // The twelve texts follow the cell order of panelSzczegolow: row A holds the amount, dates,
    // rate, PLN value and difference, while row B leaves the amount and difference cells empty.
    const ObszarRoboczy::Szczegoly s = ObszarRoboczy::OpiszTabeleRR(m_listy.qRR);
    rr_Waluta->setText(s.naglowek);
    const QString teksty[] = {s.kwota, s.dataA, s.dataKursuA, s.kursA, s.plnA, s.roznica,
                              QString(), s.dataB, s.dataKursuB, s.kursB, s.plnB, QString()};
    for (int i = 0; i < rrKomorki.size(); ++i)
        rrKomorki[i]->setText(teksty[i]);
}

void TDokumTbl::OpiszTabeleSP()
{
    // Same as OpiszTabeleRR, for the inflow and outflow rows of the cash tab.
    const ObszarRoboczy::Szczegoly s = ObszarRoboczy::OpiszTabeleSP(m_listy.qSP);
    sp_Waluta->setText(s.naglowek);
    const QString teksty[] = {s.kwota, s.dataA, s.dataKursuA, s.kursA, s.plnA, s.roznica,
                              QString(), s.dataB, s.dataKursuB, s.kursB, s.plnB, QString()};
    for (int i = 0; i < spKomorki.size(); ++i)
        spKomorki[i]->setText(teksty[i]);
}

} // namespace documents
