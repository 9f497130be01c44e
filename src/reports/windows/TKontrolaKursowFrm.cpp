/*
 * Dialog for checking exchange rates for one company and month. Execute clears the previous
 * result, stores the company, year and month in m_wynik, runs Sprawdz and shows the dialog
 * modally. Sprawdz runs KontrolaKursow::Sprawdz with those values, replaces the whole result, sets
 * the status text, and pokaz refills the table, one row per irregularity. A double-click calls
 * Popraw, which emits poprawa for an unposted item and checks again. Drukuj previews a report
 * built from the latest result.
 */
#include "reports/windows/TKontrolaKursowFrm.h"

#include "core/Daty.h"
#include "core/gui/KursorOczekiwania.h"
#include "core/gui/UserAction.h"
#include "reports/FormatyRaportu.h"
#include "reports/RaportKontroliKursow.h"
#include "reports/windows/PodgladRaportu.h"
#include "reports/windows/TabelaPodsumowania.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace core;

namespace reports {

namespace {

const QString ZaksiegowanaTekst =
    QStringLiteral("Pozycja jest zaksięgowana – można ją poprawić dopiero po odksięgowaniu.");

// A zero rate leaves the cell empty instead of showing a formatted zero.
QString kurs(Currency k)
{
    return k.isZero() ? QString() : FormatyRaportu::kurs(k);
}

} // namespace

TKontrolaKursowFrm::TKontrolaKursowFrm(db::DbSession &sesja, QWidget *parent) : QDialog(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("KontrolaKursowFrm"));
    setWindowTitle(QStringLiteral("Kontrola kursów"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    TytulLbl = new QLabel(this);
    TytulLbl->setObjectName(QStringLiteral("TytulLbl"));
    QFont f = TytulLbl->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    TytulLbl->setFont(f);
    Siatka = TabelaPodsumowania::utworz(
        this, {QStringLiteral("Nr"), QStringLiteral("Rodzaj"), QStringLiteral("Numer dokumentu"), QStringLiteral("Kontrahent"),
               QStringLiteral("Data"), QStringLiteral("Waluta"), QStringLiteral("Kurs"), QStringLiteral("Kurs z dnia"),
               QStringLiteral("Kurs NBP"), QStringLiteral("NBP z dnia"), QStringLiteral("Nieprawidłowość")});
    Siatka->setMinimumSize(1100, 360);
    StatusLbl = new QLabel(this);
    StatusLbl->setObjectName(QStringLiteral("StatusLbl"));
    StatusLbl->setWordWrap(true);
    SprawdzBtn = new QPushButton(QStringLiteral("&Sprawdź ponownie"), this);
    SprawdzBtn->setObjectName(QStringLiteral("SprawdzBtn"));
    DrukujBtn = new QPushButton(QStringLiteral("&Drukuj"), this);
    DrukujBtn->setObjectName(QStringLiteral("DrukujBtn"));
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    auto *dol = new QHBoxLayout;
    dol->addWidget(StatusLbl, 1);
    dol->addWidget(SprawdzBtn);
    dol->addWidget(DrukujBtn);
    dol->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TytulLbl);
    layout->addWidget(Siatka, 1);
    layout->addLayout(dol);
    resize(1240, 520);

    connect(SprawdzBtn, &QPushButton::clicked, this, UserAction::slot(this, &TKontrolaKursowFrm::Sprawdz));
    connect(DrukujBtn, &QPushButton::clicked, this, UserAction::slot(this, &TKontrolaKursowFrm::DrukujBtnClick));
    // Zamknij only accepts the dialog; there is nothing to save.
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Siatka, &QTableWidget::cellDoubleClicked, this,
            [this](int wiersz, int) { UserAction::run([this, wiersz] { Popraw(wiersz); }); });
}

void TKontrolaKursowFrm::Execute(int firmaId, const QString &firma, int rok, int mies)
{
    m_firma = firma.trimmed();
    // The reset drops the old irregularities before the new company, year and month go in. Sprawdz
    // reads these three values from m_wynik, so they must be set before it runs.
    m_wynik = KontrolaKursow::Wynik();
    m_wynik.firmaId = firmaId;
    m_wynik.rok = rok;
    m_wynik.mies = mies;
    setWindowTitle(QStringLiteral("Kontrola kursów - ") + m_firma);
    TytulLbl->setText(KontrolaKursow::Tytul(rok, mies));
    Siatka->setRowCount(0);
    Sprawdz();
    Siatka->setFocus();
    exec();
}

void TKontrolaKursowFrm::Sprawdz()
{
    {
        // The cursor object lives only for the duration of the check.
        KursorOczekiwania kursor;
        m_wynik = KontrolaKursow::Sprawdz(m_sesja, m_wynik.firmaId, m_wynik.rok, m_wynik.mies);
    }
    if (m_wynik.uchybienia.empty())
        m_status = QStringLiteral("Sprawdzono pozycji: %1. Nie znaleziono nieprawidłowości.").arg(m_wynik.sprawdzone);
    else
        m_status = QStringLiteral("Sprawdzono pozycji: %1, nieprawidłowości: %2. Podwójne kliknięcie otwiera dokument "
                                  "albo rozliczenie do poprawy.")
                       .arg(m_wynik.sprawdzone)
                       .arg(m_wynik.uchybienia.size());
    pokaz();
}

void TKontrolaKursowFrm::pokaz()
{
    // Keeps the selection across a refresh. If row 5 was current and 3 rows remain, row 2 is
    // chosen; with no current row (−1), row 0 is chosen.
    const int biezacy = Siatka->currentRow();
    Siatka->setRowCount(static_cast<int>(m_wynik.uchybienia.size()));
    const QBrush szary = palette().brush(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < Siatka->rowCount(); ++i) {
        const KontrolaKursow::Uchybienie &u = m_wynik.uchybienia[static_cast<size_t>(i)];
        const KontrolaKursow::Pozycja &p = u.pozycja;
        // The loop fills columns 0 to kOpis from this array by index, so the order of its entries
        // must follow the column constants.
        const QString teksty[] = {QString::number(static_cast<int>(u.blad)),
                                  KontrolaKursow::Rodzaj(p, true),
                                  KontrolaKursow::Dokument(p),
                                  p.kontrahent,
                                  DataNaStr(p.data),
                                  p.kodWal,
                                  kurs(p.kurs),
                                  DataNaStr(p.dataKursu),
                                  kurs(u.kursNbp),
                                  DataNaStr(u.dzienNbp),
                                  u.opis};
        for (int k = 0; k <= kOpis; ++k) {
            auto *item = new QTableWidgetItem(teksty[k]);
            if (k == kKurs || k == kKursNbp)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else if (k == kNr || k == kData || k == kWaluta || k == kDzienKursu || k == kDzienNbp)
                item->setTextAlignment(Qt::AlignCenter);
            // Every cell of a posted item is drawn in the disabled text colour.
            if (p.zaksiegowana)
                item->setForeground(szary);
            Siatka->setItem(i, k, item);
        }
    }
    if (Siatka->rowCount() > 0)
        Siatka->selectRow(std::clamp(biezacy, 0, Siatka->rowCount() - 1));
    StatusLbl->setText(m_status);
}

QString TKontrolaKursowFrm::Status() const
{
    // Returns the label's text, not m_status, so after a click on a posted item it gives the
    // posted-item message.
    return StatusLbl->text();
}

void TKontrolaKursowFrm::Popraw(int wiersz)
{
    // Ignores a row that lies outside the current result.
    if (wiersz < 0 || wiersz >= static_cast<int>(m_wynik.uchybienia.size()))
        return;
    // A copy that does not depend on m_wynik, which the Sprawdz call below replaces.
    const KontrolaKursow::Pozycja p = m_wynik.uchybienia[static_cast<size_t>(wiersz)].pozycja;
    if (p.zaksiegowana) {
        // A posted item is not sent for correction. The message stays until the next check
        // rewrites the status.
        StatusLbl->setText(ZaksiegowanaTekst);
        return;
    }
    // The settlement id is passed only for a settlement item, and 0 otherwise.
    emit poprawa(p.transId, p.rozliczenie ? p.rozliczId : 0, KodOper[p.operacja]);
    // Checks again after the correction request, so the table shows the new state.
    Sprawdz();
}

void TKontrolaKursowFrm::DrukujBtnClick()
{
    // Prints the latest result as it stands; it does not run a new check.
    PodgladRaportu::pokaz(RaportKontroliKursow::Raport(m_wynik, m_firma), this);
}

} // namespace reports
