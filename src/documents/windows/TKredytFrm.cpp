#include "documents/windows/TKredytFrm.h"

#include "core/gui/DialogStyle.h"
#include "core/gui/KwotaEdit.h"
#include "documents/Kredyt.h"

#include <QGridLayout>
#include <QLabel>

using namespace core;

namespace documents {

TKredytFrm::TKredytFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent)
    : TWpisDokumentuFrm(QStringLiteral("KredytFrm"), 340, sesja, kursy, listy, parent)
{
    auto etykieta = [this](const QString &tekst, QWidget *pole) { return DialogStyle::etykieta(this, tekst, pole); };
    EdKwotaWAL = new KwotaEdit(2, this);
    EdKursWAL = new KwotaEdit(4, this);
    EdKwotaPLN = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    QGridLayout *l = DaneDokumentu(QStringLiteral("&Pożyczkodawca"));
    m_kwotaEtykieta = etykieta(QString(), EdKwotaWAL);
    l->addWidget(m_kwotaEtykieta, 3, 0);
    l->addWidget(EdKwotaWAL, 3, 1, Qt::AlignLeft);
    m_kursEtykieta = etykieta(QString(), EdKursWAL);
    l->addWidget(m_kursEtykieta, 4, 0);
    l->addWidget(EdKursWAL, 4, 1, Qt::AlignLeft);
    l->addWidget(new QLabel(QStringLiteral("Kwota kredytu PLN"), this), 5, 0);
    l->addWidget(EdKwotaPLN, 5, 1, Qt::AlignLeft);
    UlozOkno({});

    for (KwotaEdit *e : {EdKwotaWAL, EdKursWAL})
        connect(e, &QLineEdit::editingFinished, this, &TKredytFrm::Przelicz);
}

void TKredytFrm::OpiszPola()
{
    setWindowTitle(Kredyt::Tytul(Dokument()));
    m_kwotaEtykieta->setText(QStringLiteral("Kwota kredytu ") + Dokument().kodWal);
    m_kursEtykieta->setText(QStringLiteral("Kurs ") + Dokument().kodWal);
}

void TKredytFrm::WyczyscPola()
{
    EdKwotaWAL->ustaw(Currency());
    EdKursWAL->ustaw(Currency());
}

void TKredytFrm::PokazPola(const PolaDokumentu &p)
{
    EdKwotaWAL->ustaw(p.netto);
    EdKursWAL->ustaw(p.kurs);
}

void TKredytFrm::ZbierzPola(PolaDokumentu &p) const
{
    p.netto = EdKwotaWAL->wartosc();
    p.kurs = EdKursWAL->wartosc();
}

void TKredytFrm::Przelicz()
{
    const auto kwota = EdKwotaWAL->wartoscJesliPoprawna();
    const auto kurs = EdKursWAL->wartoscJesliPoprawna();
    if (kwota && kurs)
        EdKwotaPLN->ustaw(Kredyt::Przelicz(*kwota, *kurs));
}

} // namespace documents
