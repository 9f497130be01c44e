#pragma once

#include "documents/windows/TWpisDokumentuFrm.h"

class QCheckBox;
class QLabel;

namespace core {
class KwotaEdit;
}

namespace documents {

// A bank operation of the foreign-currency account: commission, interest,
// deposit, withdrawal (which may be excluded from the cash differences) or
// loan interest; one amount, its rate and PLN value; one TRANS row.
class TTransBankFrm : public TWpisDokumentuFrm
{
    Q_OBJECT

public:
    TTransBankFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent = nullptr);

    core::KwotaEdit *EdNettoWAL;
    QCheckBox *EdNieLiczRozn;
    core::DataEdit *EdDataKursu;
    core::KwotaEdit *EdKursWAL;
    QPushButton *WstawKursBtn;
    core::KwotaEdit *EdNettoPLN;

public slots:
    void Przelicz() override;

protected:
    void WyczyscPola() override;
    void PokazPola(const PolaDokumentu &p) override;
    void ZbierzPola(PolaDokumentu &p) const override;
    void OpiszPola() override;
    void UstawKurs(core::Date dzien, core::Currency kurs) override;

private:
    QLabel *m_kwotaEtykieta;
    QGroupBox *m_kursGrupa;
    QLabel *m_kursEtykieta;
};

} // namespace documents
