#pragma once

#include "reports/PodsumowanieKont.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QTableWidget;

namespace db {
class DbSession;
}

namespace reports {

// "Konta walutowe - podsumowanie": per currency the posted balance of the
// account and the pending inflows and outflows. Read only.
class TPodsumowanieKontaFrm : public QDialog
{
    Q_OBJECT

public:
    TPodsumowanieKontaFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // Computes the summary of the company (the hourglass meanwhile) and
    // shows it; an error reaches the caller and the window stays hidden.
    void Execute(int firmaId);

    const std::vector<PodsumowanieKont::Wiersz> &Raport() const { return m_raport; }

    QTableWidget *Siatka;
    QPushButton *ZamknijBtn;

private:
    db::DbSession &m_sesja;
    std::vector<PodsumowanieKont::Wiersz> m_raport;
};

} // namespace reports
