#pragma once

#include "documents/windows/TWpisDokumentuFrm.h"

class QLabel;

namespace core {
class KwotaEdit;
}

namespace documents {

// A foreign-currency loan: the lender, number, date, amount, the typed rate
// and the PLN value; stored by the documents' rules as they store a loan.
class TKredytFrm : public TWpisDokumentuFrm
{
    Q_OBJECT

public:
    TKredytFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent = nullptr);

    core::KwotaEdit *EdKwotaWAL;
    core::KwotaEdit *EdKursWAL;
    core::KwotaEdit *EdKwotaPLN;

public slots:
    void Przelicz() override;

protected:
    void WyczyscPola() override;
    void PokazPola(const PolaDokumentu &p) override;
    void ZbierzPola(PolaDokumentu &p) const override;
    void OpiszPola() override;

private:
    QLabel *m_kwotaEtykieta;
    QLabel *m_kursEtykieta;
};

} // namespace documents
