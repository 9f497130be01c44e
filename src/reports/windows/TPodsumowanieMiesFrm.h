#pragma once

#include "reports/PodsumowanieMiesiecy.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class DbSession;
}

namespace reports {

// "Dokumenty - podsumowanie": the PLN net amounts of the company's documents
// of one kind, month by month. Read only.
class TPodsumowanieMiesFrm : public QDialog
{
    Q_OBJECT

public:
    TPodsumowanieMiesFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // Computes the summary of the company's documents of the kind (its
    // letter and description; the hourglass meanwhile) and shows it; an error
    // reaches the caller and the window stays hidden.
    void Execute(int firmaId, const QString &kodOper, const QString &opis);

    const std::vector<PodsumowanieMiesiecy::Wiersz> &Raport() const { return m_raport; }
    int aFirma_Id = 0;
    QString aKod_Oper;

    QLabel *Opis;
    QTableWidget *Siatka;
    QPushButton *ZamknijBtn;

private:
    db::DbSession &m_sesja;
    std::vector<PodsumowanieMiesiecy::Wiersz> m_raport;
};

} // namespace reports
