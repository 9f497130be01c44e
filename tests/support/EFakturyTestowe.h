#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Structured e-invoices made from a few values, and ZIP archives written from
// named contents: what the tests, the benchmark and the screenshot tour read.
class EFakturyTestowe
{
public:
    struct Faktura
    {
        bool fa2 = false; // schema FA(2) instead of FA(3)
        QString nipSprzedawcy = QStringLiteral("1234563218");
        QString nazwaSprzedawcy = QStringLiteral("Firma");
        QString nipNabywcy;   // empty: a buyer abroad with an EU VAT number
        QString nazwaNabywcy = QStringLiteral("Hansa Logistik GmbH");
        QString waluta = QStringLiteral("EUR");
        QString numer = QStringLiteral("FV 1/2026");
        QString p1 = QStringLiteral("2026-03-05");
        QString p6;           // empty: none
        QString rodzaj = QStringLiteral("VAT");
        // Fa's amounts in document order: element (P_13_1, P_14_1, ...) and value.
        QList<QPair<QString, QString>> kwoty{{QStringLiteral("P_13_1"), QStringLiteral("1000.00")},
                                             {QStringLiteral("P_14_1"), QStringLiteral("230.00")}};
        QString kursWalutyZ;     // empty: none
        QStringList kursyWierszy; // one line per rate, or one line without a rate when empty
    };

    static QByteArray Xml(const Faktura &f);

    // Writes a ZIP archive (deflated); a name ending in '/' is a folder. False
    // when it could not be written.
    static bool Zip(const QString &sciezka, const QList<QPair<QString, QByteArray>> &czlonki);
};
