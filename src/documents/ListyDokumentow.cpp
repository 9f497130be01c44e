/*
 * Holds the document lists: transactions, the RR and SP registers, the account and the distinct
 * counterparties. Each list has a dataset with its own reading transaction. The constructor fixes
 * each list's SQL, key, calculated fields and formats. The Otworz methods restart that list's
 * transaction, close the dataset, set its parameters and open it again, so reopening one list
 * leaves the others' cursors alone. Zamknij commits every transaction that is still active.
 */
#include "documents/ListyDokumentow.h"

#include "core/AppError.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "db/DbSession.h"
#include "documents/ObszarRoboczy.h"

using namespace core;
using db::Dataset;

namespace documents {

namespace {

using F = Dataset::Format;

// The columns the documents list writes.
const QString KolumnyTrans = QStringLiteral(
    "TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_TRANS, DATA_KURS, KURS, "
    "PRZEL, NETTO_PLN, VAT_PLN, NETTO_ROZL, VAT_ROZL, ROZLICZONE, NIE_LICZ_ROZN");

// Amount text of a calculated field: the amount, a blank and the currency,
// cut to the field's 16 characters.
QString tekstKwoty(const db::Value &kwota, const db::Value &waluta)
{
    // The amount and its currency code are joined by one blank; anything past 16 characters is cut
    // off.
    return (FormatWAL(kwota.asCurrency()) + QLatin1Char(' ') + waluta.asString()).left(16);
}

QString tekstDaty(const db::Value &data)
{
    // A NULL date reads as no date through asDate before formatting, and the text is cut to 10
    // characters.
    return DataNaStr(data.asDate()).left(10);
}

void formaty(Dataset &d, F f, const QStringList &kolumny)
{
    for (const QString &k : kolumny)
        d.setDisplayFormat(k, f);
}

} // namespace

// Five separate transactions, one per dataset, all with the listReader options.
ListyDokumentow::ListyDokumentow(db::DbSession &sesja)
    : trTrans(sesja.Database(), db::TransactionOptions::listReader()),
      trRR(sesja.Database(), db::TransactionOptions::listReader()),
      trSP(sesja.Database(), db::TransactionOptions::listReader()),
      trKonto(sesja.Database(), db::TransactionOptions::listReader()),
      trKontrah(sesja.Database(), db::TransactionOptions::listReader()),
      qTrans(trTrans, QStringLiteral("qTrans")),
      qRR(trRR, QStringLiteral("qRR")),
      qSP(trSP, QStringLiteral("qSP")),
      qKonto(trKonto, QStringLiteral("qKonto")),
      Kontrah(trKontrah, QStringLiteral("Kontrah"))
{
    ustawQTrans();
    ustawQRR();
    ustawQSP();
    ustawQKonto();
    // Kontrah has no key or parameters; it only lists each distinct counterparty name once.
    Kontrah.setSql({QStringLiteral("Select Distinct Kontrahent"), QStringLiteral("From Trans"),
                    QStringLiteral("Order by Kontrahent")});
}

QString ListyDokumentow::sqlInsertTrans()
{
    // The parameter list is derived from KolumnyTrans so both stay in step. ':' goes before the
    // first name and ", " becomes ", :" for the rest, giving ":TRANS_ID, :FIRMA_ID, ...".
    QString parametry = QLatin1Char(':') + KolumnyTrans;
    parametry.replace(QStringLiteral(", "), QStringLiteral(", :"));
    return QStringLiteral("insert into TRANS (%1)\nvalues (%2)").arg(KolumnyTrans, parametry);
}

void ListyDokumentow::ustawQTrans()
{
    // Firma_Id and Kod_Oper are bound in Otworz_qTrans; TRANS_ID breaks ties between documents of
    // the same day.
    qTrans.setSql({QStringLiteral("Select *"), QStringLiteral("From TRANS"),
                   QStringLiteral("Where Firma_Id=:Firma_Id And Kod_Oper=:Kod_Oper"),
                   QStringLiteral("Order by Data_Trans, TRANS_ID")});
    qTrans.setKeyField(QStringLiteral("TRANS_ID"));
    // Update and delete find the row by OLD_TRANS_ID, its key before the edit. Re-reading by
    // TRANS_ID also brings DATA_WPR, which the insert does not write.
    qTrans.setUpdateSql(
        sqlInsertTrans(),
        QStringLiteral("update TRANS set KONTRAHENT = :KONTRAHENT, NR_DOKUM = :NR_DOKUM, NETTO_WAL = :NETTO_WAL, "
                       "VAT_WAL = :VAT_WAL, DATA_TRANS = :DATA_TRANS, DATA_KURS = :DATA_KURS, KURS = :KURS, "
                       "PRZEL = :PRZEL, NETTO_PLN = :NETTO_PLN, VAT_PLN = :VAT_PLN, NETTO_ROZL = :NETTO_ROZL, "
                       "VAT_ROZL = :VAT_ROZL, ROZLICZONE = :ROZLICZONE, NIE_LICZ_ROZN = :NIE_LICZ_ROZN\n"
                       "where TRANS_ID = :OLD_TRANS_ID"),
        QStringLiteral("delete from TRANS\nwhere TRANS_ID = :OLD_TRANS_ID"),
        QStringLiteral("Select %1, DATA_WPR\nfrom TRANS\nwhere TRANS_ID = :TRANS_ID").arg(KolumnyTrans));
    qTrans.setCalculatedFields(
        {QStringLiteral("Netto_WAL_Str"), QStringLiteral("Netto_Nieroz_Str"), QStringLiteral("Netto_Nieroz"),
         QStringLiteral("VAT_Nieroz"), QStringLiteral("Data_Kurs_Str")},
        [](Dataset::Row &r, const auto &at) {
            const db::Value wal = r[at(QStringLiteral("KOD_WAL"))];
            const Currency netto = r[at(QStringLiteral("NETTO_WAL"))].asCurrency();
            // The remaining net is NETTO_WAL minus NETTO_ROZL: 1000.0000 with 400.0000 recorded
            // gives 600.0000. NULL reads as zero through asCurrency.
            const Currency nieroz = netto - r[at(QStringLiteral("NETTO_ROZL"))].asCurrency();
            r[at(QStringLiteral("NETTO_WAL_STR"))] = tekstKwoty(netto, wal);
            r[at(QStringLiteral("NETTO_NIEROZ"))] = nieroz;
            // A zero remainder shows as empty text instead of a formatted zero with its currency.
            r[at(QStringLiteral("NETTO_NIEROZ_STR"))] = nieroz.isZero() ? QString() : tekstKwoty(nieroz, wal);
            r[at(QStringLiteral("VAT_NIEROZ"))] =
                r[at(QStringLiteral("VAT_WAL"))].asCurrency() - r[at(QStringLiteral("VAT_ROZL"))].asCurrency();
            r[at(QStringLiteral("DATA_KURS_STR"))] = tekstDaty(r[at(QStringLiteral("DATA_KURS"))]);
        });
    formaty(qTrans, F::Money, {"NETTO_PLN", "VAT_PLN"});
    formaty(qTrans, F::Rate, {"KURS"});
    formaty(qTrans, F::Date, {"DATA_WPR"});
}

void ListyDokumentow::ustawQRR()
{
    // Both period bounds are inclusive and are compared against Data_Trans_B.
    qRR.setSql({QStringLiteral("select * "), QStringLiteral("from RR"),
                QStringLiteral("Where Firma_Id=:Firma_Id And Data_Trans_B>=:Data_Pocz And Data_Trans_B<=:Data_Konc"),
                QStringLiteral("Order by Data_Trans_B")});
    qRR.setKeyField(QStringLiteral("WPIS_ID"));
    qRR.setCalculatedFields(
        {QStringLiteral("Netto_WAL_Str"), QStringLiteral("Vat_WAL_Str"), QStringLiteral("Brutto_WAL_Str"),
         QStringLiteral("Transakcja")},
        [](Dataset::Row &r, const auto &at) {
            const db::Value wal = r[at(QStringLiteral("KOD_WAL"))];
            const Currency netto = r[at(QStringLiteral("NETTO_WAL"))].asCurrency();
            const Currency vat = r[at(QStringLiteral("VAT_WAL"))].asCurrency();
            r[at(QStringLiteral("NETTO_WAL_STR"))] = tekstKwoty(netto, wal);
            r[at(QStringLiteral("VAT_WAL_STR"))] = tekstKwoty(vat, wal);
            r[at(QStringLiteral("BRUTTO_WAL_STR"))] = tekstKwoty(netto + vat, wal);
            // CHAR values keep trailing blanks, so the code is trimmed before matching it against
            // KodOper.
            const QString kod = r[at(QStringLiteral("KOD_OPER"))].asString().trimmed();
            QString nazwa;
            // The name of the last matching operation wins; an unknown code leaves the column
            // empty.
            for (int i = 0; i < LiczbaOperacji; ++i)
                if (KodOper[i] == kod)
                    nazwa = NazwaOper[i];
            r[at(QStringLiteral("TRANSAKCJA"))] = nazwa;
        });
    formaty(qRR, F::Money, {"NETTO_WAL", "VAT_WAL", "NETTO_PLN_A", "NETTO_PLN_B", "VAT_PLN_A", "VAT_PLN_B", "NETTO_PLUS",
                            "NETTO_MINUS", "VAT_PLUS", "VAT_MINUS"});
    formaty(qRR, F::Rate, {"KURS_A", "KURS_B"});
    formaty(qRR, F::Date, {"DATA_TRANS_A", "DATA_TRANS_B", "DATA_KURS_A", "DATA_KURS_B"});
}

void ListyDokumentow::ustawQSP()
{
    // SP is filtered and ordered by Data_WYP, with both bounds inclusive.
    qSP.setSql({QStringLiteral("select * "), QStringLiteral("from SP"),
                QStringLiteral("Where Firma_Id=:Firma_Id And Data_WYP>=:Data_Pocz And Data_WYP<=:Data_Konc"),
                QStringLiteral("Order by Data_WYP")});
    qSP.setKeyField(QStringLiteral("WPIS_ID"));
    qSP.setCalculatedFields({QStringLiteral("Kwota_WAL_Str")}, [](Dataset::Row &r, const auto &at) {
        r[at(QStringLiteral("KWOTA_WAL_STR"))] = tekstKwoty(r[at(QStringLiteral("KWOTA_WAL"))], r[at(QStringLiteral("KOD_WAL"))]);
    });
    formaty(qSP, F::Money, {"KWOTA_WAL", "KWOTA_PLN_WPL", "KWOTA_PLN_WYP", "ROZN_PLUS", "ROZN_MINUS"});
    formaty(qSP, F::Rate, {"KURS_WPL", "KURS_WYP"});
    formaty(qSP, F::Date, {"DATA_WPL", "DATA_WYP"});
}

void ListyDokumentow::ustawQKonto()
{
    qKonto.setSql({QStringLiteral("select *"), QStringLiteral("from KONTO"), QStringLiteral("where FIRMA_ID=:Firma_Id"),
                   QStringLiteral("Order by DATA_TRANS, KOD_WAL")});
    qKonto.setKeyField(QStringLiteral("WPIS_ID"));
    qKonto.setCalculatedFields({QStringLiteral("Data_Kurs_Str")}, [](Dataset::Row &r, const auto &at) {
        r[at(QStringLiteral("DATA_KURS_STR"))] = tekstDaty(r[at(QStringLiteral("DATA_KURS"))]);
    });
    formaty(qKonto, F::Money, {"KWOTA_WAL", "DOST_WAL"});
    formaty(qKonto, F::Rate, {"KURS"});
    formaty(qKonto, F::Date, {"DATA_TRANS", "DATA_KURS"});
}

void ListyDokumentow::Otworz_qTrans(int Firma_Id, TOperacja Operacja)
{
    // An AppError is swallowed and leaves the list closed; the RR, SP and account openers let
    // errors through.
    try {
        trTrans.restart();
        qTrans.close();
        qTrans.setParam(QStringLiteral("Firma_Id"), Firma_Id);
        qTrans.setParam(QStringLiteral("Kod_Oper"), KodOper[Operacja]);
        qTrans.open();
    } catch (const AppError &) {
        // The list stays closed.
    }
}

void ListyDokumentow::Reopen_qTrans(int Firma_Id, TOperacja Operacja, int Trans_Id)
{
    Otworz_qTrans(Firma_Id, Operacja);
    // The cursor is put back on the edited document; if it is gone, the list just stays at its
    // opening position.
    qTrans.locate(QStringLiteral("TRANS_ID"), Trans_Id);
}

std::optional<PolaDokumentu> ListyDokumentow::Dokument(int Trans_Id)
{
    // Moving the cursor is a side effect: a grid bound to qTrans follows the located row.
    if (!qTrans.isActive() || !qTrans.locate(QStringLiteral("TRANS_ID"), Trans_Id))
        return std::nullopt;
    auto pole = [this](const char *kolumna) { return qTrans.field(QLatin1String(kolumna)); };
    PolaDokumentu p;
    p.nowy = false;
    p.transId = Trans_Id;
    // Texts are trimmed because CHAR columns come back padded with blanks; a NULL date reads as no
    // date and a NULL amount as zero.
    p.firmaId = pole("FIRMA_ID").asInt();
    p.operacja = KodNaOper(pole("KOD_OPER").asString().trimmed());
    p.kodWal = pole("KOD_WAL").asString().trimmed();
    p.kontrahent = pole("KONTRAHENT").asString().trimmed();
    p.nrDokum = pole("NR_DOKUM").asString().trimmed();
    p.dataDokumentu = pole("DATA_TRANS").asDate();
    p.dataKursu = pole("DATA_KURS").asDate();
    p.netto = pole("NETTO_WAL").asCurrency();
    p.vat = pole("VAT_WAL").asCurrency();
    p.kurs = pole("KURS").asCurrency();
    // Compared without trimming, so only an exact "T" sets the flag.
    p.nieLiczRoznic = pole("NIE_LICZ_ROZN").asString() == QLatin1String("T");
    return p;
}

bool ListyDokumentow::OtworzKontrah()
{
    try {
        // Returns false instead of raising, and the list then stays closed.
        trKontrah.restart();
        Kontrah.close();
        Kontrah.open();
        return true;
    } catch (const AppError &) {
        return false;
    }
}

QStringList ListyDokumentow::Kontrahenci() const
{
    QStringList nazwy;
    // Reads only the rows the dataset reports through recordCount, in the query's alphabetical
    // order.
    for (int r = 0; r < Kontrah.recordCount(); ++r)
        nazwy.append(Kontrah.value(r, QStringLiteral("KONTRAHENT")).asString().trimmed());
    return nazwy;
}

void ListyDokumentow::OtworzRR(int Firma_Id, int rok, int mies)
{
    // The period bounds come from ObszarRoboczy::Zakres for the given year and month, and errors
    // of the open propagate to the caller.
    const ObszarRoboczy::Okres okres = ObszarRoboczy::Zakres(rok, mies);
    trRR.restart();
    qRR.close();
    qRR.setParam(QStringLiteral("Firma_Id"), Firma_Id);
    qRR.setParam(QStringLiteral("Data_Pocz"), okres.pierwszy);
    qRR.setParam(QStringLiteral("Data_Konc"), okres.ostatni);
    qRR.open();
}

void ListyDokumentow::OtworzSP(int Firma_Id, int rok, int mies)
{
    const ObszarRoboczy::Okres okres = ObszarRoboczy::Zakres(rok, mies);
    trSP.restart();
    qSP.close();
    qSP.setParam(QStringLiteral("Firma_Id"), Firma_Id);
    qSP.setParam(QStringLiteral("Data_Pocz"), okres.pierwszy);
    qSP.setParam(QStringLiteral("Data_Konc"), okres.ostatni);
    qSP.open();
}

void ListyDokumentow::OtworzKonto(int Firma_Id)
{
    trKonto.restart();
    qKonto.close();
    qKonto.setParam(QStringLiteral("Firma_Id"), Firma_Id);
    qKonto.open();
}

void ListyDokumentow::Zamknij()
{
    // Inactive transactions are skipped, so calling Zamknij twice commits nothing the second time.
    for (db::Transaction *t : {&trTrans, &trRR, &trSP, &trKonto, &trKontrah})
        if (t->isActive())
            t->commit();
}

} // namespace documents
