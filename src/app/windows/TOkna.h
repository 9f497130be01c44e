#pragma once

#include "app/logic/FirmyLogika.h"
#include "app/logic/KartotekaFirm.h"
#include "documents/ListyDokumentow.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/SumyRozliczen.h"
#include "rates/KursyNbp.h"
#include "reports/ListaKontaRap.h"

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
class TRozlKredytTbl;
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
class TKsiegowanieFrm;
class TOdksiegujFrm;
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

// Every window of the program but the main one, created once at start-up
// (hidden) and reused for the whole run, with the subsystems' data they share.
class TOkna
{
public:
    TOkna(db::Tdm &dm, QWidget *mainWindow);
    ~TOkna();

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

    db::Tdm &dm;
    KartotekaFirm Kartoteka;
    FirmyLogika Firmy;
    rates::KursyNbp Kursy;
    documents::ListyDokumentow Dokumenty;
    settlements::SumyRozliczen Sumy;
    settlements::ListaRozliczen Rozliczenia;
    reports::ListaKontaRap KontoRap;
    std::unique_ptr<TLoginFrm> LoginFrm;
    TAboutFrm *AboutFrm;
    TFirmaFrm *FirmaFrm;
    TFirmyTbl *FirmyTbl;
    TWybierzFirmaFrm *WybierzFirmaFrm;
    TOperatorzyFrm *OperatorzyFrm;
    TZmianaHaslaFrm *ZmianaHaslaFrm;
    TKopiaZapasowaFrm *KopiaZapasowaFrm;
    TUaktualnienieFrm *UaktualnienieFrm;
    rates::TWczytajFrm *WczytajFrm;
    documents::TWyborWalutyFrm *WyborWalutyFrm;
    documents::TDokumFrm *DokumFrm;
    documents::TTransBankFrm *TransBankFrm;
    documents::TKredytFrm *KredytFrm;
    documents::TDokumTbl *DokumTbl;
    settlements::TRozliczFrm *RozliczFrm;
    settlements::TRozliczTbl *RozliczTbl;
    settlements::TRozlKredytFrm *RozlKredytFrm;
    settlements::TRozlKredytTbl *RozlKredytTbl;
    posting::TKsiegowanieFrm *KsiegowanieFrm;
    posting::TOdksiegujFrm *OdksiegujFrm;
    reports::TPodsumowanieKontaFrm *PodsumowanieKontaFrm;
    reports::TPodsumowanieMiesFrm *PodsumowanieMiesFrm;
    reports::TWartPLNDrukFrm *WartPLNDrukFrm;
    reports::TKontrolaKursowFrm *KontrolaKursowFrm;
    einvoices::TImportEFakturFrm *ImportEFakturFrm;
};

} // namespace app
