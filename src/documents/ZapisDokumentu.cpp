#include "documents/ZapisDokumentu.h"

#include "core/MessageSink.h"
#include "db/DbSession.h"
#include "documents/Faktura.h"
#include "documents/Kredyt.h"
#include "documents/ListyDokumentow.h"
#include "documents/OperacjaBankowa.h"

using namespace core;

namespace documents {

QString ZapisDokumentu::Sprawdz(const PolaDokumentu &p)
{
    if (Faktura(p.operacja))
        return documents::Faktura::Sprawdz(p);
    if (Kredyt(p.operacja))
        return documents::Kredyt::Sprawdz(p);
    return OperacjaBankowa::Sprawdz(p);
}

QString ZapisDokumentu::Pytanie(const PolaDokumentu &p, rates::ZrodloKursow &kursy)
{
    if (Faktura(p.operacja))
        return documents::Faktura::Pytanie(p, kursy);
    if (Kredyt(p.operacja))
        return QString();
    return OperacjaBankowa::Pytanie(p, kursy);
}

bool ZapisDokumentu::Zatwierdz(const PolaDokumentu &p, rates::ZrodloKursow &kursy, MessageSink &komunikaty)
{
    const QString ostrzezenie = Sprawdz(p);
    if (!ostrzezenie.isEmpty()) {
        komunikaty.Uwaga(ostrzezenie);
        return false;
    }
    const QString pytanie = Pytanie(p, kursy);
    return pytanie.isEmpty() || komunikaty.Zgoda(pytanie);
}

QString ZapisDokumentu::Instrukcja(const PolaDokumentu &p, int newTransId)
{
    if (Faktura(p.operacja))
        return p.nowy ? documents::Faktura::sqlDopiszTrans(p, newTransId) : documents::Faktura::sqlModyfTrans(p);
    return p.nowy ? OperacjaBankowa::sqlDopiszTrans(p, newTransId) : OperacjaBankowa::sqlModyfTrans(p);
}

int ZapisDokumentu::Zapisz(db::DbSession &sesja, const PolaDokumentu &p)
{
    const int id = p.nowy ? sesja.NextId() : p.transId;
    sesja.ExecuteSQL(Instrukcja(p, id));
    return id;
}

int ZapisDokumentu::Zapisz(db::DbSession &sesja, ListyDokumentow &listy, const PolaDokumentu &p)
{
    const int id = Zapisz(sesja, p);
    if (p.nowy)
        listy.Reopen_qTrans(p.firmaId, p.operacja, id);
    else
        listy.qTrans.refresh();
    return id;
}

} // namespace documents
