#include "core/TGlobal.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DyferonApplication.h"
#include "core/gui/KwotaEdit.h"
#include "db/gui/DatasetGrid.h"
#include "documents/windows/TDokumTbl.h"
#include "settlements/windows/TNaglowekRozliczenia.h"
#include "settlements/windows/TRozlKredytFrm.h"
#include "settlements/windows/TRozlKredytTbl.h"
#include "settlements/windows/TRozliczFrm.h"
#include "settlements/windows/TRozliczTbl.h"
#include "support/ProgramTestCase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace core;
using namespace documents;
using namespace settlements;

namespace {

void wpisz(QLineEdit *e, const QString &tekst)
{
    e->setText(tekst);
    emit e->editingFinished();
}

QString pozostalo(TNaglowekRozliczenia *n)
{
    return n->komorki[0][1]->text() + QLatin1Char('|') + n->komorki[0][2]->text() + QLatin1Char('|')
        + (n->komorki[1][2] ? n->komorki[1][2]->text() : QString());
}

} // namespace

// Settling invoices and repaying loans from the documents workspace.
class TestRozliczTbl : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saleSettledInPartsCorrectedDeleted();
    void loanRepaidTwiceOneDeleted();
};

void TestRozliczTbl::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    for (const char *s : {"INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'EUR')",
                          "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-02-29', 'a042z240229')",
                          "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-03-14', 'a052z240314')",
                          "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (1, '2024-02-29', 'EUR', 1, 4.05)",
                          "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (2, '2024-03-14', 'EUR', 1, 4.1)",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, "
                          "DATA_TRANS, KURS, PRZEL, NETTO_ROZL, VAT_ROZL) VALUES (500, 11, 'Kos', 'S', 'FV 1', 'EUR', 1000, "
                          "230, '2024-03-01', 4, 1, 0, 0)",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                          "DATA_TRANS, KURS, PRZEL) VALUES (600, 11, 'Bank Śląski', 'K', 'UK 1', 'EUR', 1000, '2024-01-02', "
                          "4, 1)"})
        m_fixture->exec(QString::fromUtf8(s));
    startProgram(11, QStringLiteral("Dąb"));
}

void TestRozliczTbl::cleanup()
{
    stopProgram();
}

void TestRozliczTbl::saleSettledInPartsCorrectedDeleted()
{
    QString caption, dialogCaption, proposed, boxFirst, boxCorrection, afterTwo, afterDelete, warnings;
    otworzDokumenty([](TDokumTbl *w) { w->RozliczBtn->click(); }, [&] {
        onModal<TRozliczTbl>([&](TRozliczTbl *t) {
            caption = t->windowTitle();
            t->DopiszBtn->click();
            t->DopiszBtn->click();
            afterTwo = pozostalo(t->Naglowek);
            t->RozliczGrid->selectRow(0);
            t->PoprawBtn->click();
            t->RozliczGrid->selectRow(1);
            t->UsunBtn->click();
            afterDelete = pozostalo(t->Naglowek);
            t->ZamknijBtn->click();
        });
        onModal<TRozliczFrm>([&](TRozliczFrm *d) {
            dialogCaption = d->windowTitle();
            proposed = d->EdDataZaplaty->text() + QLatin1Char('|') + d->EdDataKursu->text() + QLatin1Char('|')
                + d->EdKurs->text() + QLatin1Char('|') + d->EdNetto->text() + QLatin1Char('|') + d->EdVat->text();
            boxFirst = d->EdWplata->text() + QLatin1Char('|') + QString::number(d->EdWplata->isChecked());
            d->EdNrDokum->setText(QStringLiteral("WB 1"));
            d->EdDataZaplaty->setText(QStringLiteral("15-03-2024"));
            d->WstawKursBtn->click();
            wpisz(d->EdNetto, QStringLiteral("400"));
            wpisz(d->EdVat, QStringLiteral("92"));
            d->ZapiszBtn->click();
        });
        onModal<TRozliczFrm>([](TRozliczFrm *d) {
            d->EdNrDokum->setText(QStringLiteral("WB 2"));
            d->EdDataZaplaty->setText(QStringLiteral("16-03-2024"));
            wpisz(d->EdNetto, QStringLiteral("300"));
            wpisz(d->EdVat, QStringLiteral("69"));
            d->EdWplata->setChecked(false);
            d->ZapiszBtn->click();
        });
        onModal<TRozliczFrm>([&](TRozliczFrm *d) {
            boxCorrection = d->EdWplata->text() + QLatin1Char('|') + QString::number(!d->EdWplata->isHidden());
            wpisz(d->EdNetto, QStringLiteral("500"));
            wpisz(d->EdVat, QStringLiteral("115"));
            d->ZapiszBtn->click();
        });
        messages.answerNext(true);
    });
    QCOMPARE(caption, QStringLiteral("Rozliczanie - Sprzedaż"));
    QCOMPARE(dialogCaption, QStringLiteral("Rozliczenie"));
    // A new settlement: the document's date, the last table before it, the remainder.
    QCOMPARE(proposed, QStringLiteral("01-03-2024|29-02-2024|4,0500|1\u00a0000,00|230,00"));
    QCOMPARE(boxFirst, QStringLiteral("Dopisz wpłatę na rachunek bankowy|1"));
    QCOMPARE(afterTwo, QStringLiteral("700,00 EUR|300,00 EUR|69,00 EUR"));
    QCOMPARE(boxCorrection, QStringLiteral("Aktualizuj wpłatę na rachunek bankowy|1"));
    QCOMPARE(afterDelete, QStringLiteral("500,00 EUR|500,00 EUR|115,00 EUR"));
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Potwierdzenie: Usunąć zaznaczoną pozycję z wykazu?")});
    // The deposit followed the correction and stayed after the deletion.
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_WAL || '|' || KURS || '|' || NR_DOKUM FROM TRANS WHERE KOD_OPER = '+'")),
             QStringLiteral("615.0000|4.1000|WB 1"));
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_ROZL || '|' || VAT_ROZL FROM TRANS WHERE TRANS_ID = 500")),
             QStringLiteral("500.0000|115.0000"));
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_PLUS || '|' || COALESCE(NETTO_MINUS, 'NULL') FROM ROZLICZ")),
             QStringLiteral("50.0000|NULL"));

    // A posted settlement cannot be corrected or deleted.
    fixture().exec(QStringLiteral("UPDATE ROZLICZ SET ZAKS = 'T'"));
    messages.clear();
    bool buttons = true;
    QString unsettled;
    otworzDokumenty([&](TDokumTbl *w) {
        w->RozliczBtn->click();
        unsettled = w->TransGrid->model()->index(0, 0).data().toString();
    }, [&] {
        onModal<TRozliczTbl>([&](TRozliczTbl *t) {
            buttons = t->PoprawBtn->isEnabled() || t->UsunBtn->isEnabled();
            // The buttons are off; a double click or the keyboard still asks.
            t->PoprawBtnClick();
            t->UsunBtnClick();
            t->ZamknijBtn->click();
        });
    });
    QVERIFY(!buttons);
    QCOMPARE(unsettled, QStringLiteral("500,00 EUR"));
    QCOMPARE(messages.lines(), (QStringList{QStringLiteral("Uwaga: Pozycja jest zaksięgowana - nie można jej modyfikować."),
                                            QStringLiteral("Uwaga: Pozycja jest zaksięgowana - nie można jej modyfikować.")}));
    QCOMPARE(fixture().one(QStringLiteral("SELECT COUNT(*) FROM ROZLICZ")), QStringLiteral("1"));
}

void TestRozliczTbl::loanRepaidTwiceOneDeleted()
{
    QString caption, dialogCaption, header, difference;
    otworzDokumenty([](TDokumTbl *w) {
        w->TransBtn[toKredyt]->click();
        w->RozliczBtn->click();
    }, [&] {
        onModal<TRozlKredytTbl>([&](TRozlKredytTbl *t) {
            caption = t->windowTitle();
            t->DopiszBtn->click();
            t->DopiszBtn->click();
            t->RozlKredytGrid->selectRow(0);
            difference = t->RozlKredytGrid->model()->index(0, 5).data().toString();
            t->RozlKredytGrid->selectRow(1);
            t->UsunBtn->click();
            header = pozostalo(t->Naglowek);
            t->ZamknijBtn->click();
        });
        onModal<TRozlKredytFrm>([&](TRozlKredytFrm *d) {
            dialogCaption = d->windowTitle();
            QCOMPARE(d->EdBank->text(), QStringLiteral("Bank Śląski"));
            d->EdNrDokum->setText(QStringLiteral("SP 1"));
            d->EdDataDokum->setText(QStringLiteral("15-03-2024"));
            wpisz(d->EdKwota, QStringLiteral("500"));
            wpisz(d->EdKurs, QStringLiteral("4,2"));
            QCOMPARE(d->EdKwotaPLN->text(), QStringLiteral("2\u00a0100,00"));
            d->ZapiszBtn->click();
        });
        onModal<TRozlKredytFrm>([](TRozlKredytFrm *d) {
            d->EdNrDokum->setText(QStringLiteral("SP 2"));
            wpisz(d->EdKwota, QStringLiteral("700"));
            wpisz(d->EdKurs, QStringLiteral("3,9"));
            d->ZapiszBtn->click();
        });
        messages.answerNext(true);
    });
    QCOMPARE(caption, QStringLiteral("Rozliczanie kredytu walutowego"));
    QCOMPARE(dialogCaption, QStringLiteral("Spłata kredytu - Nowy wpis"));
    QCOMPARE(difference, QStringLiteral("100,00"));
    QCOMPARE(header, QStringLiteral("500,00 EUR|500,00 EUR|"));
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_ROZL FROM TRANS WHERE TRANS_ID = 600")), QStringLiteral("500.0000"));
    QCOMPARE(fixture().one(QStringLiteral("SELECT NR_DOKUM || '|' || NETTO_PLUS || '|' || NETTO_MINUS FROM ROZLICZ")),
             QStringLiteral("SP 1|100.0000|0.0000"));
}

int main(int argc, char *argv[])
{
    DyferonApplication app(argc, argv);
    TestRozliczTbl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rozlicztbl.moc"
