#include "settlements/ZapisRozliczenia.h"

#include "db/DbSession.h"
#include "db/Statement.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/Rozliczenie.h"
#include "settlements/SplataKredytu.h"
#include "settlements/SumyRozliczen.h"

#include <QStringList>

using namespace core;

namespace settlements {

namespace {

// Runs the change of the list's row and the document's totals in the list's
// transaction and commits both, keeping the transaction; an error takes both
// back and shows the list as it is stored.
void wTransakcjiListy(ListaRozliczen &lista, int transId, const std::function<void()> &zmiana)
{
    try {
        zmiana();
        db::Statement(lista.trRozlicz, SumyRozliczen::sqlAktualKwoteRozl(transId), db::Statement::Parameters::None).execute();
        lista.trRozlicz.commitRetaining();
    } catch (...) {
        if (lista.trRozlicz.isActive()) {
            lista.trRozlicz.rollbackRetaining();
            lista.qRozlicz.refresh();
        }
        throw;
    }
}

} // namespace

QStringList ZapisRozliczenia::Instrukcje(const PolaRozliczenia &p, int newRozliczId, int newWplataTransId, bool zSumami)
{
    QStringList s;
    const bool wplata = Rozliczenie::ZapisujeWplate(p);
    if (p.nowy) {
        if (wplata)
            s.append(Rozliczenie::sqlDopiszWplate(p, newWplataTransId));
        s.append(Rozliczenie::sqlDopiszRozlicz(p, newRozliczId, wplata ? newWplataTransId : 0));
    } else {
        if (wplata)
            s.append(Rozliczenie::sqlModyfWplate(p));
        s.append(Rozliczenie::sqlModyfRozlicz(p));
    }
    if (zSumami)
        s.append(SumyRozliczen::sqlAktualKwoteRozl(p.dokument.TransId()));
    return s;
}

int ZapisRozliczenia::Zapisz(db::DbSession &sesja, const PolaRozliczenia &p)
{
    int rozliczId = p.rozliczId;
    int wplataId = 0;
    if (p.nowy) {
        if (Rozliczenie::ZapisujeWplate(p))
            wplataId = sesja.NextId();
        rozliczId = sesja.NextId();
    }
    sesja.ExecuteSQLs(Instrukcje(p, rozliczId, wplataId));
    return rozliczId;
}

void ZapisRozliczenia::Usun(db::DbSession &sesja, int rozliczId, int transId)
{
    sesja.ExecuteSQLs(QStringLiteral("delete from ROZLICZ where ROZLICZ_ID = ") + QString::number(rozliczId),
                      SumyRozliczen::sqlAktualKwoteRozl(transId));
}

int ZapisRozliczenia::ZapiszSplate(db::DbSession &sesja, ListaRozliczen &lista, const PolaRozliczenia &p)
{
    db::Dataset &q = lista.qRozlicz;
    int id = p.rozliczId;
    wTransakcjiListy(lista, p.dokument.TransId(), [&] {
        if (p.nowy) {
            id = sesja.NextId();
            q.appendRecord(SplataKredytu::Wiersz(p, id));
        } else {
            q.locate(QStringLiteral("ROZLICZ_ID"), p.rozliczId);
            q.modifyRecord(q.currentRow(), SplataKredytu::Zmiany(p));
        }
    });
    return id;
}

void ZapisRozliczenia::UsunSplate(ListaRozliczen &lista)
{
    db::Dataset &q = lista.qRozlicz;
    const int transId = q.field(QStringLiteral("TRANS_ID")).asInt();
    wTransakcjiListy(lista, transId, [&] { q.deleteRecord(q.currentRow()); });
}

QString ZapisRozliczenia::Zaksiegowana()
{
    return QStringLiteral("Pozycja jest zaksięgowana - nie można jej modyfikować.");
}

QString ZapisRozliczenia::PytanieUsun()
{
    return QStringLiteral("Usunąć zaznaczoną pozycję z wykazu?");
}

} // namespace settlements
