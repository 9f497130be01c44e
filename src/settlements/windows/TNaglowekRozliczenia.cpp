/*
 * Builds the header box of the settlement windows: a bold document number and date on top, then a
 * grid whose column 0 holds the row captions and whose columns 1 to 3 hold the document amount,
 * the settled amount and the remainder. The constructor fixes the number of rows from kredyt once,
 * and ustaw later only copies in texts prepared elsewhere, row by row.
 */
#include "settlements/windows/TNaglowekRozliczenia.h"

#include "settlements/NaglowekRozliczenia.h"

#include <QGridLayout>
#include <QLabel>

namespace settlements {

namespace {

// Every table cell is a label with a 3-pixel margin and a minimum width of 140. The frame is
// optional, and vertical centring is always added to the horizontal alignment given.
QLabel *komorka(QWidget *parent, const QString &tekst, Qt::Alignment wyrownanie, bool ramka = true)
{
    auto *l = new QLabel(tekst, parent);
    if (ramka)
        l->setFrameShape(QFrame::Box);
    l->setAlignment(wyrownanie | Qt::AlignVCenter);
    l->setMargin(3);
    l->setMinimumWidth(140);
    return l;
}

} // namespace

TNaglowekRozliczenia::TNaglowekRozliczenia(bool kredyt, QWidget *parent)
    : QGroupBox(QStringLiteral("Dane dokumentu rozliczanego"), parent), m_kredyt(kredyt)
{
    auto *l = new QGridLayout(this);
    l->setHorizontalSpacing(0);
    l->setVerticalSpacing(0);
    Numer = new QLabel(this);
    Data = new QLabel(this);
    QFont pogrubiona = Numer->font();
    pogrubiona.setBold(true);
    Numer->setFont(pogrubiona);
    Data->setFont(pogrubiona);
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(QStringLiteral("Dokument"), this));
    wiersz->addSpacing(6);
    wiersz->addWidget(Numer);
    wiersz->addSpacing(16);
    wiersz->addWidget(new QLabel(QStringLiteral("z dnia"), this));
    wiersz->addSpacing(6);
    wiersz->addWidget(Data);
    wiersz->addStretch();
    l->addLayout(wiersz, 0, 0, 1, 4);
    l->addItem(new QSpacerItem(1, 8), 1, 0);
    // Column 0 stays free for the row captions, so the three titles take columns 1 to 3.
    int kolumna = 1;
    for (const char *tytul : {"Dokument", "Rozliczone", "Pozostało"})
        l->addWidget(komorka(this, QString::fromUtf8(tytul), Qt::AlignHCenter), 2, kolumna++);
    const QStringList wiersze = kredyt ? QStringList{QStringLiteral("Kwota")} : QStringList{QStringLiteral("Netto"), QStringLiteral("VAT")};
    // Both rows are nulled first, so a loan header, which builds only row 0, leaves row 1 as null
    // pointers.
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < 3; ++k)
            komorki[w][k] = nullptr;
    for (int w = 0; w < wiersze.size(); ++w) {
        auto *podpis = komorka(this, wiersze[w], Qt::AlignLeft);
        podpis->setMinimumWidth(60);
        // Data rows start at grid row 3, under the number line (0), the spacer (1) and the column
        // titles (2); with two rows, VAT lands on grid row 4.
        l->addWidget(podpis, 3 + w, 0);
        for (int k = 0; k < 3; ++k) {
            komorki[w][k] = komorka(this, QString(), Qt::AlignRight);
            l->addWidget(komorki[w][k], 3 + w, k + 1);
        }
    }
    // Column 4 takes all spare width, so the table stays packed to the left.
    l->setColumnStretch(4, 1);
}

void TNaglowekRozliczenia::ustaw(const NaglowekRozliczenia &n)
{
    Numer->setText(n.numer);
    Data->setText(n.data);
    const QString teksty[2][3] = {{n.nettoDokument, n.nettoRozliczone, n.nettoPozostalo},
                                  {n.vatDokument, n.vatRozliczone, n.vatPozostalo}};
    // A loan header fills only row 0 and ignores the VAT texts of n, because its row 1 holds null
    // pointers.
    for (int w = 0; w < (m_kredyt ? 1 : 2); ++w)
        for (int k = 0; k < 3; ++k)
            komorki[w][k]->setText(teksty[w][k]);
}

} // namespace settlements
