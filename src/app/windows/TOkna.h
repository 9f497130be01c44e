#pragma once

#include "app/logic/FirmyLogika.h"
#include "app/logic/KartotekaFirm.h"
#include "documents/ListyDokumentow.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/SumyRozliczen.h"
#include "rates/KursyNbp.h"
#include "reports/ListaKontaRap.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class QWidget;

namespace db {
class Tdm;
}
namespace rates {
class TWczytajFrm;
}
namespace settlements {
class TRozlKredytFrm;
class TRozliczFrm;
class TRozliczTbl;
}
namespace reports {
class TKontrolaKursowFrm;
class TPodsumowanieKontaFrm;
class TPodsumowanieMiesFrm;
class TWartPLNDrukFrm;
}
namespace einvoices {
class TImportEFakturFrm;
}
namespace posting {
class TPrzebiegFrm;
}
namespace documents {
class TDokumFrm;
class TDokumTbl;
class TKredytFrm;
class TTransBankFrm;
class TWyborWalutyFrm;
}

namespace app {

class TAboutFrm;
class TFirmaFrm;
class TFirmyTbl;
class TKopiaZapasowaFrm;
class TLoginFrm;
class TOperatorzyFrm;
class TUaktualnienieFrm;
class TWybierzFirmaFrm;
class TZmianaHaslaFrm;

// Every window of the program but the main one, each made when it is first
// asked for and then reused for the whole run, with the subsystems' data the
// windows share.
class TOkna
{
public:
    TOkna(db::Tdm &dm, QWidget *mainWindow);
    ~TOkna();
    TOkna(const TOkna &) = delete;
    TOkna &operator=(const TOkna &) = delete;

    // The company becomes the current one of the program (and of the
    // reports' company record).
    void UstawBiezacaFirme(int firmaId, const QString &nazwa);
    void UstawBiezacaFirme(const FirmyLogika::Firma &firma) { UstawBiezacaFirme(firma.id, firma.nazwa); }
    FirmyLogika::Firma BiezacaFirma() const;
    // The workspace's shared lists let go of their rows (before a posting
    // run or an un-posting changes them).
    void ZamknijListy();
    // A printout of the workspace's "Wydruki" by its action's name, shown in
    // the preview.
    void Wydruk(const QString &akcja);

    db::Tdm &dm() { return m_dm; }
    KartotekaFirm &Kartoteka() { return m_kartoteka; }
    FirmyLogika &Firmy() { return m_firmy; }
    rates::KursyNbp &Kursy() { return m_kursy; }
    documents::ListyDokumentow &Dokumenty() { return m_dokumenty; }
    settlements::SumyRozliczen &Sumy() { return m_sumy; }
    settlements::ListaRozliczen &Rozliczenia() { return m_rozliczenia; }
    reports::ListaKontaRap &KontoRap() { return m_kontoRap; }

    TLoginFrm &LoginFrm();
    TAboutFrm &AboutFrm();
    TFirmaFrm &FirmaFrm();
    TFirmyTbl &FirmyTbl();
    TWybierzFirmaFrm &WybierzFirmaFrm();
    TOperatorzyFrm &OperatorzyFrm();
    TZmianaHaslaFrm &ZmianaHaslaFrm();
    TKopiaZapasowaFrm &KopiaZapasowaFrm();
    TUaktualnienieFrm &UaktualnienieFrm();
    rates::TWczytajFrm &WczytajFrm();
    documents::TWyborWalutyFrm &WyborWalutyFrm();
    documents::TDokumFrm &DokumFrm();
    documents::TTransBankFrm &TransBankFrm();
    documents::TKredytFrm &KredytFrm();
    documents::TDokumTbl &DokumTbl();
    settlements::TRozliczFrm &RozliczFrm();
    settlements::TRozliczTbl &RozliczTbl();
    settlements::TRozlKredytFrm &RozlKredytFrm();
    settlements::TRozliczTbl &RozlKredytTbl();
    posting::TPrzebiegFrm &KsiegowanieFrm();
    posting::TPrzebiegFrm &OdksiegujFrm();
    reports::TPodsumowanieKontaFrm &PodsumowanieKontaFrm();
    reports::TPodsumowanieMiesFrm &PodsumowanieMiesFrm();
    reports::TWartPLNDrukFrm &WartPLNDrukFrm();
    reports::TKontrolaKursowFrm &KontrolaKursowFrm();
    einvoices::TImportEFakturFrm &ImportEFakturFrm();

private:
    // The window, made by `nowe` the first time.
    template <typename Okno, typename Nowe>
    Okno &okno(Okno *&w, Nowe nowe);

    db::Tdm &m_dm;
    QWidget *m_mainWindow;
    KartotekaFirm m_kartoteka;
    FirmyLogika m_firmy;
    rates::KursyNbp m_kursy;
    documents::ListyDokumentow m_dokumenty;
    settlements::SumyRozliczen m_sumy;
    settlements::ListaRozliczen m_rozliczenia;
    reports::ListaKontaRap m_kontoRap;

    std::unique_ptr<TLoginFrm> m_loginFrm;
    TAboutFrm *m_aboutFrm = nullptr;
    TFirmaFrm *m_firmaFrm = nullptr;
    TFirmyTbl *m_firmyTbl = nullptr;
    TWybierzFirmaFrm *m_wybierzFirmaFrm = nullptr;
    TOperatorzyFrm *m_operatorzyFrm = nullptr;
    TZmianaHaslaFrm *m_zmianaHaslaFrm = nullptr;
    TKopiaZapasowaFrm *m_kopiaZapasowaFrm = nullptr;
    TUaktualnienieFrm *m_uaktualnienieFrm = nullptr;
    rates::TWczytajFrm *m_wczytajFrm = nullptr;
    documents::TWyborWalutyFrm *m_wyborWalutyFrm = nullptr;
    documents::TDokumFrm *m_dokumFrm = nullptr;
    documents::TTransBankFrm *m_transBankFrm = nullptr;
    documents::TKredytFrm *m_kredytFrm = nullptr;
    documents::TDokumTbl *m_dokumTbl = nullptr;
    settlements::TRozliczFrm *m_rozliczFrm = nullptr;
    settlements::TRozliczTbl *m_rozliczTbl = nullptr;
    settlements::TRozlKredytFrm *m_rozlKredytFrm = nullptr;
    settlements::TRozliczTbl *m_rozlKredytTbl = nullptr;
    posting::TPrzebiegFrm *m_ksiegowanieFrm = nullptr;
    posting::TPrzebiegFrm *m_odksiegujFrm = nullptr;
    reports::TPodsumowanieKontaFrm *m_podsumowanieKontaFrm = nullptr;
    reports::TPodsumowanieMiesFrm *m_podsumowanieMiesFrm = nullptr;
    reports::TWartPLNDrukFrm *m_wartPLNDrukFrm = nullptr;
    reports::TKontrolaKursowFrm *m_kontrolaKursowFrm = nullptr;
    einvoices::TImportEFakturFrm *m_importEFakturFrm = nullptr;
    // The windows made so far, in the order they were made (a window made
    // after the windows it uses goes before them).
    QList<QPointer<QWidget>> m_utworzone;
};

} // namespace app
