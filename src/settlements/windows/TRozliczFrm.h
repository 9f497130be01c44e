#pragma once

#include "core/TPara.h"
#include "settlements/PolaRozliczenia.h"
#include "settlements/Rozliczenie.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace core {
class DataEdit;
class KwotaEdit;
class PanelKwot;
}
namespace db {
class DbSession;
}
namespace rates {
class ZrodloKursow;
}

namespace settlements {

class ListaRozliczen;
class SumyRozliczen;
class TNaglowekRozliczenia;

// "Rozliczenie": one payment of a sale or purchase invoice, with its exchange
// differences and, for a sale, the deposit of the money received.
class TRozliczFrm : public QDialog
{
    Q_OBJECT

public:
    TRozliczFrm(db::DbSession &sesja, SumyRozliczen &sumy, ListaRozliczen &lista, rates::ZrodloKursow &kursy,
                QWidget *parent = nullptr);

    void Dopisz(int Trans_Id);
    // Corrects the list's settlement of that id.
    void Popraw(int Rozlicz_Id);

    PolaRozliczenia Pola() const;

    TNaglowekRozliczenia *Naglowek;
    QLineEdit *EdNrDokum;
    core::DataEdit *EdDataZaplaty;
    // The amounts, the rate and the PLN amounts; the fields below are its own.
    core::PanelKwot *Kwoty;
    core::KwotaEdit *EdNetto;
    core::KwotaEdit *EdVat;
    core::KwotaEdit *EdBrutto;
    core::DataEdit *EdDataKursu;
    core::KwotaEdit *EdKurs;
    QPushButton *WstawKursBtn;
    core::KwotaEdit *EdNettoPLN;
    core::KwotaEdit *EdVatPLN;
    core::KwotaEdit *EdBruttoPLN;
    QCheckBox *EdWplata;
    QPushButton *ZapiszBtn;
    QPushButton *AnulujBtn;

public slots:
    void ZapiszBtnClick();
    void WstawKursBtnClick();
    // "Data zapłaty" left: the rate follows the new date unless it was typed.
    void DataZaplatyZmieniona();
    void Przelicz();

private:
    void OpiszPola(const core::TPara &rozliczone);
    void UstawCheckBox();

    db::DbSession &m_sesja;
    SumyRozliczen &m_sumy;
    ListaRozliczen &m_lista;
    rates::ZrodloKursow &m_kursy;

    bool NowaPozycja = true;
    int Rozlicz_Id = 0;
    int WplataTransId = 0;
    core::TTransakcja Transakcja;
    Rozliczenie::Maksima Maks;
    // The payment date the rate fields belong to.
    core::Date m_dataZaplaty;
};

} // namespace settlements
