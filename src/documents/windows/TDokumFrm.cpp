#include "documents/windows/TDokumFrm.h"

#include "core/gui/DataEdit.h"
#include "core/gui/KwotaEdit.h"
#include "core/gui/PanelKwot.h"
#include "core/gui/PrzyciskKopiuj.h"
#include "core/gui/UserAction.h"
#include "documents/Faktura.h"

#include <QPushButton>

using namespace core;

namespace documents {

TDokumFrm::TDokumFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent)
    : TWpisDokumentuFrm(QStringLiteral("DokumFrm"), 360, sesja, kursy, listy, parent)
{
    KopiujNrBtn = new PrzyciskKopiuj(EdNrDokum, this);
    KopiujDateBtn = new PrzyciskKopiuj(EdDataDokum, this);
    DaneDokumentu(QStringLiteral("&Kontrahent"), KopiujNrBtn, KopiujDateBtn);

    Kwoty = new PanelKwot(QStringLiteral("&Wstaw kurs   NBP"), true, this);
    EdNettoWAL = Kwoty->EdNetto;
    EdVatWAL = Kwoty->EdVat;
    EdBruttoWAL = Kwoty->EdBrutto;
    EdDataKursu = Kwoty->EdDataKursu;
    EdKursWAL = Kwoty->EdKurs;
    WstawKursBtn = Kwoty->WstawKursBtn;
    EdNettoPLN = Kwoty->EdNettoPLN;
    EdVatPLN = Kwoty->EdVatPLN;
    EdBruttoPLN = Kwoty->EdBruttoPLN;
    KopiujBruttoBtn = Kwoty->KopiujBruttoBtn;
    UlozOkno({Kwoty});

    connect(Kwoty, &PanelKwot::zmieniono, this, &TDokumFrm::Przelicz);
    connect(WstawKursBtn, &QPushButton::clicked, this, UserAction::slot<TWpisDokumentuFrm>(this, &TDokumFrm::WstawKursBtnClick));
}

void TDokumFrm::OpiszPola()
{
    setWindowTitle(Faktura::Tytul(Dokument()));
    Kwoty->ustawWalute(Dokument().kodWal);
}

void TDokumFrm::WyczyscPola()
{
    EdNettoWAL->ustaw(Currency());
    EdVatWAL->ustaw(Currency());
    EdDataKursu->ustaw(Date());
    EdKursWAL->ustaw(Currency());
}

void TDokumFrm::PokazPola(const PolaDokumentu &p)
{
    EdNettoWAL->ustaw(p.netto);
    EdVatWAL->ustaw(p.vat);
    EdDataKursu->ustaw(p.dataKursu);
    EdKursWAL->ustaw(p.kurs);
}

void TDokumFrm::ZbierzPola(PolaDokumentu &p) const
{
    p.dataKursu = EdDataKursu->data();
    p.netto = EdNettoWAL->wartosc();
    p.vat = EdVatWAL->wartosc();
    p.kurs = EdKursWAL->wartosc();
}

void TDokumFrm::Przelicz()
{
    if (const auto w = Kwoty->wpisane())
        Kwoty->pokaz(Faktura::Przelicz(w->netto, w->vat, w->kurs));
}

void TDokumFrm::UstawKurs(Date dzien, Currency kurs)
{
    Kwoty->ustawKurs(dzien, kurs);
}

} // namespace documents
