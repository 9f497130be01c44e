/*
 * A dialog that lets the user point at e-invoice files or a folder, shows what importing them
 * would do row by row, and stores the ticked invoices. Choosing files or a folder, or reading
 * again, runs ImportEFaktur::Wczytaj and then a trial Importuj, so the table shows the checked
 * outcome before anything is stored. m_wynik holds the positions, m_odznaczone remembers by row
 * which invoices the user unticked, and pokaz rebuilds the whole table from both. Zapisz runs
 * Importuj for real with the ticked rows, and Execute returns whether that committed.
 */
#include "einvoices/windows/TImportEFakturFrm.h"

#include "core/Daty.h"
#include "core/Komunikaty.h"
#include "core/Kwoty.h"
#include "core/gui/KursorOczekiwania.h"
#include "core/gui/UserAction.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace core;

namespace einvoices {

namespace {

using Stan = ImportEFaktur::Stan;

// Turns '\r' line breaks into spaces, so a message fits one table cell or one line of the details
// panel.
QString jednaLinia(QString t)
{
    return t.replace(QLatin1Char('\r'), QLatin1Char(' '));
}

} // namespace

TImportEFakturFrm::TImportEFakturFrm(db::DbSession &sesja, QWidget *parent) : QDialog(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("ImportEFakturFrm"));
    setWindowTitle(QStringLiteral("Import e-faktur"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    FirmaLbl = new QLabel(this);
    FirmaLbl->setObjectName(QStringLiteral("FirmaLbl"));
    QFont f = FirmaLbl->font();
    f.setBold(true);
    FirmaLbl->setFont(f);
    PlikiBtn = new QPushButton(QStringLiteral("&Pliki lub archiwa ZIP..."), this);
    PlikiBtn->setObjectName(QStringLiteral("PlikiBtn"));
    FolderBtn = new QPushButton(QStringLiteral("&Folder..."), this);
    FolderBtn->setObjectName(QStringLiteral("FolderBtn"));
    PonownieBtn = new QPushButton(QStringLiteral("Wczytaj &ponownie"), this);
    PonownieBtn->setObjectName(QStringLiteral("PonownieBtn"));

    // kOpis + 1 columns, one for each header label; the width loop stops before kOpis, the last
    // column, which stretches to fill the rest.
    Siatka = new QTableWidget(0, kOpis + 1, this);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    Siatka->setHorizontalHeaderLabels({QStringLiteral("Plik"), QStringLiteral("Rodzaj"), QStringLiteral("Numer"),
                                       QStringLiteral("Kontrahent"), QStringLiteral("Data"), QStringLiteral("Waluta"),
                                       QStringLiteral("Netto"), QStringLiteral("VAT"), QStringLiteral("Kurs"),
                                       QStringLiteral("Kurs z dnia"), QStringLiteral("Co się stanie")});
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long paths keep the archive and the file's own name.
    Siatka->setTextElideMode(Qt::ElideMiddle);
    Siatka->setWordWrap(false);
    Siatka->verticalHeader()->setVisible(false);
    Siatka->verticalHeader()->setDefaultSectionSize(Siatka->fontMetrics().height() + 8);
    Siatka->horizontalHeader()->setStretchLastSection(true);
    const int szerokosci[] = {200, 90, 110, 160, 78, 50, 80, 70, 56, 78};
    for (int k = 0; k < kOpis; ++k)
        Siatka->setColumnWidth(k, szerokosci[k]);
    Siatka->setMinimumSize(1000, 300);
    SzczegolyLbl = new QLabel(this);
    SzczegolyLbl->setObjectName(QStringLiteral("SzczegolyLbl"));
    SzczegolyLbl->setWordWrap(true);
    SzczegolyLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SzczegolyLbl->setFrameShape(QFrame::StyledPanel);
    SzczegolyLbl->setMargin(4);
    SzczegolyLbl->setMinimumHeight(3 * SzczegolyLbl->fontMetrics().height() + 10);
    SzczegolyLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StatusLbl = new QLabel(this);
    StatusLbl->setObjectName(QStringLiteral("StatusLbl"));
    StatusLbl->setWordWrap(true);
    ZapiszBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    ZapiszBtn->setObjectName(QStringLiteral("ZapiszBtn"));
    ZamknijBtn = new QPushButton(QStringLiteral("Za&mknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));

    auto *gora = new QHBoxLayout;
    gora->addWidget(FirmaLbl, 1);
    gora->addWidget(PlikiBtn);
    gora->addWidget(FolderBtn);
    gora->addWidget(PonownieBtn);
    auto *dol = new QHBoxLayout;
    dol->addWidget(StatusLbl, 1);
    dol->addWidget(ZapiszBtn);
    dol->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(gora);
    layout->addWidget(Siatka, 1);
    layout->addWidget(SzczegolyLbl);
    layout->addLayout(dol);
    resize(1260, 620);

    // Both choosers start in m_katalog, the folder of the last choice; an empty answer from either
    // is taken as a cancel.
    wyborPlikow = [this] {
        return QFileDialog::getOpenFileNames(this, QStringLiteral("Wybierz e-faktury"), m_katalog,
                                             QStringLiteral("E-faktury (*.xml *.XML *.zip *.ZIP);;Pliki XML (*.xml *.XML);;"
                                                            "Archiwa ZIP (*.zip *.ZIP);;Wszystkie pliki (*)"));
    };
    wyborFolderu = [this] { return QFileDialog::getExistingDirectory(this, QStringLiteral("Wybierz folder e-faktur"), m_katalog); };

    connect(PlikiBtn, &QPushButton::clicked, this, UserAction::slot(this, &TImportEFakturFrm::PlikiBtnClick));
    connect(FolderBtn, &QPushButton::clicked, this, UserAction::slot(this, &TImportEFakturFrm::FolderBtnClick));
    connect(PonownieBtn, &QPushButton::clicked, this, UserAction::slot(this, &TImportEFakturFrm::WczytajPonownie));
    connect(ZapiszBtn, &QPushButton::clicked, this, UserAction::slot(this, &TImportEFakturFrm::ZapiszBtnClick));
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Siatka, &QTableWidget::currentCellChanged, this, [this] { pokazSzczegoly(); });
    // pokaz blocks the table's signals while it fills it, so only the user's ticking arrives here;
    // an unticked row is stored as true in m_odznaczone, so the choice outlives the next pokaz.
    connect(Siatka, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != kPlik || !(item->flags() & Qt::ItemIsUserCheckable))
            return;
        if (static_cast<size_t>(item->row()) < m_odznaczone.size())
            m_odznaczone[static_cast<size_t>(item->row())] = item->checkState() != Qt::Checked;
        ustawPrzyciski();
    });
}

bool TImportEFakturFrm::Execute(int firmaId, const QString &firma)
{
    // A company without a tax number is refused here, before any state is reset or the dialog is
    // shown.
    ImportEFaktur(m_sesja).SprawdzFirme(firmaId);
    m_firmaId = firmaId;
    m_sciezki.clear();
    m_wynik = ImportEFaktur::Wynik();
    m_odznaczone.clear();
    m_zapisano = false;
    FirmaLbl->setText(QStringLiteral("Firma: ") + firma.trimmed());
    setWindowTitle(QStringLiteral("Import e-faktur - ") + firma.trimmed());
    // With an empty result and no paths, pokaz clears the table and leaves the status empty, which
    // the prompt below then fills.
    pokaz();
    StatusLbl->setText(QStringLiteral("Należy wybrać pliki e-faktur (XML), archiwa ZIP z nimi albo folder."));
    PlikiBtn->setFocus();
    // m_zapisano becomes true only after a save that committed; closing after trial reads or a
    // refused save returns false.
    exec();
    return m_zapisano;
}

void TImportEFakturFrm::PlikiBtnClick()
{
    const QStringList pliki = wyborPlikow ? wyborPlikow() : QStringList();
    if (pliki.isEmpty())
        return;
    m_katalog = QFileInfo(pliki.first()).absolutePath();
    Wczytaj(pliki);
}

void TImportEFakturFrm::FolderBtnClick()
{
    const QString folder = wyborFolderu ? wyborFolderu() : QString();
    if (folder.isEmpty())
        return;
    m_katalog = folder;
    Wczytaj({folder});
}

void TImportEFakturFrm::Wczytaj(const QStringList &sciezki)
{
    m_sciezki = sciezki;
    // Cleared before reading, so a read that fails leaves an empty result rather than the previous
    // files' one.
    m_wynik = ImportEFaktur::Wynik();
    m_odznaczone.clear();
    {
        KursorOczekiwania kursor;
        ImportEFaktur import(m_sesja);
        m_wynik = import.Wczytaj(m_firmaId, sciezki);
        import.Importuj(m_firmaId, m_wynik, true);
    }
    // Every row starts ticked: a fresh read, including Wczytaj ponownie, forgets any earlier
    // unticking.
    m_odznaczone.assign(m_wynik.pozycje.size(), false);
    pokaz();
}

void TImportEFakturFrm::WczytajPonownie()
{
    if (!m_sciezki.isEmpty())
        Wczytaj(m_sciezki);
}

void TImportEFakturFrm::ZapiszBtnClick()
{
    // Ticks are read from the table; rows and positions share indexes because pokaz makes one row
    // per position.
    std::vector<bool> zaznaczone(m_wynik.pozycje.size(), false);
    int ile = 0;
    for (int i = 0; i < Siatka->rowCount(); ++i)
        if (Zaznaczona(i)) {
            zaznaczone[static_cast<size_t>(i)] = true;
            ++ile;
        }
    if (ile == 0) {
        Uwaga(QStringLiteral("Nie zaznaczono żadnej faktury do wpisania."));
        return;
    }
    {
        KursorOczekiwania kursor;
        // The import updates each position of m_wynik in place with its state and message, which
        // pokaz then shows.
        ImportEFaktur(m_sesja).Importuj(m_firmaId, m_wynik, false, zaznaczone);
    }
    pokaz();
    // zapisano stays false when a ticked invoice is refused, as nothing of the transaction is then
    // stored; the count given is of the error rows.
    if (!m_wynik.zapisano) {
        Uwaga(QStringLiteral("Nic nie zostało zapisane: e-faktur z błędami jest %1 (opisane w wykazie).\r"
                             "Należy je poprawić albo odznaczyć i zapisać ponownie.")
                  .arg(m_wynik.bledy()));
        return;
    }
    m_zapisano = true;
    Info(QStringLiteral("Wpisano faktur: %1.").arg(m_wynik.liczba(Stan::Wpisana)));
}

bool TImportEFakturFrm::Zaznaczona(int wiersz) const
{
    // Only rows of invoices to enter carry the checkable flag, so no other row ever counts as
    // ticked.
    const QTableWidgetItem *item = Siatka->item(wiersz, kPlik);
    return item && (item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked;
}

// Changing the tick fires itemChanged, which records it in m_odznaczone; rows without a tick are
// left alone.
void TImportEFakturFrm::Zaznacz(int wiersz, bool zaznaczona)
{
    QTableWidgetItem *item = Siatka->item(wiersz, kPlik);
    if (item && (item->flags() & Qt::ItemIsUserCheckable))
        item->setCheckState(zaznaczona ? Qt::Checked : Qt::Unchecked);
}

QString TImportEFakturFrm::Status() const
{
    return StatusLbl->text();
}

void TImportEFakturFrm::pokaz()
{
    // Blocking the signals keeps the tick states set below from going through the itemChanged
    // handler into m_odznaczone.
    const QSignalBlocker blokada(Siatka);
    Siatka->setRowCount(static_cast<int>(m_wynik.pozycje.size()));
    const QBrush szary = palette().brush(QPalette::Disabled, QPalette::Text);
    const QBrush czerwony(QColor(176, 0, 0));
    const QBrush zielony(QColor(0, 110, 40));
    for (int i = 0; i < Siatka->rowCount(); ++i) {
        const ImportEFaktur::Pozycja &p = m_wynik.pozycje[static_cast<size_t>(i)];
        // kodOper is set only once the company's side is known, so a file that never became an
        // invoice leaves kind, net and VAT empty.
        const bool faktura = !p.kodOper.isEmpty();
        // A purchase correction shows "zakup KOR", while a plain VAT sale shows just "sprzedaż".
        const QString rodzaj = !faktura ? QString()
            : (p.kodOper == QLatin1String("S") ? QStringLiteral("sprzedaż") : QStringLiteral("zakup"))
                + (p.rodzajFaktury == QLatin1String("VAT") ? QString() : QLatin1Char(' ') + p.rodzajFaktury);
        const bool uwagi = !p.uwagi.isEmpty() || !p.pytania.isEmpty();
        // The file's own name; its folders and archive in the tool tip and below.
        const QString teksty[] = {p.plik.section(QLatin1Char('/'), -1),
                                  rodzaj,
                                  p.numer,
                                  p.kontrahent,
                                  DataNaStr(p.data),
                                  p.kodWal,
                                  faktura ? FormatWAL(p.netto) : QString(),
                                  faktura ? FormatWAL(p.vat) : QString(),
                                  p.kurs.isZero() ? QString() : FormatKurs(p.kurs),
                                  DataNaStr(p.dataKursu),
                                  jednaLinia(p.opis) + (uwagi ? QStringLiteral(" (uwagi poniżej)") : QString())};
        for (int k = 0; k <= kOpis; ++k) {
            auto *item = new QTableWidgetItem(teksty[k]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (k == kNetto || k == kVat || k == kKurs)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else if (k == kData || k == kWaluta || k == kDzienKursu)
                item->setTextAlignment(Qt::AlignCenter);
            // Errors are red in every cell, the message of an entered invoice green, and skipped
            // states grey; invoices to enter keep the default colour.
            if (p.stan == Stan::Blad)
                item->setForeground(czerwony);
            else if (p.stan == Stan::Wpisana && k == kOpis)
                item->setForeground(zielony);
            else if (p.stan != Stan::DoWpisania && p.stan != Stan::Wpisana)
                item->setForeground(szary);
            if (k == kPlik || k == kKontrahent || k == kOpis)
                item->setToolTip(k == kPlik ? p.plik : teksty[k]);
            Siatka->setItem(i, k, item);
        }
        // A tick for each invoice to enter; errors and what is skipped have none.
        if (p.stan == Stan::DoWpisania) {
            QTableWidgetItem *plik = Siatka->item(i, kPlik);
            plik->setFlags(plik->flags() | Qt::ItemIsUserCheckable);
            // A row is ticked unless the user unticked it; the size test covers rows that
            // m_odznaczone does not reach.
            const bool odznaczona = static_cast<size_t>(i) < m_odznaczone.size() && m_odznaczone[static_cast<size_t>(i)];
            plik->setCheckState(odznaczona ? Qt::Unchecked : Qt::Checked);
        }
    }
    // Before any paths are chosen the status stays empty; after a read that found nothing, the
    // summary still reports it.
    QString status = m_wynik.pozycje.empty() && m_sciezki.isEmpty() ? QString() : m_wynik.Podsumowanie();
    if (!m_wynik.pozycje.empty() && m_wynik.liczba(Stan::DoWpisania) > 0 && !m_wynik.zapisano)
        status += QStringLiteral(" Zaznaczone faktury wpisuje \u201eZapisz\u201d.");
    if (m_wynik.niesprawdzone > 0)
        status += QStringLiteral(" Nie sprawdzono %1 e-faktur: za dużo błędów.").arg(m_wynik.niesprawdzone);
    StatusLbl->setText(status);
    // A current row is set, so the details panel has something to show after each rebuild.
    if (Siatka->rowCount() > 0 && Siatka->currentRow() < 0)
        Siatka->setCurrentCell(0, kPlik);
    pokazSzczegoly();
    ustawPrzyciski();
}

void TImportEFakturFrm::pokazSzczegoly()
{
    const int i = Siatka->currentRow();
    if (i < 0 || static_cast<size_t>(i) >= m_wynik.pozycje.size()) {
        SzczegolyLbl->clear();
        return;
    }
    const ImportEFaktur::Pozycja &p = m_wynik.pozycje[static_cast<size_t>(i)];
    QStringList linie{p.plik + QStringLiteral(": ") + jednaLinia(p.opis)};
    // Notes from reading and the rate questions answered are listed as "Uwaga" lines under the
    // file's message.
    for (const QString &u : p.uwagi + p.pytania)
        linie.append(QStringLiteral("Uwaga: ") + jednaLinia(u));
    SzczegolyLbl->setText(linie.join(QLatin1Char('\n')));
}

void TImportEFakturFrm::ustawPrzyciski()
{
    bool cos = false;
    // Zapisz is enabled only while at least one row is ticked; reading again needs the paths of an
    // earlier read.
    for (int i = 0; i < Siatka->rowCount() && !cos; ++i)
        cos = Zaznaczona(i);
    ZapiszBtn->setEnabled(cos);
    PonownieBtn->setEnabled(!m_sciezki.isEmpty());
}

} // namespace einvoices
