/*
 * Produces exchange-rate test data in the layout of NBP's type A tables: table builds one XML
 * document encoded as ISO-8859-2, and usualRates gives four currencies whose rates shift with a
 * seed. fileName builds a table's file name from its number, date and kind. directory joins such
 * names into a listing, either plain or with a BOM and CRLF line ends.
 */
#include "support/NbpTables.h"

#include <QStringEncoder>

QByteArray NbpTables::table(const QString &number, const QDate &published, const QList<Rate> &rates, bool withDoctype)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n");
    if (withDoctype)
        xml += QStringLiteral("<!DOCTYPE tabela_kursow SYSTEM \"abch.dtd\">\n");
    // The uid attribute is the first three characters of the table number.
    xml += QStringLiteral("<tabela_kursow typ=\"A\" uid=\"%1\">\n").arg(number.left(3));
    xml += QStringLiteral("<numer_tabeli>%1</numer_tabeli>\n").arg(number);
    xml += QStringLiteral("<data_publikacji>%1</data_publikacji>\n").arg(published.toString(Qt::ISODate));
    for (const Rate &r : rates) {
        xml += QStringLiteral("<pozycja>\n<nazwa_waluty>%1</nazwa_waluty>\n<przelicznik>%2</przelicznik>\n"
                              "<kod_waluty>%3</kod_waluty>\n<kurs_sredni>%4</kurs_sredni>\n</pozycja>\n")
                   .arg(r.name)
                   .arg(r.multiplier)
                   .arg(r.code, r.rate);
    }
    xml += QStringLiteral("</tabela_kursow>");
    // Encoded to match the declared ISO-8859-2, so Polish letters in currency names become single
    // bytes.
    QStringEncoder iso("ISO-8859-2");
    return iso.encode(xml);
}

QList<NbpTables::Rate> NbpTables::usualRates(int seed)
{
    // The offset stays within 0 to 89 for non-negative seeds: seed 95 gives 5, so EUR is "4,2605".
    const int d = seed % 90;
    return {
        {QStringLiteral("euro"), 1, QStringLiteral("EUR"), QStringLiteral("4,%1").arg(2600 + d)},
        {QStringLiteral("dolar amerykański"), 1, QStringLiteral("USD"), QStringLiteral("3,%1").arg(9100 + d)},
        {QStringLiteral("forint (Węgry)"), 100, QStringLiteral("HUF"), QStringLiteral("1,%1").arg(1400 + d)},
        {QStringLiteral("rupia indonezyjska"), 10000, QStringLiteral("IDR"), QStringLiteral("2,%1").arg(5400 + d)},
    };
}

QString NbpTables::fileName(int n, const QDate &published, QChar kind)
{
    // For table 7 of 2024-03-01 of kind 'a' this gives "a007z240301".
    return kind + QStringLiteral("%1z%2").arg(n, 3, 10, QLatin1Char('0')).arg(published.toString(QStringLiteral("yyMMdd")));
}

QByteArray NbpTables::directory(const QStringList &names, bool bomAndCrlf)
{
    // The BOM form also ends with a CRLF, while the plain form has no trailing newline.
    QByteArray out = bomAndCrlf ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    out += names.join(bomAndCrlf ? QStringLiteral("\r\n") : QStringLiteral("\n")).toLatin1();
    if (bomAndCrlf)
        out += "\r\n";
    return out;
}
