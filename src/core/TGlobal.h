#pragma once

#include <QString>

namespace core {

// The program-wide state: the current company and the current accounting
// month. Exactly one instance, Global, lives for the whole run.
class TGlobal
{
public:
    // No company; the month of today's date.
    TGlobal();

    int aktFirmaId() const { return FFirmaId; }
    const QString &aktFirmaNzw() const { return FFirmaNzw; }
    int aktMies() const { return FMies; }
    int aktRok() const { return FRok; }

    // The name is kept without trailing blanks.
    void UstawFirma(int FirmaId, const QString &Nazwa);
    void ZerujFirma();
    void UstawRokMies(int Rok, int Mies);
    void UstawAktRokMies();
    QString strFirmaId() const;

private:
    int FFirmaId = 0;
    QString FFirmaNzw;
    int FMies = 1;
    int FRok = 0;
};

extern TGlobal Global;

// The name the user logged in with, trimmed.
extern QString App_Operator;

} // namespace core
