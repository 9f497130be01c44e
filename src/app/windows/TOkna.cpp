/*
 * Creates every secondary window lazily and keeps it for the rest of the run. Each accessor goes
 * through okno, which builds the window on its first call with the main window as parent, records
 * it in m_utworzone and returns that same window afterwards. A factory that needs other windows
 * calls their accessors, so those windows are made and recorded first. The shared lists, such as
 * m_kartoteka, m_kursy and m_dokumenty, are members passed by reference into the windows. The
 * destructor deletes the windows newest first, before those members go. Callbacks handed to
 * DokumTbl, the posting windows and KontrolaKursowFrm lead back into TOkna, so one window reaches
 * another only through it.
 */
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
#include "posting/windows/PrzebiegKsiegowania.h"
#include "posting/windows/PrzebiegOdksiegowania.h"
#include "posting/windows/TPrzebiegFrm.h"
#include "rates/windows/TWczytajFrm.h"
#include "reports/windows/TKontrolaKursowFrm.h"
#include "reports/windows/TPodsumowanieKontaFrm.h"
#include "reports/windows/TPodsumowanieMiesFrm.h"
#include "reports/windows/PodgladRaportu.h"
#include "reports/windows/TWartPLNDrukFrm.h"
#include "reports/RaportKonta.h"
#include "reports/RaportyRoznic.h"
#include "settlements/windows/TRozlKredytFrm.h"
#include "settlements/windows/TRozliczFrm.h"
#include "settlements/windows/TRozliczTbl.h"

namespace app {

// Members are initialised in their declaration order. m_firmy receives m_kartoteka, which is
// declared before it and so is already built.
TOkna::TOkna(db::Tdm &module, QWidget *mainWindow)
    : m_dm(module), m_mainWindow(mainWindow), m_kartoteka(module),
      m_firmy(module, m_kartoteka, core::MessageSink::program()), m_kursy(module), m_dokumenty(module), m_sumy(module),
      m_rozliczenia(module), m_kontoRap(module)
{
}

// The destructor body runs before any member is destroyed, so every window is gone while the
// shared lists it refers to still exist. A QPointer reads null if its window was already deleted
// elsewhere, and deleting null does nothing.
TOkna::~TOkna()
{
    // The windows go before the shared lists they show, each before the
    // windows it uses.
    while (!m_utworzone.isEmpty())
        delete m_utworzone.takeLast().data();
}

template <typename Okno, typename Nowe>
Okno &TOkna::okno(Okno *&w, Nowe nowe)
{
    // w is a reference to the member pointer, so the assignment below stores the new window in
    // TOkna itself.
    if (!w) {
        // The dialogs belong to the main window, which centres them.
        w = nowe();
        // Dependencies made inside nowe() are appended during that call, before w. So DokumTbl
        // lands after its four dialogs and is deleted before them.
        m_utworzone.append(w);
    }
    return *w;
}

// Kept in a unique_ptr without a parent and outside m_utworzone. It is destroyed as a member after
// the destructor body, and before the shared lists.
TLoginFrm &TOkna::LoginFrm()
{
    // The login shows before the main window and stands on its own.
    if (!m_loginFrm)
        m_loginFrm = std::make_unique<TLoginFrm>(m_dm);
    return *m_loginFrm;
}

TAboutFrm &TOkna::AboutFrm()
{
    return okno(m_aboutFrm, [this] { return new TAboutFrm(m_mainWindow); });
}

TFirmaFrm &TOkna::FirmaFrm()
{
    return okno(m_firmaFrm, [this] { return new TFirmaFrm(m_firmy, m_mainWindow); });
}

TFirmyTbl &TOkna::FirmyTbl()
{
    // FirmaFrm() is called inside the factory, so the company dialog exists and is recorded before
    // the list that uses it.
    return okno(m_firmyTbl, [this] { return new TFirmyTbl(m_kartoteka, m_firmy, FirmaFrm(), m_mainWindow); });
}

TKopiaZapasowaFrm &TOkna::KopiaZapasowaFrm()
{
    return okno(m_kopiaZapasowaFrm, [this] { return new TKopiaZapasowaFrm(m_mainWindow); });
}

TUaktualnienieFrm &TOkna::UaktualnienieFrm()
{
    return okno(m_uaktualnienieFrm, [this] { return new TUaktualnienieFrm(m_dm, m_mainWindow); });
}

TWybierzFirmaFrm &TOkna::WybierzFirmaFrm()
{
    return okno(m_wybierzFirmaFrm, [this] { return new TWybierzFirmaFrm(m_dm, m_mainWindow); });
}

TOperatorzyFrm &TOkna::OperatorzyFrm()
{
    return okno(m_operatorzyFrm, [this] { return new TOperatorzyFrm(m_dm, m_mainWindow); });
}

TZmianaHaslaFrm &TOkna::ZmianaHaslaFrm()
{
    return okno(m_zmianaHaslaFrm, [this] { return new TZmianaHaslaFrm(m_dm, m_mainWindow); });
}

rates::TWczytajFrm &TOkna::WczytajFrm()
{
    return okno(m_wczytajFrm, [this] { return new rates::TWczytajFrm(m_dm, db::KonfigPlik(), m_mainWindow); });
}

documents::TWyborWalutyFrm &TOkna::WyborWalutyFrm()
{
    return okno(m_wyborWalutyFrm, [this] { return new documents::TWyborWalutyFrm(m_dm, m_mainWindow); });
}

documents::TDokumFrm &TOkna::DokumFrm()
{
    return okno(m_dokumFrm, [this] { return new documents::TDokumFrm(m_dm, m_kursy, m_dokumenty, m_mainWindow); });
}

documents::TTransBankFrm &TOkna::TransBankFrm()
{
    return okno(m_transBankFrm, [this] { return new documents::TTransBankFrm(m_dm, m_kursy, m_dokumenty, m_mainWindow); });
}

documents::TKredytFrm &TOkna::KredytFrm()
{
    return okno(m_kredytFrm, [this] { return new documents::TKredytFrm(m_dm, m_kursy, m_dokumenty, m_mainWindow); });
}

documents::TDokumTbl &TOkna::DokumTbl()
{
    return okno(m_dokumTbl, [this] {
        // The four dialogs passed here are created on demand if this is the first time any of them
        // is needed.
        auto *w = new documents::TDokumTbl(m_dm, m_dokumenty, WyborWalutyFrm(), DokumFrm(), TransBankFrm(), KredytFrm(),
                                           m_mainWindow);
        // Wyjscia holds callbacks for windows that DokumTbl does not hold itself. Each one
        // resolves its target only when called, so for example RozliczTbl is first made at the
        // first settlement.
        documents::TDokumTbl::Wyjscia wyjscia;
        wyjscia.jestFirma = [this] { return m_kartoteka.jestFirma(); };
        // toKredyt goes to the credit settlement list; every other operation goes to the invoice
        // list.
        wyjscia.rozlicz = [this](int transId, core::TOperacja operacja) {
            (operacja == core::toKredyt ? RozlKredytTbl() : RozliczTbl()).Execute(transId);
        };
        wyjscia.podsumowanieMiesiecy = [this](int firmaId, core::TOperacja operacja) {
            // The operation indexes both KodOper and OpisOper, so the summary gets that
            // operation's code and description.
            PodsumowanieMiesFrm().Execute(firmaId, core::KodOper[operacja], core::OpisOper[operacja]);
        };
        wyjscia.podsumowanieKonta = [this](int firmaId) { PodsumowanieKontaFrm().Execute(firmaId); };
        wyjscia.wydruk = [this](const QString &akcja) { Wydruk(akcja); };
        // The settlement list is opened on the transaction before the edit dialog corrects the
        // entry rozliczId.
        wyjscia.poprawRozliczenie = [this](int transId, int rozliczId, core::TOperacja operacja) {
            m_rozliczenia.Otworz_qRozlicz(transId);
            if (operacja == core::toKredyt)
                RozlKredytFrm().Popraw(rozliczId);
            else
                RozliczFrm().Popraw(rozliczId);
        };
        // The import's result goes back to DokumTbl, together with the current company's name from
        // Global.
        wyjscia.importEFaktur = [this](int firmaId) { return ImportEFakturFrm().Execute(firmaId, core::Global.aktFirmaNzw()); };
        w->setWyjscia(wyjscia);
        return w;
    });
}

einvoices::TImportEFakturFrm &TOkna::ImportEFakturFrm()
{
    return okno(m_importEFakturFrm, [this] { return new einvoices::TImportEFakturFrm(m_dm, m_mainWindow); });
}

settlements::TRozliczFrm &TOkna::RozliczFrm()
{
    return okno(m_rozliczFrm, [this] { return new settlements::TRozliczFrm(m_dm, m_sumy, m_rozliczenia, m_kursy, m_mainWindow); });
}

settlements::TRozliczTbl &TOkna::RozliczTbl()
{
    using settlements::TRozliczTbl;
    return okno(m_rozliczTbl, [this] {
        // The add and edit callbacks forward the row id to RozliczFrm, which is made only at the
        // first callback and not together with the list.
        return new TRozliczTbl(TRozliczTbl::Rodzaj::Faktury, m_dm, m_sumy, m_rozliczenia,
                               {[this](int id) { RozliczFrm().Dopisz(id); }, [this](int id) { RozliczFrm().Popraw(id); }},
                               m_mainWindow);
    });
}

settlements::TRozlKredytFrm &TOkna::RozlKredytFrm()
{
    return okno(m_rozlKredytFrm,
                [this] { return new settlements::TRozlKredytFrm(m_dm, m_sumy, m_rozliczenia, m_kursy, m_mainWindow); });
}

settlements::TRozliczTbl &TOkna::RozlKredytTbl()
{
    using settlements::TRozliczTbl;
    return okno(m_rozlKredytTbl, [this] {
        return new TRozliczTbl(TRozliczTbl::Rodzaj::Kredyty, m_dm, m_sumy, m_rozliczenia,
                               {[this](int id) { RozlKredytFrm().Dopisz(id); }, [this](int id) { RozlKredytFrm().Popraw(id); }},
                               m_mainWindow);
    });
}

posting::TPrzebiegFrm &TOkna::KsiegowanieFrm()
{
    return okno(m_ksiegowanieFrm, [this] {
        // Posting and un-posting use the same window class with a different process object, and
        // each gets its own instance.
        auto *w = new posting::TPrzebiegFrm(std::make_unique<posting::PrzebiegKsiegowania>(m_dm), m_mainWindow);
        // The run can call this to make the shared lists let go of their rows before it changes
        // them.
        w->ZamknijListy = [this] { ZamknijListy(); };
        return w;
    });
}

posting::TPrzebiegFrm &TOkna::OdksiegujFrm()
{
    return okno(m_odksiegujFrm, [this] {
        auto *w = new posting::TPrzebiegFrm(std::make_unique<posting::PrzebiegOdksiegowania>(m_dm), m_mainWindow);
        w->ZamknijListy = [this] { ZamknijListy(); };
        return w;
    });
}

reports::TPodsumowanieKontaFrm &TOkna::PodsumowanieKontaFrm()
{
    return okno(m_podsumowanieKontaFrm, [this] { return new reports::TPodsumowanieKontaFrm(m_dm, m_mainWindow); });
}

reports::TPodsumowanieMiesFrm &TOkna::PodsumowanieMiesFrm()
{
    return okno(m_podsumowanieMiesFrm, [this] { return new reports::TPodsumowanieMiesFrm(m_dm, m_mainWindow); });
}

reports::TWartPLNDrukFrm &TOkna::WartPLNDrukFrm()
{
    // The report works directly on the workspace's transaction query, m_dokumenty.qTrans, and not
    // on a copy of it.
    return okno(m_wartPLNDrukFrm, [this] { return new reports::TWartPLNDrukFrm(m_dokumenty.qTrans, m_mainWindow); });
}

reports::TKontrolaKursowFrm &TOkna::KontrolaKursowFrm()
{
    return okno(m_kontrolaKursowFrm, [this] {
        auto *w = new reports::TKontrolaKursowFrm(m_dm, m_mainWindow);
        // A double click corrects the row in the workspace's entry dialog.
        QObject::connect(w, &reports::TKontrolaKursowFrm::poprawa, w,
                         [this](int transId, int rozliczId, const QString &kodOper) {
                             core::UserAction::run([&] { DokumTbl().PoprawPozycje(transId, rozliczId, kodOper); });
                         });
        return w;
    });
}

void TOkna::UstawBiezacaFirme(int firmaId, const QString &nazwa)
{
    // The global company is set first, because the next line reads the name back from Global.
    core::Global.UstawFirma(firmaId, nazwa);
    m_dm.AktFirma.Append(core::Global.aktFirmaNzw());
}

void TOkna::ZamknijListy()
{
    // Both shared lists are closed, the documents first and then the settlements.
    m_dokumenty.Zamknij();
    m_rozliczenia.Zamknij();
}

void TOkna::Wydruk(const QString &akcja)
{
    using reports::RaportyRoznic;
    // The name is trimmed once and used in the title of every report below.
    const QString firma = core::Global.aktFirmaNzw().trimmed();
    // The workspace is the preview's parent, and asking for it creates it if it does not exist
    // yet.
    QWidget *okno = &DokumTbl();
    // An action name that matches none of the branches below does nothing.
    if (akcja == QLatin1String("actDruk_Wylicz")) {
        WartPLNDrukFrm().Execute();
    } else if (akcja == QLatin1String("actDruk_RR_Og")) {
        reports::PodgladRaportu::pokaz(RaportyRoznic::RR_GeneralReport(m_dokumenty.qRR, firma), okno);
    } else if (akcja == QLatin1String("actDruk_RR_Det")) {
        reports::PodgladRaportu::pokaz(RaportyRoznic::RR_Report(m_dokumenty.qRR, firma), okno);
    } else if (akcja == QLatin1String("actDruk_SP_Og")) {
        reports::PodgladRaportu::pokaz(RaportyRoznic::SP_GeneralReport(m_dokumenty.qSP, firma), okno);
    } else if (akcja == QLatin1String("actDruk_SP_Det")) {
        reports::PodgladRaportu::pokaz(RaportyRoznic::SP_Report(m_dokumenty.qSP, firma), okno);
    } else if (akcja == QLatin1String("actDruk_KontoRap")) {
        // The account list is reopened for the current company, so the report reflects the data as
        // it stands now.
        m_kontoRap.Otworz(core::Global.aktFirmaId());
        // The account as it stands, its file named after the workspace's month.
        reports::DokumentRaportu raport = reports::RaportKonta::KontoRap(m_kontoRap.qKontoRap, firma);
        raport.rok = core::Global.aktRok();
        raport.miesiac = core::Global.aktMies();
        reports::PodgladRaportu::pokaz(raport, okno);
    } else if (akcja == QLatin1String("actKontrolaKursow")) {
        KontrolaKursowFrm().Execute(core::Global.aktFirmaId(), firma, core::Global.aktRok(), core::Global.aktMies());
    }
}

FirmyLogika::Firma TOkna::BiezacaFirma() const
{
    // Built from Global each time, so it always follows the last call to UstawBiezacaFirme.
    return {core::Global.aktFirmaId(), core::Global.aktFirmaNzw()};
}

} // namespace app
