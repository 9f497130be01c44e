#pragma once

#include "core/Operacja.h"
#include "documents/ObszarRoboczy.h"

#include <QDialog>
#include <QList>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace db {
class DatasetGrid;
class DbSession;
}

namespace documents {

class ListyDokumentow;
class TDokumFrm;
class TKredytFrm;
class TTransBankFrm;
class TWpisDokumentuFrm;
class TWyborWalutyFrm;

// The documents workspace: the company's documents of one kind, the
// differences posted for a settlement month, the lots of the currency
// account, and the way to the entry dialogs, settlements and printouts.
class TDokumTbl : public QDialog
{
    Q_OBJECT

public:
    // What the workspace opens of other parts of the program.
    struct Wyjscia
    {
        std::function<bool()> jestFirma;
        // "&Rozlicz" on a document (a loan: the repayments).
        std::function<void(int transId, core::TOperacja operacja)> rozlicz;
        // "Podsumowanie" of the documents (company, kind) and of the account.
        std::function<void(int firmaId, core::TOperacja operacja)> podsumowanieMiesiecy;
        std::function<void(int firmaId)> podsumowanieKonta;
        // The printouts of "Wydruki", by their action names.
        std::function<void(const QString &akcja)> wydruk;
        // The correction of a settlement (of a loan: a repayment) of the document.
        std::function<void(int transId, int rozliczId, core::TOperacja operacja)> poprawRozliczenie;
        // "Importuj e-faktury..." for the company: true when anything was stored.
        std::function<bool(int firmaId)> importEFaktur;
    };

    TDokumTbl(db::DbSession &sesja, ListyDokumentow &listy, TWyborWalutyFrm &wyborWaluty, TDokumFrm &dokumFrm,
              TTransBankFrm &transBankFrm, TKredytFrm &kredytFrm, QWidget *parent = nullptr);
    ~TDokumTbl() override;

    void setWyjscia(const Wyjscia &w) { m_wyjscia = w; }

    // Shows the workspace for the current company and month.
    void Execute();
    void UstawFirme();
    void UstawRokMies();
    void UstawPrzyciski();
    void UstawNowyZakres();
    core::TOperacja WyznAktOperacja() const;
    // Corrects a document (rozliczId 0) or one of its settlements in its
    // dialog, the list of the document's kind shown on it afterwards: what
    // the month's rate check asks for. The kind is the KOD_OPER letter.
    void PoprawPozycje(int transId, int rozliczId, const QString &kodOper);

    QToolButton *WydrukiBtn;
    QPushButton *ImportEFakturBtn;
    QAction *actDruk_Wylicz;
    QAction *actDruk_RR_Og;
    QAction *actDruk_SP_Og;
    QAction *actDruk_RR_Det;
    QAction *actDruk_SP_Det;
    QAction *actDruk_KontoRap;
    QAction *actKontrolaKursow;
    QTabWidget *Zakladki;
    QTabWidget *ZakladkiDyferon;
    QGroupBox *TransakcjaGrupa;
    QList<QRadioButton *> TransBtn; // EdSprzedaz ... EdOdsetkiKR, in the order of TOperacja
    QLabel *TransLbl;
    db::DatasetGrid *TransGrid;
    QPushButton *InsertBtn;
    QPushButton *EditBtn;
    QPushButton *DeleteBtn;
    QPushButton *RozliczBtn;
    QPushButton *SumaMiesBtn;
    QPushButton *CloseBtn;
    QGroupBox *MiesiacGrupa;
    QList<QPushButton *> MiesiacBtn; // m1 ... m12
    QSpinBox *EdRok;
    db::DatasetGrid *RRGrid;
    db::DatasetGrid *SPGrid;
    db::DatasetGrid *BankGrid;
    QPushButton *KontoSumaBtn;
    // The detail panels: [row][column] of the value cells, and the headings.
    QLabel *rr_Waluta;
    QLabel *sp_Waluta;
    QList<QLabel *> rrKomorki; // amount, date, rate day, rate, PLN, difference; then row B
    QList<QLabel *> spKomorki;

public slots:
    void TransBtnClick();
    void MonthBtnClick();
    void InsertBtnClick();
    void EditBtnClick();
    void DeleteBtnClick();
    void RozliczBtnClick();
    void SumaMiesBtnClick();
    void KontoSumaBtnClick();
    void ImportEFakturBtnClick();
    void OpiszTabeleRR();
    void OpiszTabeleSP();

private:
    QWidget *zakladkaDokumenty();
    QWidget *zakladkaDyferon();
    QWidget *zakladkaKonto();
    QWidget *panelSzczegolow(QLabel *&naglowek, QList<QLabel *> &komorki, const QString &wierszA, const QString &wierszB);
    void UstawTransGrid();
    void UstawWydruki();
    void LoadConfig();
    void SaveConfig();
    void wydruk(const QString &akcja);
    // The entry dialog of the kind.
    TWpisDokumentuFrm &WpisDokumentu(core::TOperacja o);

    db::DbSession &m_sesja;
    ListyDokumentow &m_listy;
    TWyborWalutyFrm &m_wyborWaluty;
    TDokumFrm &m_dokumFrm;
    TTransBankFrm &m_transBankFrm;
    TKredytFrm &m_kredytFrm;
    Wyjscia m_wyjscia;
    ObszarRoboczy::UkladTrans m_uklad;
    bool m_otwierany = false;
};

} // namespace documents
