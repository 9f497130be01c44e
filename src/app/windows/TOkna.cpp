#include "app/windows/TOkna.h"

#include "app/windows/TAboutFrm.h"
#include "app/windows/TFirmaFrm.h"
#include "app/windows/TFirmyTbl.h"
#include "app/windows/TKopiaZapasowaFrm.h"
#include "app/windows/TLoginFrm.h"
#include "app/windows/TOperatorzyFrm.h"
#include "app/windows/TUaktualnienieFrm.h"
#include "app/windows/TWybierzFirmaFrm.h"
#include "app/windows/TZmianaHaslaFrm.h"
#include "core/MessageSink.h"
#include "core/TGlobal.h"
#include "core/gui/UserAction.h"
#include "documents/windows/TDokumFrm.h"
#include "documents/windows/TDokumTbl.h"
#include "documents/windows/TKredytFrm.h"
#include "documents/windows/TTransBankFrm.h"
#include "documents/windows/TWyborWalutyFrm.h"
#include "db/Konfig.h"
#include "einvoices/windows/TImportEFakturFrm.h"
#include "db/Tdm.h"
#include "posting/windows/TKsiegowanieFrm.h"
#include "posting/windows/TOdksiegujFrm.h"
#include "rates/windows/TWczytajFrm.h"
#include "reports/windows/TKontrolaKursowFrm.h"
#include "reports/windows/TPodsumowanieKontaFrm.h"
#include "reports/windows/TPodsumowanieMiesFrm.h"
#include "reports/windows/PodgladRaportu.h"
#include "reports/windows/TWartPLNDrukFrm.h"
#include "reports/RaportKonta.h"
#include "reports/RaportyRoznic.h"
#include "settlements/windows/TRozlKredytFrm.h"
#include "settlements/windows/TRozlKredytTbl.h"
#include "settlements/windows/TRozliczFrm.h"
#include "settlements/windows/TRozliczTbl.h"

namespace app {

TOkna::TOkna(db::Tdm &module, QWidget *mainWindow)
    : dm(module), Kartoteka(module), Firmy(module, Kartoteka, core::MessageSink::program()), Kursy(module), Dokumenty(module), Sumy(module), Rozliczenia(module), KontoRap(module)
{
    // The dialogs belong to the main window, which centres and deletes them;
    // the login shows before the main window and stands on its own.
    WczytajFrm = new rates::TWczytajFrm(dm, db::KonfigPlik(), mainWindow);
    FirmaFrm = new TFirmaFrm(Firmy, mainWindow);
    FirmyTbl = new TFirmyTbl(Kartoteka, Firmy, *FirmaFrm, mainWindow);
    AboutFrm = new TAboutFrm(mainWindow);
    WybierzFirmaFrm = new TWybierzFirmaFrm(dm, mainWindow);
    ZmianaHaslaFrm = new TZmianaHaslaFrm(dm, mainWindow);
    OperatorzyFrm = new TOperatorzyFrm(dm, mainWindow);
    KopiaZapasowaFrm = new TKopiaZapasowaFrm(mainWindow);
    UaktualnienieFrm = new TUaktualnienieFrm(dm, mainWindow);
    WyborWalutyFrm = new documents::TWyborWalutyFrm(dm, mainWindow);
    DokumFrm = new documents::TDokumFrm(dm, Kursy, Dokumenty, mainWindow);
    TransBankFrm = new documents::TTransBankFrm(dm, Kursy, Dokumenty, mainWindow);
    KredytFrm = new documents::TKredytFrm(dm, Dokumenty, mainWindow);
    DokumTbl = new documents::TDokumTbl(dm, Dokumenty, *WyborWalutyFrm, *DokumFrm, *TransBankFrm, *KredytFrm, mainWindow);
    RozliczFrm = new settlements::TRozliczFrm(dm, Sumy, Rozliczenia, Kursy, mainWindow);
    RozliczTbl = new settlements::TRozliczTbl(dm, Sumy, Rozliczenia, Dokumenty, *RozliczFrm, mainWindow);
    RozlKredytFrm = new settlements::TRozlKredytFrm(dm, Sumy, Rozliczenia, Kursy, mainWindow);
    RozlKredytTbl = new settlements::TRozlKredytTbl(Sumy, Rozliczenia, *RozlKredytFrm, mainWindow);
    PodsumowanieKontaFrm = new reports::TPodsumowanieKontaFrm(dm, mainWindow);
    PodsumowanieMiesFrm = new reports::TPodsumowanieMiesFrm(dm, mainWindow);
    WartPLNDrukFrm = new reports::TWartPLNDrukFrm(Dokumenty.qTrans, mainWindow);
    documents::TDokumTbl::Wyjscia wyjscia;
    wyjscia.jestFirma = [this] { return Kartoteka.jestFirma(); };
    wyjscia.rozlicz = [this](int transId, core::TOperacja operacja) {
        if (operacja == core::toKredyt)
            RozlKredytTbl->Execute(transId);
        else
            RozliczTbl->Execute(transId);
    };
    wyjscia.podsumowanieMiesiecy = [this](int firmaId, core::TOperacja operacja) {
        PodsumowanieMiesFrm->Execute(firmaId, core::KodOper[operacja], core::OpisOper[operacja]);
    };
    wyjscia.podsumowanieKonta = [this](int firmaId) { PodsumowanieKontaFrm->Execute(firmaId); };
    wyjscia.wydruk = [this](const QString &akcja) { Wydruk(akcja); };
    wyjscia.poprawRozliczenie = [this](int transId, int rozliczId, core::TOperacja operacja) {
        Rozliczenia.Otworz_qRozlicz(transId);
        if (operacja == core::toKredyt)
            RozlKredytFrm->Popraw(rozliczId);
        else
            RozliczFrm->Popraw(rozliczId);
    };
    ImportEFakturFrm = new einvoices::TImportEFakturFrm(dm, mainWindow);
    wyjscia.importEFaktur = [this](int firmaId) {
        return ImportEFakturFrm->Execute(firmaId, core::Global.aktFirmaNzw());
    };
    DokumTbl->setWyjscia(wyjscia);
    KontrolaKursowFrm = new reports::TKontrolaKursowFrm(dm, mainWindow);
    QObject::connect(KontrolaKursowFrm, &reports::TKontrolaKursowFrm::poprawa, DokumTbl,
                     [this](int transId, int rozliczId, const QString &kodOper) {
                         core::UserAction::run([&] { DokumTbl->PoprawPozycje(transId, rozliczId, kodOper); });
                     });
    KsiegowanieFrm = new posting::TKsiegowanieFrm(dm, mainWindow);
    KsiegowanieFrm->ZamknijListy = [this] { ZamknijListy(); };
    OdksiegujFrm = new posting::TOdksiegujFrm(dm, mainWindow);
    OdksiegujFrm->ZamknijListy = [this] { ZamknijListy(); };
    LoginFrm = std::make_unique<TLoginFrm>(dm);
}

TOkna::~TOkna()
{
    // The windows showing the shared lists go before the lists.
    delete WartPLNDrukFrm;
    delete RozlKredytTbl;
    delete RozlKredytFrm;
    delete RozliczTbl;
    delete RozliczFrm;
    delete DokumTbl;
    delete DokumFrm;
    delete TransBankFrm;
    delete KredytFrm;
    delete WyborWalutyFrm;
}

void TOkna::UstawBiezacaFirme(int firmaId, const QString &nazwa)
{
    core::Global.UstawFirma(firmaId, nazwa);
    dm.AktFirma.Append(core::Global.aktFirmaNzw());
}

void TOkna::ZamknijListy()
{
    Dokumenty.Zamknij();
    if (Rozliczenia.trRozlicz.isActive())
        Rozliczenia.trRozlicz.commit();
}

void TOkna::Wydruk(const QString &akcja)
{
    using reports::RaportyRoznic;
    const QString firma = core::Global.aktFirmaNzw().trimmed();
    QWidget *okno = DokumTbl;
    if (akcja == QLatin1String("actDruk_Wylicz")) {
        WartPLNDrukFrm->Execute();
    } else if (akcja == QLatin1String("actDruk_RR_Og")) {
        reports::PodgladRaportu::pokaz(RaportyRoznic::RR_GeneralReport(Dokumenty.qRR, firma), okno);
    } else if (akcja == QLatin1String("actDruk_RR_Det")) {
        reports::PodgladRaportu::pokaz(RaportyRoznic::RR_Report(Dokumenty.qRR, firma), okno);
    } else if (akcja == QLatin1String("actDruk_SP_Og")) {
        reports::PodgladRaportu::pokaz(RaportyRoznic::SP_GeneralReport(Dokumenty.qSP, firma), okno);
    } else if (akcja == QLatin1String("actDruk_SP_Det")) {
        reports::PodgladRaportu::pokaz(RaportyRoznic::SP_Report(Dokumenty.qSP, firma), okno);
    } else if (akcja == QLatin1String("actDruk_KontoRap")) {
        KontoRap.Otworz(core::Global.aktFirmaId());
        // The account as it stands, its file named after the workspace's month.
        reports::DokumentRaportu raport = reports::RaportKonta::KontoRap(KontoRap.qKontoRap, firma);
        raport.rok = core::Global.aktRok();
        raport.miesiac = core::Global.aktMies();
        reports::PodgladRaportu::pokaz(raport, okno);
    } else if (akcja == QLatin1String("actKontrolaKursow")) {
        KontrolaKursowFrm->Execute(core::Global.aktFirmaId(), firma, core::Global.aktRok(), core::Global.aktMies());
    }
}

FirmyLogika::Firma TOkna::BiezacaFirma() const
{
    return {core::Global.aktFirmaId(), core::Global.aktFirmaNzw()};
}

} // namespace app
