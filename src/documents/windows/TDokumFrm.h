#pragma once

#include "documents/windows/TWpisDokumentuFrm.h"

namespace core {
class KwotaEdit;
class PanelKwot;
class PrzyciskKopiuj;
}

namespace documents {

// A sale or purchase invoice: contractor, number, date, net and VAT in the
// currency, the rate and its day, the PLN amounts; one TRANS row.
class TDokumFrm : public TWpisDokumentuFrm
{
    Q_OBJECT

public:
    TDokumFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent = nullptr);

    // The amounts, the rate and the PLN amounts; the fields below are its own.
    core::PanelKwot *Kwoty;
    core::KwotaEdit *EdNettoWAL;
    core::KwotaEdit *EdVatWAL;
    core::KwotaEdit *EdBruttoWAL;
    core::DataEdit *EdDataKursu;
    core::KwotaEdit *EdKursWAL;
    QPushButton *WstawKursBtn;
    core::KwotaEdit *EdNettoPLN;
    core::KwotaEdit *EdVatPLN;
    core::KwotaEdit *EdBruttoPLN;
    core::PrzyciskKopiuj *KopiujNrBtn;
    core::PrzyciskKopiuj *KopiujDateBtn;
    core::PrzyciskKopiuj *KopiujBruttoBtn;

public slots:
    void Przelicz() override;

protected:
    void WyczyscPola() override;
    void PokazPola(const PolaDokumentu &p) override;
    void ZbierzPola(PolaDokumentu &p) const override;
    void OpiszPola() override;
    void UstawKurs(core::Date dzien, core::Currency kurs) override;
};

} // namespace documents
