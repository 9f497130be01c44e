#pragma once

#include "core/Operacja.h"
#include "documents/PolaDokumentu.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace core {
class DataEdit;
class KwotaEdit;
class PanelKwot;
class PrzyciskKopiuj;
}
namespace db {
class DbSession;
}
namespace rates {
class ZrodloKursow;
}

namespace documents {

class ListyDokumentow;

// A sale or purchase invoice: contractor, number, date, net and VAT in the
// currency, the rate and its day, the PLN amounts; one TRANS row.
class TDokumFrm : public QDialog
{
    Q_OBJECT

public:
    TDokumFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent = nullptr);

    void Dopisz(int aFirmaId, core::TOperacja aOperacja, const QString &sKodWal);
    // Corrects the document of the workspace's list; nothing when it is not there.
    void Popraw(int aTransId);

    // The fields as the rules see them; ConversionError for an unreadable text.
    PolaDokumentu Pola() const;

    QComboBox *EdKontrahent;
    QLineEdit *EdNrDokum;
    core::DataEdit *EdDataDokum;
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
    QPushButton *PostBtn;
    QPushButton *AnulujBtn;

public slots:
    void PostBtnClick();
    void WstawKursBtnClick();
    void Przelicz();

private:
    void OpiszPola();
    void WczytajKontrah();

    db::DbSession &m_sesja;
    rates::ZrodloKursow &m_kursy;
    ListyDokumentow &m_listy;

    bool NowaPozycja = true;
    core::TOperacja Operacja = core::toSprzedaz;
    QString RodzTrans;
    int Firma_Id = 0;
    QString KodWAL;
    int TransId = 0;
    int NewTransId = 0;
};

} // namespace documents
