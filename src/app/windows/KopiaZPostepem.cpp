/*
 * A widget for taking a database backup: a file field with a chooser button, a progress bar and a
 * status label. Przygotuj resets it with a proposed file, and WybierzPlik picks another one.
 * Wykonaj asks before overwriting an existing file, locks the inputs and runs
 * KopiaZapasowa::Wykonaj with callbacks that update the label and keep the window painting. It
 * then shows the result text, or rethrows the error after noting the failure.
 */
#include "app/windows/KopiaZPostepem.h"

#include "app/logic/KopiaZapasowa.h"
#include "core/Komunikaty.h"
#include "db/DatabaseBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace app {

KopiaZPostepem::KopiaZPostepem(QWidget *parent) : QWidget(parent)
{
    EdPlik = new QLineEdit(this);
    EdPlik->setObjectName(QStringLiteral("EdPlik"));
    EdPlik->setMinimumWidth(460);
    WybierzBtn = new QPushButton(QStringLiteral("..."), this);
    WybierzBtn->setObjectName(QStringLiteral("WybierzBtn"));
    WybierzBtn->setToolTip(QStringLiteral("Wybierz plik kopii zapasowej"));
    WybierzBtn->setFixedWidth(WybierzBtn->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    auto *lblPlik = new QLabel(QStringLiteral("&Plik kopii zapasowej"), this);
    lblPlik->setBuddy(EdPlik);
    Pasek = new QProgressBar(this);
    Pasek->setObjectName(QStringLiteral("Pasek"));
    Pasek->setTextVisible(false);
    // A range of 0 to 1 at value 0 is an empty, still bar; a range of 0 to 0 is the moving one.
    Pasek->setRange(0, 1);
    Pasek->setValue(0);
    lblPostep = new QLabel(this);
    lblPostep->setObjectName(QStringLiteral("lblPostep"));
    lblPostep->setWordWrap(true);

    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(EdPlik, 1);
    wiersz->addWidget(WybierzBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblPlik);
    layout->addLayout(wiersz);
    layout->addWidget(Pasek);
    layout->addWidget(lblPostep);
    connect(WybierzBtn, &QPushButton::clicked, this, &KopiaZPostepem::WybierzPlik);
}

void KopiaZPostepem::Przygotuj(const QString &plik)
{
    EdPlik->setText(plik);
    // The bar shows once a backup runs.
    Pasek->setVisible(false);
    Pasek->setRange(0, 1);
    Pasek->setValue(0);
    lblPostep->clear();
}

QString KopiaZPostepem::Plik() const
{
    return EdPlik->text().trimmed();
}

void KopiaZPostepem::WybierzPlik()
{
    // The question about replacing an existing file comes with the backup.
    const QString plik = QFileDialog::getSaveFileName(this, QStringLiteral("Plik kopii zapasowej"), Plik(),
                                                      QStringLiteral("Kopie zapasowe (*.fbk);;Wszystkie pliki (*)"),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (!plik.isEmpty())
        EdPlik->setText(QDir::toNativeSeparators(plik));
}

QString KopiaZPostepem::Wykonaj()
{
    const QString plik = Plik();
    // Refusing the overwrite returns an empty text and leaves everything as it was.
    if (QFileInfo(plik).isFile()
        && !ZgodaDefNO(QStringLiteral("Plik %1 już istnieje.\rZastąpić go nową kopią zapasową?").arg(plik)))
        return QString();
    m_trwa = true;
    EdPlik->setEnabled(false);
    WybierzBtn->setEnabled(false);
    // A moving bar: the size of a backup is known only at its end.
    Pasek->setVisible(true);
    Pasek->setRange(0, 0);
    lblPostep->setText(QStringLiteral("Trwa wykonywanie kopii zapasowej..."));
    // Restores the inputs and a still bar on every way out of Wykonaj, a thrown error included.
    struct Koniec
    {
        KopiaZPostepem *w;
        ~Koniec()
        {
            w->m_trwa = false;
            w->EdPlik->setEnabled(true);
            w->WybierzBtn->setEnabled(true);
            w->Pasek->setRange(0, 1);
        }
    } koniec{this};
    // Paints the moving bar and the label before the long call; user input stays queued, so
    // nothing in the window reacts to clicks meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        const QString wynik = KopiaZapasowa::Wykonaj(
            plik,
            [this](qint64 bajty) {
                lblPostep->setText(QStringLiteral("Zapisano %1").arg(db::DatabaseBackup::sizeText(bajty)));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            },
            [] {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                return false;
            });
        Pasek->setRange(0, 1);
        Pasek->setValue(1);
        // Any '\r' breaks in the result text become '\n' for the label.
        lblPostep->setText(QString(wynik).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        return wynik;
    } catch (...) {
        lblPostep->setText(QStringLiteral("Kopia zapasowa nie została wykonana."));
        // The label reports the failure before the error passes on to the caller.
        throw;
    }
}

} // namespace app
