#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace app {

// The backup part of a window: the file (typed or chosen with "..."), and
// while the backup runs a moving bar with the megabytes written. The backup
// runs in the window's thread; the window repaints as the data comes.
class KopiaZPostepem : public QWidget
{
    Q_OBJECT

public:
    explicit KopiaZPostepem(QWidget *parent = nullptr);

    // Empties the progress and offers the file name.
    void Przygotuj(const QString &plik);
    QString Plik() const;
    // Takes the backup into the chosen file, asking first before an
    // existing file is replaced. The text for the user when it is done;
    // empty when the user kept the existing file. Raises AppError on a
    // failure (no file of the name is left then).
    QString Wykonaj();
    bool Trwa() const { return m_trwa; }

    QLineEdit *EdPlik;
    QPushButton *WybierzBtn;
    QProgressBar *Pasek;
    QLabel *lblPostep;

public slots:
    void WybierzPlik();

private:
    bool m_trwa = false;
};

} // namespace app
