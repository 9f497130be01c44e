/*
 * Provides the base of the document entry dialogs. It creates the shared counterparty, number and
 * date fields and lays them out in the "Dane dokumentu" group, with optional copy buttons.
 * UlozOkno then places that group, the subclass's own groups and the Zapisz/Anuluj buttons. Dopisz
 * and Popraw keep the document's identity (id, company, kind, currency) in m_dokument and call the
 * subclass hooks WyczyscPola or PokazPola, then OpiszPola and Przelicz, before exec(). On saving,
 * Pola merges m_dokument, the shared fields and ZbierzPola, and passes the result to
 * ZapisDokumentu::Zapisz. A subclass must call DaneDokumentu before UlozOkno, since UlozOkno
 * places m_dane.
 */
#include "documents/windows/TWpisDokumentuFrm.h"

#include "core/Clock.h"
#include "core/Komunikaty.h"
#include "core/MessageSink.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/PrzyciskKopiuj.h"
#include "core/gui/UserAction.h"
#include "documents/ListyDokumentow.h"
#include "documents/ZapisDokumentu.h"
#include "rates/PropozycjaKursu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

namespace documents {

TWpisDokumentuFrm::TWpisDokumentuFrm(const QString &nazwa, int szerokoscKontrahenta, db::DbSession &sesja,
                                     rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent)
    : QDialog(parent), m_sesja(sesja), m_kursy(kursy), m_listy(listy)
{
    setObjectName(nazwa);
    EdKontrahent = new QComboBox(this);
    EdKontrahent->setEditable(true);
    EdKontrahent->setInsertPolicy(QComboBox::NoInsert);
    EdKontrahent->setMinimumWidth(szerokoscKontrahenta);
    EdNrDokum = new QLineEdit(this);
    EdDataDokum = new DataEdit(this);
    EdDataDokum->ustaw(Date::fromQDate(Clock::today()));
}

QGridLayout *TWpisDokumentuFrm::DaneDokumentu(const QString &etykietaKontrahenta, PrzyciskKopiuj *kopiujNr,
                                              PrzyciskKopiuj *kopiujDate)
{
    m_dane = new QGroupBox(QStringLiteral("Dane dokumentu"), this);
    auto *l = new QGridLayout(m_dane);
    auto etykieta = [this](const QString &tekst, QWidget *pole) { return DialogStyle::etykieta(this, tekst, pole); };
    // With either copy button present, column 2 exists, so the counterparty spans both value
    // columns to line up with the rows below.
    const bool kopiuj = kopiujNr || kopiujDate;
    l->addWidget(etykieta(etykietaKontrahenta, EdKontrahent), 0, 0);
    l->addWidget(EdKontrahent, 0, 1, 1, kopiuj ? 2 : 1);
    l->addWidget(etykieta(QStringLiteral("&Numer dokumentu"), EdNrDokum), 1, 0);
    l->addWidget(EdNrDokum, 1, 1);
    if (kopiujNr)
        l->addWidget(kopiujNr, 1, 2);
    l->addWidget(etykieta(QStringLiteral("&Data dokumentu"), EdDataDokum), 2, 0);
    if (kopiuj) {
        // The stretch keeps the date field at the left of its cell while column 2 holds the copy
        // button.
        auto *dataL = new QHBoxLayout;
        dataL->addWidget(EdDataDokum);
        dataL->addStretch();
        l->addLayout(dataL, 2, 1);
        if (kopiujDate)
            l->addWidget(kopiujDate, 2, 2);
    } else {
        l->addWidget(EdDataDokum, 2, 1, Qt::AlignLeft);
    }
    return l;
}

void TWpisDokumentuFrm::UlozOkno(std::initializer_list<QWidget *> grupy)
{
    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_dane);
    // Extra groups appear in the order given, between the document data and the buttons.
    for (QWidget *g : grupy)
        layout->addWidget(g);
    layout->addLayout(DialogStyle::buttonRow({PostBtn, AnulujBtn}));
    DialogStyle::fixedDialog(this);
    connect(PostBtn, &QPushButton::clicked, this, UserAction::slot(this, &TWpisDokumentuFrm::PostBtnClick));
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TWpisDokumentuFrm::WczytajKontrah()
{
    // The typed text survives the reload, even when OtworzKontrah fails and the list stays empty.
    const QString wpisany = EdKontrahent->currentText();
    EdKontrahent->clear();
    if (m_listy.OtworzKontrah())
        EdKontrahent->addItems(m_listy.Kontrahenci());
    EdKontrahent->setCurrentText(wpisany);
}

void TWpisDokumentuFrm::Dopisz(int aFirmaId, TOperacja aOperacja, const QString &sKodWal)
{
    // Reset so that nothing of a previously edited document, such as its transId, is carried into
    // the new one.
    m_dokument = PolaDokumentu();
    m_dokument.firmaId = aFirmaId;
    m_dokument.operacja = aOperacja;
    m_dokument.kodWal = sKodWal;
    // The document date stays as it was last time.
    EdKontrahent->setCurrentText(QString());
    EdNrDokum->clear();
    // The subclass clears its own fields first, so Przelicz and OpiszPola see the empty state of
    // the new document.
    WyczyscPola();
    Przelicz();
    OpiszPola();
    WczytajKontrah();
    EdKontrahent->setFocus();
    exec();
}

void TWpisDokumentuFrm::Popraw(int aTransId)
{
    // The document comes from ListyDokumentow::Dokument; if it returns nothing, no dialog is
    // shown.
    const std::optional<PolaDokumentu> p = m_listy.Dokument(aTransId);
    if (!p)
        return;
    // Only the identity is kept in m_dokument; the editable values live in the widgets and come
    // back through Pola.
    m_dokument = PolaDokumentu();
    m_dokument.nowy = false;
    m_dokument.transId = p->transId;
    m_dokument.firmaId = p->firmaId;
    m_dokument.operacja = p->operacja;
    m_dokument.kodWal = p->kodWal;
    EdKontrahent->setCurrentText(p->kontrahent);
    EdNrDokum->setText(p->nrDokum);
    EdDataDokum->ustaw(p->dataDokumentu);
    // PokazPola fills the subclass fields before Przelicz, so the PLN value is computed from the
    // loaded figures.
    PokazPola(*p);
    OpiszPola();
    Przelicz();
    WczytajKontrah();
    EdKontrahent->setFocus();
    exec();
}

PolaDokumentu TWpisDokumentuFrm::Pola() const
{
    PolaDokumentu p = m_dokument;
    p.kontrahent = EdKontrahent->currentText();
    p.nrDokum = EdNrDokum->text();
    p.dataDokumentu = EdDataDokum->data();
    // ZbierzPola runs last, so a subclass may overwrite anything set above.
    ZbierzPola(p);
    return p;
}

void TWpisDokumentuFrm::WstawKursBtnClick()
{
    // Uses the document's currency from m_dokument and the date now in the field. On a warning,
    // the rate fields are left unchanged.
    const rates::PropozycjaKursu p = rates::PropozycjaKursu::Dokumentu(m_kursy, EdDataDokum->data(), m_dokument.kodWal);
    if (!p.ostrzezenie.isEmpty()) {
        Uwaga(p.ostrzezenie);
        return;
    }
    UstawKurs(p.dataKursu, p.kurs);
    Przelicz();
}

void TWpisDokumentuFrm::PostBtnClick()
{
    // When saving fails, the dialog stays open with the user's input.
    if (ZapisDokumentu::Zapisz(m_sesja, m_listy, Pola(), m_kursy, MessageSink::program()))
        accept();
}

} // namespace documents
