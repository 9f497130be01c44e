#pragma once

#include "core/Operacja.h"
#include "documents/PolaDokumentu.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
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

namespace documents {

class ListyDokumentow;

// A bank operation of the foreign-currency account: commission, interest,
// deposit, withdrawal (which may be excluded from the cash differences) or
// loan interest; one amount, its rate and PLN value; one TRANS row.
class TTransBankFrm : public QDialog
{
    Q_OBJECT

public:
    TTransBankFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent = nullptr);

    void Dopisz(int aFirmaId, core::TOperacja aOperacja, const QString &sKodWal);
    void Popraw(int aTransId);

    PolaDokumentu Pola() const;

    QComboBox *EdKontrahent;
    QLineEdit *EdNrDokum;
    core::DataEdit *EdDataDokum;
    core::KwotaEdit *EdNettoWAL;
    QCheckBox *EdNieLiczRozn;
    core::DataEdit *EdDataKursu;
    core::KwotaEdit *EdKursWAL;
    QPushButton *WstawKursBtn;
    core::KwotaEdit *EdNettoPLN;
    QPushButton *PostBtn;
    QPushButton *AnulujBtn;

public slots:
    void PostBtnClick();
    void WstawKursBtnClick();
    void Przelicz();

private:
    void OpiszPola();
    void UstawKontrolki();

    db::DbSession &m_sesja;
    rates::ZrodloKursow &m_kursy;
    ListyDokumentow &m_listy;
    QLabel *m_kwotaEtykieta;
    QGroupBox *m_kursGrupa;
    QLabel *m_kursEtykieta;

    bool NowaPozycja = true;
    core::TOperacja Operacja = core::toProwizja;
    int Firma_Id = 0;
    QString KodWAL;
    int TransId = 0;
    int NewTrans_Id = 0;
};

} // namespace documents
