#pragma once

#include "documents/PolaDokumentu.h"

#include <QDialog>

class QComboBox;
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

namespace documents {

class ListyDokumentow;

// A foreign-currency loan: the lender, number, date, amount, the typed rate
// and the PLN value, written through the documents list.
class TKredytFrm : public QDialog
{
    Q_OBJECT

public:
    TKredytFrm(db::DbSession &sesja, ListyDokumentow &listy, QWidget *parent = nullptr);

    void Dopisz(int aFirmaId, core::TOperacja aOperacja, const QString &sKodWal);
    void Popraw(int aTransId);

    PolaDokumentu Pola() const;

    QComboBox *EdKontrahent;
    QLineEdit *EdNrDokum;
    core::DataEdit *EdDataDokum;
    core::KwotaEdit *EdKwotaWAL;
    core::KwotaEdit *EdKursWAL;
    core::KwotaEdit *EdKwotaPLN;
    QPushButton *PostBtn;
    QPushButton *AnulujBtn;

public slots:
    void PostBtnClick();
    void Przelicz();

private:
    void OpiszPola();
    void UstawKontrolki();

    db::DbSession &m_sesja;
    ListyDokumentow &m_listy;
    QLabel *m_kwotaEtykieta;
    QLabel *m_kursEtykieta;

    bool NowaPozycja = true;
    int FirmaId = 0;
    QString RodzTrans;
    QString KodWAL;
    int TransId = 0;
};

} // namespace documents
