#pragma once

#include "FirmyLogika.h"

#include <memory>

class QWidget;
class Tdm;
class TAboutFrm;
class TFirmaFrm;
class TFirmyTbl;
class TLoginFrm;
class TOperatorzyFrm;
class TWczytajFrm;
class TWybierzFirmaFrm;
class TZmianaHaslaFrm;

// Every window of the program but the main one, created once at start-up
// (hidden) and reused for the whole run.
class TOkna
{
public:
    TOkna(Tdm &dm, QWidget *mainWindow);
    ~TOkna();

    Tdm &dm;
    FirmyLogika Firmy;
    std::unique_ptr<TLoginFrm> LoginFrm;
    TAboutFrm *AboutFrm;
    TFirmaFrm *FirmaFrm;
    TFirmyTbl *FirmyTbl;
    TWybierzFirmaFrm *WybierzFirmaFrm;
    TOperatorzyFrm *OperatorzyFrm;
    TZmianaHaslaFrm *ZmianaHaslaFrm;
    TWczytajFrm *WczytajFrm;
};
