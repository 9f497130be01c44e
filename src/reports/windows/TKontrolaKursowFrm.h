#pragma once

#include "reports/KontrolaKursow.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class DbSession;
}

namespace reports {

// "Kontrola kursów": the findings of the month's rate check, one line each.
// A double click on an unposted row asks for its correction (the workspace,
// which owns the entry dialogs, answers `poprawa`) and checks the month
// again afterwards; a posted row is not opened, the status line says why.
// "Drukuj" shows the printout in the preview.
class TKontrolaKursowFrm : public QDialog
{
    Q_OBJECT

public:
    explicit TKontrolaKursowFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // Checks the company's month (the hourglass meanwhile) and shows the
    // findings modally; a database error reaches the caller.
    void Execute(int firmaId, const QString &firma, int rok, int mies);
    // Checks the month again, staying on the row where it was.
    void Sprawdz();

    const KontrolaKursow::Wynik &Wynik() const { return m_wynik; }
    QString Status() const;

    // The columns of the list.
    enum Kolumna { kNr, kRodzaj, kDokument, kKontrahent, kData, kWaluta, kKurs, kDzienKursu, kKursNbp, kDzienNbp, kOpis };

    QLabel *TytulLbl;
    QTableWidget *Siatka;
    QLabel *StatusLbl;
    QPushButton *SprawdzBtn;
    QPushButton *DrukujBtn;
    QPushButton *ZamknijBtn;

signals:
    // The finding's document (rozliczId 0) or settlement to correct; the
    // kind is the KOD_OPER letter of the document.
    void poprawa(int transId, int rozliczId, const QString &kodOper);

public slots:
    // Opens the finding of the row for correction.
    void Popraw(int wiersz);
    void DrukujBtnClick();

private:
    void pokaz();

    db::DbSession &m_sesja;
    QString m_firma;
    KontrolaKursow::Wynik m_wynik;
    QString m_status;
};

} // namespace reports
