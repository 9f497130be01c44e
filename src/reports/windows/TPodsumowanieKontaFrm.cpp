/*
 * Shows the company's currency accounts as a read-only table, one row per currency with the
 * balance on the account and the inflows and outflows still to be posted. The constructor builds
 * the grid through TabelaPodsumowania, a plain-text legend of the three amount columns, and a
 * close button. Execute computes the rows under the wait cursor, fills the grid from them and only
 * then opens the dialog modally.
 */
#include "reports/windows/TPodsumowanieKontaFrm.h"

#include "core/Kwoty.h"
#include "core/gui/KursorOczekiwania.h"
#include "reports/windows/TabelaPodsumowania.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace core;

namespace reports {

TPodsumowanieKontaFrm::TPodsumowanieKontaFrm(db::DbSession &sesja, QWidget *parent) : QDialog(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("PodsumowanieKontaFrm"));
    setWindowTitle(QStringLiteral("Konta walutowe - podsumowanie"));
    // Four columns: the currency code as text, then three right-aligned amounts.
    Siatka = TabelaPodsumowania::utworz(
        this, {QStringLiteral("Kod waluty"), QStringLiteral("Na koncie"), QStringLiteral("Do zaksięgowania [+]"),
               QStringLiteral("Do zaksięgowania [-]")});
    Siatka->setMinimumSize(520, 220);
    auto *opis = new QVBoxLayout;
    for (const char *linia : {"Na koncie  - środki dostępne na kontach walutowych",
                              "Do zaksięgowania [+] - wpłaty na konto do zaksięgowania ",
                              "Do zaksięgowania [-] - wypłaty z  konta do zaksięgowania "}) {
        // Plain text, so the legend lines are shown exactly as written.
        auto *l = new QLabel(QString::fromUtf8(linia), this);
        l->setTextFormat(Qt::PlainText);
        opis->addWidget(l);
    }
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    auto *dol = new QHBoxLayout;
    dol->addLayout(opis, 1);
    // Aligned to the bottom so the button sits level with the last legend line.
    dol->addWidget(ZamknijBtn, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Siatka, 1);
    layout->addLayout(dol);
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TPodsumowanieKontaFrm::Execute(int firmaId)
{
    {
        // The inner block ends the wait cursor before the grid is filled and the modal loop
        // starts.
        KursorOczekiwania kursor;
        // If this throws, the grid is left untouched and exec is never reached.
        m_raport = PodsumowanieKont::Wyznacz(m_sesja, firmaId);
    }
    // The row count must be set first; the helpers put items into rows that already exist.
    Siatka->setRowCount(static_cast<int>(m_raport.size()));
    for (int i = 0; i < static_cast<int>(m_raport.size()); ++i) {
        const PodsumowanieKont::Wiersz &w = m_raport[static_cast<size_t>(i)];
        TabelaPodsumowania::tekst(Siatka, i, 0, w.Kod_WAL);
        TabelaPodsumowania::kwota(Siatka, i, 1, w.NaKoncie);
        TabelaPodsumowania::kwota(Siatka, i, 2, w.NaKonto);
        TabelaPodsumowania::kwota(Siatka, i, 3, w.ZKonta);
    }
    exec();
}

} // namespace reports
