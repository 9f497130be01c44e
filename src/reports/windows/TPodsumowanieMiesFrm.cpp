/*
 * Shows the PLN amounts of one kind of the company's documents as a read-only table, one row per
 * year and month, under a description line. The constructor lays out the description label, the
 * grid built by TabelaPodsumowania and a close button. Execute records the company and the kind,
 * computes the rows under the wait cursor, fills the grid and then opens the dialog modally.
 */
#include "reports/windows/TPodsumowanieMiesFrm.h"

#include "core/gui/KursorOczekiwania.h"
#include "reports/windows/TabelaPodsumowania.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace core;

namespace reports {

TPodsumowanieMiesFrm::TPodsumowanieMiesFrm(db::DbSession &sesja, QWidget *parent) : QDialog(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("PodsumowanieMiesFrm"));
    setWindowTitle(QStringLiteral("Dokumenty - podsumowanie"));
    Opis = new QLabel(this);
    Opis->setObjectName(QStringLiteral("Opis"));
    Opis->setWordWrap(true);
    // Plain text keeps the caller's description from being read as rich text.
    Opis->setTextFormat(Qt::PlainText);
    Siatka = TabelaPodsumowania::utworz(this, {QStringLiteral("Rok"), QStringLiteral("Miesiąc"), QStringLiteral("Kwota PLN")});
    Siatka->setMinimumSize(340, 260);
    ZamknijBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    auto *dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Opis);
    layout->addWidget(Siatka, 1);
    layout->addLayout(dol);
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TPodsumowanieMiesFrm::Execute(int firmaId, const QString &kodOper, const QString &opis)
{
    // The company and kind are stored before the computation, so they are set even when it throws.
    aFirma_Id = firmaId;
    aKod_Oper = kodOper;
    Opis->setText(opis);
    {
        KursorOczekiwania kursor;
        // An exception here skips the filling and the exec below.
        m_raport = PodsumowanieMiesiecy::Wyznacz(m_sesja, firmaId, kodOper);
    }
    Siatka->setRowCount(static_cast<int>(m_raport.size()));
    for (int i = 0; i < static_cast<int>(m_raport.size()); ++i) {
        const PodsumowanieMiesiecy::Wiersz &w = m_raport[static_cast<size_t>(i)];
        TabelaPodsumowania::tekst(Siatka, i, 0, QString::number(w.Rok));
        // The month is its plain number, e.g. March shows as 3.
        TabelaPodsumowania::tekst(Siatka, i, 1, QString::number(w.Mies));
        TabelaPodsumowania::kwota(Siatka, i, 2, w.KwotaPLN);
    }
    exec();
}

} // namespace reports
