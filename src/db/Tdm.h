#pragma once

#include "AktFirmaTable.h"
#include "Connection.h"
#include "Currency.h"
#include "Dataset.h"
#include "Date.h"
#include "IdGenerator.h"
#include "Operacja.h"
#include "Statement.h"
#include "TPara.h"
#include "Transaction.h"
#include "TTransakcja.h"

#include <QObject>
#include <functional>
#include <optional>

// The data module: the one connection of the program, its transactions, the
// shared lists the windows show, the id generator and the small operations
// several windows need. Every window reaches the database through it.
//
// Read helpers follow one pattern: commit their transaction if it is active,
// start it, read, commit again (also when the read fails).
class Tdm : public QObject, public TTransakcja::Zrodlo
{
    Q_OBJECT

public:
    explicit Tdm(QObject *parent = nullptr);
    ~Tdm() override;

    // Start-up: configuration beside the executable (or in configDirectory),
    // connection, the first company when there is none. On an unusable
    // configuration or a failed connection the error box has been shown and
    // the result is false: the program ends.
    bool DataModuleCreate();
    bool DataModuleCreate(const QString &configDirectory);
    // Closes the connection; every open transaction is committed.
    void Zamknij();

    db::Connection &Database() { return m_database; }

    // The next id of the one generator, committed before it is returned.
    int NextId();
    // The first of `count` consecutive ids of the generator, taken at once.
    int NextIds(int count);

    // Opens a query (or a table); on failure the information box
    // "Nie udało się otworzyć bazy <name>." and false.
    bool OpenQry(Dataset &query, const QString &name);
    bool OpenTbl(Dataset &table, const QString &name);
    // Commits the query's transaction when it is active, which closes every
    // dataset of that transaction.
    void CloseIBQuery(Dataset &query);

    bool Otworz_Firmy();
    void Reopen_Firmy(int Firma_Id);
    bool Otworz_Rach_WAL();
    void Otworz_qTrans(int Firma_Id, TOperacja Operacja);
    void Reopen_qTrans(int Firma_Id, TOperacja Operacja, int Trans_Id);
    bool Otworz_qRozlicz(int TransId);
    bool OtworzKontrah();

    // Sums of NETTO_WAL and VAT_WAL of the document's settlements; -1 and -1
    // when they cannot be read.
    TPara RozliczonaSuma(int TransId);
    // The same without the settlement RozliczId.
    TPara SumaCzesciowa(int TransId, int RozliczId);
    // NETTO_WAL and VAT_WAL of the document itself.
    TPara SumaDoRozlicz(int TransId);
    // The amounts still open for settlement, never below 0.
    Currency MaxNettoRozlicz(int TransId);
    Currency MaxVatRozlicz(int TransId);
    // Stores the settlement sums in the document's NETTO_ROZL and VAT_ROZL;
    // when the sums cannot be read the error reaches the caller and the
    // document stays as it was.
    void AktualKwoteRozl(int TransId);
    void UsunRozlicz(int TransId);

    QString NazwaFirmyWgId(int FirmaId);
    bool jestFirma();
    bool MoznaCofnacKsiegowanie(int Firma_Id);
    bool NowyOperatorOK(const QString &Oper);
    bool EditOperatorOK(const QString &Oper, int OperId);

    // One composed statement in its own write transaction, committed at once.
    void ExecuteSQL(const QString &s);
    // Two statements in one write transaction: both are kept or neither.
    void ExecuteSQLs(const QString &s1, const QString &s2);
    // The central bank's rate of the currency on exactly that day, 0 when none.
    Currency KursWAL(Date Data, const QString &KodWal);
    Date OstatniaPubl();
    Date MinDataPubl();
    bool BylaPublikacja(Date d);
    // The latest day before d on which an imported table was published, 0 when none.
    Date DataPop(Date d);

    // The first column of the first row of a composed read in trRead (NULL
    // when there is no row), by the read-helper pattern.
    db::Value readScalar(const QStringList &lines);
    // Every row of a composed read in trRead, by the read-helper pattern,
    // until `row` returns false.
    void readRows(const QStringList &lines, const std::function<bool(const db::Statement &)> &row);

    // The document row for TTransakcja::Wczytaj.
    std::optional<TTransakcja::Wiersz> WczytajWiersz(int transId) override;

private:
    db::Connection m_database;

public:
    // Transactions of the connection.
    db::Transaction Transaction;  // main: snapshot, open from connection to exit
    db::Transaction trRead;       // read helpers
    db::Transaction trTransakcja; // the single-document query
    db::Transaction trWrite;      // composed statements, settled totals
    db::Transaction trTrans, trRR, trSP, trKonto, trKontoRap, trRozlicz; // read committed lists
    db::Transaction trFirmy;
    db::Transaction trRach_Wal;

    // Shared lists.
    Dataset qTrans, qRozlicz, qRR, qSP, qKonto, qKontoRap;
    Dataset Kontrah;
    Dataset Firmy;    // FIRMY in Polish alphabetical order of names
    Dataset Rach_WAL; // RACH_WAL by company
    Dataset OperatorXE;
    AktFirmaTable AktFirma;

    // Statements of the helpers.
    db::Statement qTransakcja, qSumaRozlicz, qSumaCzesciowa, qKursWal, qPublik;
    db::Statement AktRozlKwoty;
    db::Statement rq;    // composed reads in trRead
    db::Statement wq;    // composed reads in the main transaction
    db::Statement ibSQL; // composed statements in trWrite

private:
    void setUpDatasets();
    void setDisplayFormats();
    void createFirstCompany();
    TPara settledSums(db::Statement &query);
    std::optional<TPara> documentAmounts(int TransId);

    db::IdGenerator m_gener;
};

// The one data module of the program.
extern Tdm *dm;

// The free operations of the data module, on dm.
void ExecuteSQL(const QString &s);
void ExecuteSQLs(const QString &s1, const QString &s2);
Currency KursWAL(Date Data, const QString &KodWal);
Date OstatniaPubl();
Date MinDataPubl();
bool BylaPublikacja(Date d);
Date DataPop(Date d);
