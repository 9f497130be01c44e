#pragma once

#include "einvoices/ImportEFaktur.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class DbSession;
}

namespace einvoices {

// "Importuj e-faktury": the files, a folder or ZIP archives of structured
// e-invoices chosen, then the review of what each file holds and what
// entering it does (checked, nothing stored): errors marked, a tick for each
// invoice to enter. "Zapisz" enters the ticked invoices in one transaction.
class TImportEFakturFrm : public QDialog
{
    Q_OBJECT

public:
    explicit TImportEFakturFrm(db::DbSession &sesja, QWidget *parent = nullptr);

    // Opens the window empty for the company; a company without a tax
    // number is refused (an AppError) before it opens. True when anything
    // was stored meanwhile.
    bool Execute(int firmaId, const QString &firma);
    // Reads and checks the files, folders and archives: the review.
    void Wczytaj(const QStringList &sciezki);
    // Reads the same again (what was stored since shows as held already).
    void WczytajPonownie();

    bool Zaznaczona(int wiersz) const;
    void Zaznacz(int wiersz, bool zaznaczona);
    const ImportEFaktur::Wynik &Wynik() const { return m_wynik; }
    QString Status() const;

    // The choices of files and of a folder (Qt's file dialogs unless a test
    // gives its own); empty: nothing chosen.
    std::function<QStringList()> wyborPlikow;
    std::function<QString()> wyborFolderu;

    enum Kolumna { kPlik, kRodzaj, kNumer, kKontrahent, kData, kWaluta, kNetto, kVat, kKurs, kDzienKursu, kOpis };

    QLabel *FirmaLbl;
    QPushButton *PlikiBtn;
    QPushButton *FolderBtn;
    QPushButton *PonownieBtn;
    QTableWidget *Siatka;
    QLabel *SzczegolyLbl; // the current line in full: its file, what happens, the warnings
    QLabel *StatusLbl;
    QPushButton *ZapiszBtn;
    QPushButton *ZamknijBtn;

public slots:
    void PlikiBtnClick();
    void FolderBtnClick();
    void ZapiszBtnClick();

private:
    void pokaz();
    void pokazSzczegoly();
    void ustawPrzyciski();

    db::DbSession &m_sesja;
    int m_firmaId = 0;
    QStringList m_sciezki;
    QString m_katalog; // where the last choice was made
    ImportEFaktur::Wynik m_wynik;
    std::vector<bool> m_odznaczone; // by position: the user took the tick away
    bool m_zapisano = false;
};

} // namespace einvoices
