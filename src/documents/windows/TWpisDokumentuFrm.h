#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Operacja.h"
#include "documents/PolaDokumentu.h"

#include <QDialog>
#include <initializer_list>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace core {
class DataEdit;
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

// What the entry dialogs of a document (an invoice, a bank operation, a loan)
// have in common: the contractor, the number and the date, "&Zapisz" and
// "&Anuluj"; a new document of a company, kind and currency, or the
// correction of a row of the workspace's list, read into the fields and
// gathered back as the documents' rules take it (PolaDokumentu). Each dialog
// adds its own fields.
class TWpisDokumentuFrm : public QDialog
{
    Q_OBJECT

public:
    void Dopisz(int aFirmaId, core::TOperacja aOperacja, const QString &sKodWal);
    // Corrects the document of the workspace's list; nothing when it is not there.
    void Popraw(int aTransId);

    // The fields as the rules see them; ConversionError for an unreadable text.
    PolaDokumentu Pola() const;

    QComboBox *EdKontrahent;
    QLineEdit *EdNrDokum;
    core::DataEdit *EdDataDokum;
    QPushButton *PostBtn = nullptr;
    QPushButton *AnulujBtn = nullptr;

public slots:
    void PostBtnClick();
    // The NBP rate of the document's date, into the dialog's rate fields.
    void WstawKursBtnClick();
    // The PLN amounts of what is typed.
    virtual void Przelicz() = 0;

protected:
    // The contractor field is at least `szerokoscKontrahenta` wide.
    TWpisDokumentuFrm(const QString &nazwa, int szerokoscKontrahenta, db::DbSession &sesja, rates::ZrodloKursow &kursy,
                      ListyDokumentow &listy, QWidget *parent);

    // The group "Dane dokumentu" with the contractor, the number and the
    // date, in the rows 0 to 2 of its grid; with copy buttons, those of the
    // number and the date stand in a third column. The dialog adds its
    // fields below.
    QGridLayout *DaneDokumentu(const QString &etykietaKontrahenta, core::PrzyciskKopiuj *kopiujNr = nullptr,
                               core::PrzyciskKopiuj *kopiujDate = nullptr);
    // Creates "&Zapisz" and "&Anuluj" (after the dialog's own fields, for
    // the tab order) and lays out the dialog: the document's group, the
    // groups given, the buttons.
    void UlozOkno(std::initializer_list<QWidget *> grupy);

    // The document being entered: new or corrected, its id, company, kind
    // and currency.
    const PolaDokumentu &Dokument() const { return m_dokument; }

    // The dialog's own fields: as a new document starts, from the corrected
    // document, into the document gathered.
    virtual void WyczyscPola() = 0;
    virtual void PokazPola(const PolaDokumentu &p) = 0;
    virtual void ZbierzPola(PolaDokumentu &p) const = 0;
    // The caption and the labels of the kind and the currency.
    virtual void OpiszPola() = 0;
    // The proposed rate and its day.
    virtual void UstawKurs(core::Date, core::Currency) {}

private:
    void WczytajKontrah();

    db::DbSession &m_sesja;
    rates::ZrodloKursow &m_kursy;
    ListyDokumentow &m_listy;
    QGroupBox *m_dane = nullptr;
    PolaDokumentu m_dokument;
};

} // namespace documents
