/*
 * Declares the loan repayment dialog. The list window calls Dopisz or Popraw, and each fills the
 * fields and runs the dialog modally. Pola turns the fields into PolaRozliczenia for validation
 * and saving.
 */
#pragma once

#include "settlements/PolaRozliczenia.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class DataEdit;
class KwotaEdit;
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

// "Spłata kredytu": one repayment of a foreign-currency loan, its PLN value
// at the repayment's rate and the difference against the loan's rate.
class TRozlKredytFrm : public QDialog
{
    Q_OBJECT

public:
    TRozlKredytFrm(db::DbSession &sesja, SumyRozliczen &sumy, ListaRozliczen &lista, rates::ZrodloKursow &kursy,
                   QWidget *parent = nullptr);

    void Dopisz(int Trans_Id);
    void Popraw(int Rozlicz_Id);

    PolaRozliczenia Pola() const;

    QLineEdit *EdBank;
    QLineEdit *EdNrDokum;
    core::DataEdit *EdDataDokum;
    core::KwotaEdit *EdKwota;
    core::KwotaEdit *EdKurs;
    core::KwotaEdit *EdKwotaPLN;
    QPushButton *ZapiszBtn;
    QPushButton *AnulujBtn;

public slots:
    void ZapiszBtnClick();
    void Przelicz();

private:
    void OpiszPola();

    db::DbSession &m_sesja;
    SumyRozliczen &m_sumy;
    ListaRozliczen &m_lista;
    rates::ZrodloKursow &m_kursy;
    QLabel *m_kwotaEtykieta;
    QLabel *m_kursEtykieta;

    // Dopisz and Popraw set these. They tell the save whether to insert or to correct, and
    // Rozlicz_Id stays 0 for a new repayment.
    bool NowaPozycja = true;
    int Rozlicz_Id = 0;
    core::TTransakcja Transakcja;
};

} // namespace settlements
