#include "TOkna.h"

#include "TAboutFrm.h"
#include "TFirmaFrm.h"
#include "TFirmyTbl.h"
#include "TLoginFrm.h"
#include "TOperatorzyFrm.h"
#include "TWybierzFirmaFrm.h"
#include "TWczytajFrm.h"
#include "TZmianaHaslaFrm.h"
#include "Konfig.h"
#include "Tdm.h"

TOkna::TOkna(Tdm &module, QWidget *mainWindow) : dm(module), Firmy(module)
{
    // The dialogs belong to the main window, which centres and deletes them;
    // the login shows before the main window and stands on its own.
    WczytajFrm = new TWczytajFrm(dm, KonfigPlik(), mainWindow);
    FirmaFrm = new TFirmaFrm(Firmy, mainWindow);
    FirmyTbl = new TFirmyTbl(dm, Firmy, *FirmaFrm, mainWindow);
    AboutFrm = new TAboutFrm(mainWindow);
    WybierzFirmaFrm = new TWybierzFirmaFrm(dm, mainWindow);
    ZmianaHaslaFrm = new TZmianaHaslaFrm(dm, mainWindow);
    OperatorzyFrm = new TOperatorzyFrm(dm, mainWindow);
    LoginFrm = std::make_unique<TLoginFrm>(dm);
}

TOkna::~TOkna() = default;
