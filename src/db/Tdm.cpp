#include "Tdm.h"

#include "Daty.h"
#include "DbError.h"
#include "Komunikaty.h"
#include "Konfig.h"
#include "Kwoty.h"
#include "TGlobal.h"

Tdm *dm = nullptr;

namespace {

using Isolation = db::TransactionOptions::Isolation;

// Writers give up a lock held by another user after this long rather than
// leaving the window hanging.
constexpr int LockTimeout = 10;

db::TransactionOptions snapshotWrite()
{
    return {Isolation::Snapshot, false, true, LockTimeout};
}

db::TransactionOptions readOnly()
{
    return {Isolation::Snapshot, true, true, LockTimeout};
}

db::TransactionOptions readCommitted()
{
    return {Isolation::ReadCommitted, false, true, LockTimeout};
}

// Amount text of a calculated field: the amount, a blank and the currency,
// cut to the field's 16 characters.
QString amountText(const db::Value &amount, const db::Value &currency)
{
    return (FormatWAL(amount.asCurrency()) + QLatin1Char(' ') + currency.asString()).left(16);
}

QString dateText(const db::Value &date)
{
    return DataNaStr(date.asDate()).left(10);
}

} // namespace

Tdm::Tdm(QObject *parent)
    : QObject(parent),
      Transaction(m_database, snapshotWrite()),
      trRead(m_database, readOnly()),
      trTransakcja(m_database, readOnly()),
      trWrite(m_database, snapshotWrite()),
      trTrans(m_database, readCommitted()),
      trRR(m_database, readCommitted()),
      trSP(m_database, readCommitted()),
      trKonto(m_database, readCommitted()),
      trKontoRap(m_database, readCommitted()),
      trRozlicz(m_database, readCommitted()),
      trFirmy(m_database, snapshotWrite()),
      trRach_Wal(m_database, snapshotWrite()),
      qTrans(trTrans, QStringLiteral("qTrans")),
      qRozlicz(trRozlicz, QStringLiteral("qRozlicz")),
      qRR(trRR, QStringLiteral("qRR")),
      qSP(trSP, QStringLiteral("qSP")),
      qKonto(trKonto, QStringLiteral("qKonto")),
      qKontoRap(trKontoRap, QStringLiteral("qKontoRap")),
      Kontrah(Transaction, QStringLiteral("Kontrah")),
      Firmy(trFirmy, QStringLiteral("Firmy")),
      Rach_WAL(trRach_Wal, QStringLiteral("Rach_WAL")),
      OperatorXE(Transaction, QStringLiteral("OperatorXE")),
      qTransakcja(trTransakcja,
                  QStringLiteral("Select Trans_Id, Firma_Id, Kontrahent, Kod_Oper, Kod_WAL, Data_Trans, Nr_Dokum, "
                                 "Netto_WAL, Vat_WAL, Data_Kurs, Kurs, Przel, Netto_PLN, Vat_PLN, Netto_Rozl, Vat_Rozl\n"
                                 "From Trans\nWhere Trans_Id=:Trans_Id ")),
      qSumaRozlicz(trRead, QStringLiteral("Select SUM(Netto_WAL) As Netto, SUM(Vat_Wal) As Vat\nFrom Rozlicz\n"
                                          "Where Trans_Id=:Trans_Id")),
      qSumaCzesciowa(trRead, QStringLiteral("Select SUM(Netto_WAL) As Netto, SUM(Vat_Wal) As Vat\nFrom Rozlicz\n"
                                            "Where (Trans_Id=:Trans_Id) and (Rozlicz_Id<>:Rozlicz_Id)")),
      qKursWal(trRead, QStringLiteral("select KURS\nfrom KURSY\nwhere KOD_WAL=:KodWal and DATA=:Data")),
      qPublik(trRead, QStringLiteral("SELECT COUNT(*) AS Licznik\nFROM Wczytane\nWHERE DATA_PUBL=:Data_Publ")),
      AktRozlKwoty(trWrite, QStringLiteral("UPDATE Trans\nSET Netto_Rozl=:Netto_Rozl, Vat_Rozl=:Vat_Rozl\n"
                                           "WHERE Trans_Id=:Trans_Id")),
      rq(trRead),
      wq(Transaction),
      ibSQL(trWrite, QString(), db::Statement::Parameters::None),
      m_gener(m_database)
{
    if (!dm)
        dm = this;
    setUpDatasets();
}

Tdm::~Tdm()
{
    try {
        Zamknij();
    } catch (const AppError &e) {
        qWarning("Dyferon: closing the database failed: %s", e.what());
    }
    if (dm == this)
        dm = nullptr;
}

void Tdm::setUpDatasets()
{
    qTrans.setSql({QStringLiteral("Select *"), QStringLiteral("From TRANS"),
                   QStringLiteral("Where Firma_Id=:Firma_Id And Kod_Oper=:Kod_Oper"),
                   QStringLiteral("Order by Data_Trans, TRANS_ID")});
    qTrans.setKeyField(QStringLiteral("TRANS_ID"));
    const QString transColumns = QStringLiteral(
        "TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_TRANS, DATA_KURS, KURS, "
        "PRZEL, NETTO_PLN, VAT_PLN, NETTO_ROZL, VAT_ROZL, ROZLICZONE, NIE_LICZ_ROZN");
    QString transParams = QLatin1Char(':') + transColumns;
    transParams.replace(QStringLiteral(", "), QStringLiteral(", :"));
    qTrans.setUpdateSql(
        QStringLiteral("insert into TRANS (%1)\nvalues (%2)").arg(transColumns, transParams),
        QStringLiteral("update TRANS set KONTRAHENT = :KONTRAHENT, NR_DOKUM = :NR_DOKUM, NETTO_WAL = :NETTO_WAL, "
                       "VAT_WAL = :VAT_WAL, DATA_TRANS = :DATA_TRANS, DATA_KURS = :DATA_KURS, KURS = :KURS, "
                       "PRZEL = :PRZEL, NETTO_PLN = :NETTO_PLN, VAT_PLN = :VAT_PLN, NETTO_ROZL = :NETTO_ROZL, "
                       "VAT_ROZL = :VAT_ROZL, ROZLICZONE = :ROZLICZONE, NIE_LICZ_ROZN = :NIE_LICZ_ROZN\n"
                       "where TRANS_ID = :OLD_TRANS_ID"),
        QStringLiteral("delete from TRANS\nwhere TRANS_ID = :OLD_TRANS_ID"),
        QStringLiteral("Select %1, DATA_WPR\nfrom TRANS\nwhere TRANS_ID = :TRANS_ID").arg(transColumns));
    qTrans.setCalculatedFields(
        {QStringLiteral("Netto_WAL_Str"), QStringLiteral("Netto_Nieroz_Str"), QStringLiteral("Netto_Nieroz"),
         QStringLiteral("VAT_Nieroz"), QStringLiteral("Data_Kurs_Str")},
        [](Dataset::Row &r, const auto &at) {
            const db::Value wal = r[at(QStringLiteral("KOD_WAL"))];
            const Currency netto = r[at(QStringLiteral("NETTO_WAL"))].asCurrency();
            const Currency nieroz = netto - r[at(QStringLiteral("NETTO_ROZL"))].asCurrency();
            r[at(QStringLiteral("NETTO_WAL_STR"))] = amountText(netto, wal);
            r[at(QStringLiteral("NETTO_NIEROZ"))] = nieroz;
            r[at(QStringLiteral("NETTO_NIEROZ_STR"))] = nieroz.isZero() ? QString() : amountText(nieroz, wal);
            r[at(QStringLiteral("VAT_NIEROZ"))] =
                r[at(QStringLiteral("VAT_WAL"))].asCurrency() - r[at(QStringLiteral("VAT_ROZL"))].asCurrency();
            r[at(QStringLiteral("DATA_KURS_STR"))] = dateText(r[at(QStringLiteral("DATA_KURS"))]);
        });

    qRozlicz.setSql({QStringLiteral("SELECT *"), QStringLiteral("FROM Rozlicz"), QStringLiteral("WHERE TRANS_ID=:Trans_Id"),
                     QStringLiteral("ORDER BY DATA_ROZL")});
    qRozlicz.setKeyField(QStringLiteral("ROZLICZ_ID"));
    const QString rozliczColumns = QStringLiteral(
        "ROZLICZ_ID, TRANS_ID, FIRMA_ID, KOD_OPER, KOD_WAL, NR_DOKUM, DATA_ROZL, NETTO_WAL, VAT_WAL, NETTO_PLN, "
        "VAT_PLN, NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS, DATA_KURS, KURS, PRZEL, ZAKS, WPLATA_TRANS_ID");
    QString rozliczParams = QLatin1Char(':') + rozliczColumns;
    rozliczParams.replace(QStringLiteral(", "), QStringLiteral(", :"));
    qRozlicz.setUpdateSql(
        QStringLiteral("insert into ROZLICZ (%1)\nvalues (%2)").arg(rozliczColumns, rozliczParams),
        QStringLiteral("update ROZLICZ set NR_DOKUM = :NR_DOKUM, DATA_ROZL = :DATA_ROZL, NETTO_WAL = :NETTO_WAL, "
                       "VAT_WAL = :VAT_WAL, NETTO_PLN = :NETTO_PLN, VAT_PLN = :VAT_PLN, NETTO_PLUS = :NETTO_PLUS, "
                       "NETTO_MINUS = :NETTO_MINUS, VAT_PLUS = :VAT_PLUS, VAT_MINUS = :VAT_MINUS, "
                       "DATA_KURS = :DATA_KURS, KURS = :KURS, PRZEL = :PRZEL, ZAKS = :ZAKS\n"
                       "where ROZLICZ_ID = :OLD_ROZLICZ_ID"),
        QStringLiteral("delete from ROZLICZ\nwhere ROZLICZ_ID = :OLD_ROZLICZ_ID"),
        QStringLiteral("select * from ROZLICZ where ROZLICZ_ID = :ROZLICZ_ID"));
    qRozlicz.setCalculatedFields({QStringLiteral("Data_Kurs_Str")}, [](Dataset::Row &r, const auto &at) {
        r[at(QStringLiteral("DATA_KURS_STR"))] = dateText(r[at(QStringLiteral("DATA_KURS"))]);
    });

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
            r[at(QStringLiteral("NETTO_WAL_STR"))] = amountText(netto, wal);
            r[at(QStringLiteral("VAT_WAL_STR"))] = amountText(vat, wal);
            r[at(QStringLiteral("BRUTTO_WAL_STR"))] = amountText(netto + vat, wal);
            const QString kod = r[at(QStringLiteral("KOD_OPER"))].asString().trimmed();
            QString nazwa;
            for (int i = 0; i < LiczbaOperacji; ++i)
                if (KodOper[i] == kod)
                    nazwa = NazwaOper[i];
            r[at(QStringLiteral("TRANSAKCJA"))] = nazwa;
        });

    qSP.setSql({QStringLiteral("select * "), QStringLiteral("from SP"),
                QStringLiteral("Where Firma_Id=:Firma_Id And Data_WYP>=:Data_Pocz And Data_WYP<=:Data_Konc"),
                QStringLiteral("Order by Data_WYP")});
    qSP.setKeyField(QStringLiteral("WPIS_ID"));
    qSP.setCalculatedFields({QStringLiteral("Kwota_WAL_Str")}, [](Dataset::Row &r, const auto &at) {
        r[at(QStringLiteral("KWOTA_WAL_STR"))] = amountText(r[at(QStringLiteral("KWOTA_WAL"))], r[at(QStringLiteral("KOD_WAL"))]);
    });

    qKonto.setSql({QStringLiteral("select *"), QStringLiteral("from KONTO"), QStringLiteral("where FIRMA_ID=:Firma_Id"),
                   QStringLiteral("Order by DATA_TRANS, KOD_WAL")});
    qKonto.setKeyField(QStringLiteral("WPIS_ID"));
    qKonto.setCalculatedFields({QStringLiteral("Data_Kurs_Str")}, [](Dataset::Row &r, const auto &at) {
        r[at(QStringLiteral("DATA_KURS_STR"))] = dateText(r[at(QStringLiteral("DATA_KURS"))]);
    });

    qKontoRap.setSql({QStringLiteral("SELECT WPIS_ID, KOD_WAL, DATA_TRANS, KWOTA_WAL, DOST_WAL, KURS, DATA_KURS"),
                      QStringLiteral("FROM Konto"), QStringLiteral("WHERE Firma_Id=:Firma_Id"),
                      QStringLiteral("ORDER BY KOD_WAL, DATA_TRANS")});
    qKontoRap.setKeyField(QStringLiteral("WPIS_ID"));

    Kontrah.setSql({QStringLiteral("Select Distinct Kontrahent"), QStringLiteral("From Trans"),
                    QStringLiteral("Order by Kontrahent")});

    // FIRMY in the order of its index FIRMY_NAZWA. The undo log is read only
    // where it is needed, not with every list of companies.
    Firmy.setSql({QStringLiteral("SELECT FIRMA_ID, NAZWA, DOST_COFNIJ"), QStringLiteral("FROM FIRMY"),
                  QStringLiteral("ORDER BY NAZWA")});
    Firmy.setKeyField(QStringLiteral("FIRMA_ID"));
    Firmy.setUpdateSql(QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (:FIRMA_ID, :NAZWA, :DOST_COFNIJ)"),
                       QStringLiteral("UPDATE FIRMY SET NAZWA = :NAZWA, DOST_COFNIJ = :DOST_COFNIJ WHERE FIRMA_ID = :OLD_FIRMA_ID"),
                       QStringLiteral("DELETE FROM FIRMY WHERE FIRMA_ID = :OLD_FIRMA_ID"),
                       QStringLiteral("SELECT FIRMA_ID, NAZWA, DOST_COFNIJ FROM FIRMY WHERE FIRMA_ID = :FIRMA_ID"));

    // RACH_WAL in the order of its index FK_RACH_WAL (by company).
    Rach_WAL.setSql({QStringLiteral("SELECT FIRMA_ID, KOD_WAL"), QStringLiteral("FROM RACH_WAL"),
                     QStringLiteral("ORDER BY FIRMA_ID, KOD_WAL")});
    Rach_WAL.setUpdateSql(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (:FIRMA_ID, :KOD_WAL)"),
                          QStringLiteral("UPDATE RACH_WAL SET KOD_WAL = :KOD_WAL WHERE FIRMA_ID = :OLD_FIRMA_ID "
                                         "AND KOD_WAL = :OLD_KOD_WAL"),
                          QStringLiteral("DELETE FROM RACH_WAL WHERE FIRMA_ID = :OLD_FIRMA_ID AND KOD_WAL = :OLD_KOD_WAL"));

    OperatorXE.setSql({QStringLiteral("SELECT OPER_ID, NAZWA, HASLO"), QStringLiteral("FROM OPERATOR"),
                       QStringLiteral("ORDER BY OPER_ID")});
    OperatorXE.setKeyField(QStringLiteral("OPER_ID"));
    OperatorXE.setUpdateSql(
        QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (:OPER_ID, :NAZWA, :HASLO)"),
        QStringLiteral("UPDATE OPERATOR SET NAZWA = :NAZWA, HASLO = :HASLO WHERE OPER_ID = :OLD_OPER_ID"),
        QStringLiteral("DELETE FROM OPERATOR WHERE OPER_ID = :OLD_OPER_ID"),
        QStringLiteral("SELECT OPER_ID, NAZWA, HASLO FROM OPERATOR WHERE OPER_ID = :OPER_ID"));
}

void Tdm::setDisplayFormats()
{
    using F = Dataset::Format;
    auto set = [](Dataset &d, F f, const QStringList &columns) {
        for (const QString &c : columns)
            d.setDisplayFormat(c, f);
    };
    set(qTrans, F::Money, {"NETTO_PLN", "VAT_PLN"});
    set(qRozlicz, F::Money, {"NETTO_WAL", "VAT_WAL", "NETTO_PLN", "VAT_PLN", "NETTO_PLUS", "NETTO_MINUS"});
    set(qRR, F::Money, {"NETTO_WAL", "VAT_WAL", "NETTO_PLN_A", "NETTO_PLN_B", "VAT_PLN_A", "VAT_PLN_B", "NETTO_PLUS",
                        "NETTO_MINUS", "VAT_PLUS", "VAT_MINUS"});
    set(qSP, F::Money, {"KWOTA_WAL", "KWOTA_PLN_WPL", "KWOTA_PLN_WYP", "ROZN_PLUS", "ROZN_MINUS"});
    set(qKonto, F::Money, {"KWOTA_WAL", "DOST_WAL"});
    set(qKontoRap, F::Money, {"KWOTA_WAL", "DOST_WAL"});
    for (Dataset *d : {&qTrans, &qRozlicz, &qKonto, &qKontoRap})
        d->setDisplayFormat(QStringLiteral("KURS"), F::Rate);
    set(qRR, F::Rate, {"KURS_A", "KURS_B"});
    set(qSP, F::Rate, {"KURS_WPL", "KURS_WYP"});
    set(qTrans, F::Date, {"DATA_WPR"});
    set(qRozlicz, F::Date, {"DATA_ROZL", "DATA_KURS"});
    set(qRR, F::Date, {"DATA_TRANS_A", "DATA_TRANS_B", "DATA_KURS_A", "DATA_KURS_B"});
    set(qSP, F::Date, {"DATA_WPL", "DATA_WYP"});
    set(qKonto, F::Date, {"DATA_TRANS", "DATA_KURS"});
    set(qKontoRap, F::Date, {"DATA_TRANS", "DATA_KURS"});
}

bool Tdm::DataModuleCreate()
{
    if (!KonfigOK()) {
        Blad(KonfigErr);
        return false;
    }
    return DataModuleCreate(QString());
}

bool Tdm::DataModuleCreate(const QString &configDirectory)
{
    if (!configDirectory.isEmpty() && !KonfigOK(configDirectory)) {
        Blad(KonfigErr);
        return false;
    }
    try {
        m_database.close();
        m_database.open(DatabaseFile, DatabaseUser, DatabasePassword);
        Transaction.start();
    } catch (const AppError &e) {
        Blad(QStringLiteral("Nie udało się połączyć z bazą: \r") + DatabaseFile + QStringLiteral("\r\r")
             + QStringLiteral("Najczęstsze przyczyny to:\r")
             + QStringLiteral("1. Nie został uruchomiony serwer baz danych Firebird.\r")
             + QStringLiteral("   (Należy w Panelu Sterowania Windows otworzyć\r")
             + QStringLiteral("   Firebird Server Manager i uruchomić serwer przez\r")
             + QStringLiteral("   kliknięcie przycisku Start),\r")
             + QStringLiteral("2. Błędna ścieżka określona w pliku konfiguracyjnym\r") + QStringLiteral("   ")
             + QStringLiteral("Dyferon.ini") + QStringLiteral(".") + QStringLiteral("\r\r") + e.message());
        return false;
    }
    setDisplayFormats();
    if (Otworz_Firmy() && Firmy.isEmpty())
        createFirstCompany();
    Otworz_Rach_WAL();
    return true;
}

void Tdm::createFirstCompany()
{
    const int id = NextId();
    Firmy.appendRecord({{QStringLiteral("FIRMA_ID"), id},
                        {QStringLiteral("NAZWA"), QStringLiteral("Firma")},
                        {QStringLiteral("DOST_COFNIJ"), QStringLiteral("N")}});
    trFirmy.commitRetaining();
    Global.UstawFirma(id, QStringLiteral("Firma"));
}

void Tdm::Zamknij()
{
    m_database.close();
}

int Tdm::NextId()
{
    return m_gener.next();
}

int Tdm::NextIds(int count)
{
    return m_gener.next(count);
}

bool Tdm::OpenQry(Dataset &query, const QString &name)
{
    try {
        query.open();
        return true;
    } catch (const AppError &) {
        Info(QStringLiteral("Nie udało się otworzyć bazy ") + name + QStringLiteral("."));
        return false;
    }
}

bool Tdm::OpenTbl(Dataset &table, const QString &name)
{
    if (table.isActive())
        return true;
    return OpenQry(table, name);
}

void Tdm::CloseIBQuery(Dataset &query)
{
    if (query.transaction().isActive())
        query.transaction().commit();
}

bool Tdm::Otworz_Firmy()
{
    try {
        if (trFirmy.isActive())
            trFirmy.commit();
        trFirmy.start();
        Firmy.open();
        return true;
    } catch (const AppError &) {
        return false;
    }
}

void Tdm::Reopen_Firmy(int Firma_Id)
{
    Otworz_Firmy();
    Firmy.locate(QStringLiteral("FIRMA_ID"), Firma_Id);
}

bool Tdm::Otworz_Rach_WAL()
{
    if (trRach_Wal.isActive())
        trRach_Wal.commit();
    trRach_Wal.start();
    Rach_WAL.open();
    return true;
}

void Tdm::Otworz_qTrans(int Firma_Id, TOperacja Operacja)
{
    try {
        if (trTrans.isActive())
            trTrans.commit();
        trTrans.start();
        qTrans.close();
        qTrans.setParam(QStringLiteral("Firma_Id"), Firma_Id);
        qTrans.setParam(QStringLiteral("Kod_Oper"), KodOper[Operacja]);
        qTrans.open();
    } catch (const AppError &) {
        // The list stays closed.
    }
}

void Tdm::Reopen_qTrans(int Firma_Id, TOperacja Operacja, int Trans_Id)
{
    Otworz_qTrans(Firma_Id, Operacja);
    qTrans.locate(QStringLiteral("TRANS_ID"), Trans_Id);
}

bool Tdm::Otworz_qRozlicz(int TransId)
{
    try {
        if (trRozlicz.isActive())
            trRozlicz.commit();
        trRozlicz.start();
        qRozlicz.close();
        qRozlicz.setParam(QStringLiteral("Trans_Id"), TransId);
        qRozlicz.open();
        return true;
    } catch (const AppError &) {
        return false;
    }
}

bool Tdm::OtworzKontrah()
{
    try {
        Kontrah.close();
        Kontrah.open();
        return true;
    } catch (const AppError &) {
        return false;
    }
}

void ExecuteSQL(const QString &s)
{
    dm->ExecuteSQL(s);
}

void ExecuteSQLs(const QString &s1, const QString &s2)
{
    dm->ExecuteSQLs(s1, s2);
}

Currency KursWAL(Date Data, const QString &KodWal)
{
    return dm->KursWAL(Data, KodWal);
}

Date OstatniaPubl()
{
    return dm->OstatniaPubl();
}

Date MinDataPubl()
{
    return dm->MinDataPubl();
}

bool BylaPublikacja(Date d)
{
    return dm->BylaPublikacja(d);
}

Date DataPop(Date d)
{
    return dm->DataPop(d);
}
