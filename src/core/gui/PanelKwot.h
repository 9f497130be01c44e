#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Kwoty.h"

#include <QWidget>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace core {

class DataEdit;
class KwotaEdit;
class PrzyciskKopiuj;

// The amounts part of the invoice and settlement dialogs, side by side: net,
// VAT and gross in the currency, the rate's day and rate with "Wstaw kurs
// NBP", and the amounts in PLN. It shows what the dialog computes; the
// computation stays with the dialog's rules.
class PanelKwot : public QWidget
{
    Q_OBJECT

public:
    // `kopiujBrutto`: a button that copies the gross PLN amount.
    PanelKwot(const QString &podpisWstawKurs, bool kopiujBrutto, QWidget *parent = nullptr);

    struct Wpisane
    {
        Currency netto, vat, kurs;
    };
    // Net, VAT and rate as typed, or nothing while one cannot be read.
    std::optional<Wpisane> wpisane() const;
    // Gross and the PLN amounts.
    void pokaz(const KwotyPLN &k);
    void ustawKurs(Date dzien, Currency kurs);
    // The groups' and the rate's captions name the currency.
    void ustawWalute(const QString &kodWal);

    KwotaEdit *EdNetto;
    KwotaEdit *EdVat;
    KwotaEdit *EdBrutto;
    DataEdit *EdDataKursu;
    KwotaEdit *EdKurs;
    QPushButton *WstawKursBtn;
    KwotaEdit *EdNettoPLN;
    KwotaEdit *EdVatPLN;
    KwotaEdit *EdBruttoPLN;
    PrzyciskKopiuj *KopiujBruttoBtn = nullptr;

signals:
    // Net, VAT or rate edited.
    void zmieniono();

private:
    QGroupBox *m_kwotyWal;
    QGroupBox *m_kursGrupa;
    QLabel *m_kursEtykieta;
};

} // namespace core
