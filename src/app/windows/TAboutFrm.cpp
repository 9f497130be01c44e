/*
 * Builds the "O programie..." dialog once: a 64-pixel icon beside a column holding the version
 * line, the description and the maker, above a single OK button that accepts. The version label is
 * left empty here and filled in each time the dialog is shown.
 */
#include "app/windows/TAboutFrm.h"

#include "app/windows/AppIcon.h"
#include "core/WersjaProgramu.h"
#include "core/gui/DialogStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;


namespace app {

TAboutFrm::TAboutFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutFrm"));
    setWindowTitle(QStringLiteral("O programie..."));
    auto *ikona = new QLabel(this);
    ikona->setPixmap(AppIcon::pixmap(64));
    ikona->setAlignment(Qt::AlignTop);
    lblWersja = new QLabel(this);
    QFont bold = lblWersja->font();
    bold.setBold(true);
    // The bold font is scaled to 1.2 times the label's default size, so 10 pt becomes 12 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblWersja->setFont(bold);
    auto *opis = new QLabel(QStringLiteral("Rozliczanie różnic kursowych\nw walutach obcych według kursów NBP"), this);
    auto *producent = new QLabel(QStringLiteral("Producent: Welmora"), this);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(lblWersja);
    texts->addSpacing(8);
    texts->addWidget(opis);
    texts->addSpacing(8);
    texts->addWidget(producent);
    auto *top = new QHBoxLayout;
    top->addWidget(ikona);
    top->addSpacing(12);
    top->addLayout(texts);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(DialogStyle::buttonRow({ok}));
    DialogStyle::fixedDialog(this);
}

void TAboutFrm::Execute()
{
    // The text is set just before exec(), so the label shows the WersjaProgramu() value of the
    // moment the dialog opens.
    lblWersja->setText(QStringLiteral("Dyferon\n") + QStringLiteral("Wersja ") + WersjaProgramu());
    exec();
}

} // namespace app
