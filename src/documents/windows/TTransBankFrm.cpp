#include "documents/windows/TTransBankFrm.h"

#include "core/gui/DataEdit.h"
#include "core/gui/DialogStyle.h"
#include "core/gui/KwotaEdit.h"
#include "core/gui/UserAction.h"
#include "documents/OperacjaBankowa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace core;

namespace documents {

TTransBankFrm::TTransBankFrm(db::DbSession &sesja, rates::ZrodloKursow &kursy, ListyDokumentow &listy, QWidget *parent)
    : TWpisDokumentuFrm(QStringLiteral("TransBankFrm"), 340, sesja, kursy, listy, parent)
{
    auto etykieta = [this](const QString &tekst, QWidget *pole) { return DialogStyle::etykieta(this, tekst, pole); };
    EdNettoWAL = new KwotaEdit(2, this);
    EdNieLiczRozn = new QCheckBox(QStringLiteral("Nie licz różnicy kursowej od tej transakcji "), this);
    QGridLayout *daneL = DaneDokumentu(QStringLiteral("&Kontrahent"));
    m_kwotaEtykieta = etykieta(QString(), EdNettoWAL);
    daneL->addWidget(m_kwotaEtykieta, 3, 0);
    daneL->addWidget(EdNettoWAL, 3, 1, Qt::AlignLeft);
    daneL->addWidget(EdNieLiczRozn, 4, 0, 1, 2);

    EdDataKursu = new DataEdit(this);
    EdKursWAL = new KwotaEdit(4, this);
    WstawKursBtn = new QPushButton(QStringLiteral("&Wstaw kurs NBP"), this);
    EdNettoPLN = DialogStyle::tylkoDoOdczytu(new KwotaEdit(2, this));
    m_kursGrupa = new QGroupBox(this);
    auto *kursL = new QGridLayout(m_kursGrupa);
    kursL->addWidget(etykieta(QStringLiteral("Kurs z dnia"), EdDataKursu), 0, 0);
    kursL->addWidget(EdDataKursu, 0, 1, Qt::AlignLeft);
    m_kursEtykieta = etykieta(QString(), EdKursWAL);
    kursL->addWidget(m_kursEtykieta, 1, 0);
    kursL->addWidget(EdKursWAL, 1, 1, Qt::AlignLeft);
    kursL->addWidget(WstawKursBtn, 1, 2);
    kursL->addWidget(new QLabel(QStringLiteral("Kwota transakcji w PLN"), this), 2, 0);
    kursL->addWidget(EdNettoPLN, 2, 1, Qt::AlignLeft);
    UlozOkno({m_kursGrupa});

    for (KwotaEdit *e : {EdNettoWAL, EdKursWAL})
        connect(e, &QLineEdit::editingFinished, this, &TTransBankFrm::Przelicz);
    connect(WstawKursBtn, &QPushButton::clicked, this, UserAction::slot<TWpisDokumentuFrm>(this, &TTransBankFrm::WstawKursBtnClick));
}

void TTransBankFrm::OpiszPola()
{
    const QString &kodWal = Dokument().kodWal;
    setWindowTitle(OperacjaBankowa::Tytul(Dokument()));
    m_kwotaEtykieta->setText(QStringLiteral("Kwota transakcji w ") + kodWal);
    m_kursGrupa->setTitle(QStringLiteral("Kurs ") + kodWal);
    m_kursEtykieta->setText(QStringLiteral("Kurs ") + kodWal);
    // The check box only for withdrawals.
    EdNieLiczRozn->setVisible(OperacjaBankowa::MaPoleNieLicz(Dokument().operacja));
}

void TTransBankFrm::WyczyscPola()
{
    // The rate day stays as it was last time.
    EdNettoWAL->ustaw(Currency());
    EdKursWAL->ustaw(Currency());
    EdNieLiczRozn->setChecked(false);
}

void TTransBankFrm::PokazPola(const PolaDokumentu &p)
{
    EdNettoWAL->ustaw(p.netto);
    EdDataKursu->ustaw(p.dataKursu);
    EdKursWAL->ustaw(p.kurs);
    EdNieLiczRozn->setChecked(p.nieLiczRoznic);
}

void TTransBankFrm::ZbierzPola(PolaDokumentu &p) const
{
    p.dataKursu = EdDataKursu->data();
    p.netto = EdNettoWAL->wartosc();
    p.kurs = EdKursWAL->wartosc();
    p.nieLiczRoznic = OperacjaBankowa::MaPoleNieLicz(p.operacja) && EdNieLiczRozn->isChecked();
}

void TTransBankFrm::Przelicz()
{
    const auto kwota = EdNettoWAL->wartoscJesliPoprawna();
    const auto kurs = EdKursWAL->wartoscJesliPoprawna();
    if (kwota && kurs)
        EdNettoPLN->ustaw(OperacjaBankowa::Przelicz(*kwota, *kurs));
}

void TTransBankFrm::UstawKurs(Date dzien, Currency kurs)
{
    EdDataKursu->ustaw(dzien);
    EdKursWAL->ustaw(kurs);
}

} // namespace documents
