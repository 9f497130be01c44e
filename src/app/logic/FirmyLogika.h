#pragma once

#include "core/Waluta.h"
#include "db/Transaction.h"

#include <QList>
#include <QString>
#include <optional>

namespace core {
class MessageSink;
}
namespace db {
class DbSession;
}

namespace app {

class KartotekaFirm;

// Companies: saving a company with its currency accounts, deleting one, the
// company of the start-up and keeping the current company up to date.
class FirmyLogika
{
public:
    struct Wynik
    {
        QString ostrzezenie;  // the warning of a failed check, empty when saved
        bool zmodyfikowano = false; // saved; false with no warning: the user chose not to
        int nowaFirmaId = 0;
    };

    // A company: its id and name (0 and empty for none).
    struct Firma
    {
        int id = 0;
        QString nazwa;
        bool operator==(const Firma &) const = default;
    };

    struct Przyciski
    {
        bool dopisz = false;
        bool popraw = false;
        bool usun = false;
    };

    static constexpr int MaxNazwa = 80;

    // Questions (removing an account) go to komunikaty.
    FirmyLogika(db::DbSession &sesja, KartotekaFirm &kartoteka, core::MessageSink &komunikaty);

    // Whether another company has the name, compared without surrounding
    // blanks and letter case.
    bool JestFirma(const QString &nazwa);
    bool JestFirmaEdyc(const QString &nazwa, int firmaId);

    // The currencies (in TWaluta order) the company has accounts in, as stored.
    QList<bool> WalutyFirmy(int firmaId);

    // The company dialog's "&Zapisz": a new company when firmaId is 0. An
    // unticked account that still holds documents, settlements or lots is
    // refused; removing empty ones is asked first. The company and its
    // accounts are stored in one transaction; the list is then reopened on
    // the company.
    // The tax number is checked (NumerNip) and stored with the company.
    Wynik Zapisz(int firmaId, const QString &nazwaPola, const QString &nipPola, const QList<bool> &waluty);

    // The company's tax number (ten digits, empty when it has none).
    QString Nip(int firmaId);

    // The state of the company list's buttons.
    Przyciski UstawPrzyciski();
    // Deletes the company of the list's current row (the database removes
    // its data) and reopens the list on the neighbouring row. False when the
    // deletion failed: the list is as it was.
    bool UsunBiezacaZListy();

    // The company of the start-up: the one stored at the last exit when it
    // still exists, else the first by name (none when there is no company).
    Firma Inicjuj(int zapamietanaFirmaId);
    // After the company list: the current company as it is now (renamed, or
    // the first company when it was deleted); nothing when it is unchanged.
    std::optional<Firma> AktualizujBiezaca(const Firma &biezaca);

private:
    Firma pierwsza() const;
    void zapiszFirme(bool edycja, int firmaId, const QString &nazwa, const QString &nip, const QStringList &dodac,
                     const QStringList &usunac);

    db::DbSession &m_sesja;
    KartotekaFirm &m_kartoteka;
    core::MessageSink &m_komunikaty;
    db::Transaction m_zapis; // the save of a company with its accounts
};

} // namespace app
