/*
 * Produces test inputs for the e-invoice code: Xml writes one invoice from a Faktura's fields, and
 * Zip writes a ZIP archive from named byte contents. Xml streams with QXmlStreamWriter into a byte
 * array in document order. It writes the header, then the seller and buyer blocks through one
 * shared lambda, then the Fa section with currency, dates, the amounts as listed, fixed
 * annotations, the invoice kind and one line per rate. Zip opens the archive with libzip, adds
 * each member in order and writes everything on close. It discards the archive at the first member
 * that cannot be added.
 */
#include "support/EFakturyTestowe.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <zip.h>

QByteArray EFakturyTestowe::Xml(const Faktura &f)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    // The fa2 flag picks the namespace here and, below, the form code and variant, so a Faktura is
    // wholly one schema or the other.
    w.writeDefaultNamespace(f.fa2 ? QStringLiteral("http://crd.gov.pl/wzor/2023/06/29/12648/")
                                  : QStringLiteral("http://crd.gov.pl/wzor/2025/06/25/13775/"));
    w.writeStartElement(QStringLiteral("Faktura"));
    w.writeStartElement(QStringLiteral("Naglowek"));
    w.writeStartElement(QStringLiteral("KodFormularza"));
    w.writeAttribute(QStringLiteral("kodSystemowy"), f.fa2 ? QStringLiteral("FA (2)") : QStringLiteral("FA (3)"));
    w.writeAttribute(QStringLiteral("wersjaSchemy"), QStringLiteral("1-0E"));
    w.writeCharacters(QStringLiteral("FA"));
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("WariantFormularza"), f.fa2 ? QStringLiteral("2") : QStringLiteral("3"));
    // The creation timestamp is p1 followed by a fixed time, so p1 must be a yyyy-mm-dd date.
    w.writeTextElement(QStringLiteral("DataWytworzeniaFa"), f.p1 + QStringLiteral("T10:00:00Z"));
    w.writeEndElement();
    // Writes one party. An empty NIP gives an EU identity with a fixed country and VAT number and
    // a DE address instead of a Polish one.
    auto podmiot = [&](const char *nazwa, const QString &nip, const QString &firma) {
        w.writeStartElement(QLatin1String(nazwa));
        w.writeStartElement(QStringLiteral("DaneIdentyfikacyjne"));
        if (!nip.isEmpty()) {
            w.writeTextElement(QStringLiteral("NIP"), nip);
        } else {
            w.writeTextElement(QStringLiteral("KodUE"), QStringLiteral("DE"));
            w.writeTextElement(QStringLiteral("NrVatUE"), QStringLiteral("811234567"));
        }
        w.writeTextElement(QStringLiteral("Nazwa"), firma);
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("Adres"));
        w.writeTextElement(QStringLiteral("KodKraju"), nip.isEmpty() ? QStringLiteral("DE") : QStringLiteral("PL"));
        w.writeTextElement(QStringLiteral("AdresL1"), QStringLiteral("ul. Długa 5"));
        w.writeEndElement();
        w.writeEndElement();
    };
    podmiot("Podmiot1", f.nipSprzedawcy, f.nazwaSprzedawcy);
    podmiot("Podmiot2", f.nipNabywcy, f.nazwaNabywcy);
    w.writeStartElement(QStringLiteral("Fa"));
    w.writeTextElement(QStringLiteral("KodWaluty"), f.waluta);
    w.writeTextElement(QStringLiteral("P_1"), f.p1);
    w.writeTextElement(QStringLiteral("P_2"), f.numer);
    // P_6 is written only when given.
    if (!f.p6.isEmpty())
        w.writeTextElement(QStringLiteral("P_6"), f.p6);
    // Amounts are written in list order with their element names as given, so the caller controls
    // both order and names.
    for (const auto &[pole, wartosc] : f.kwoty)
        w.writeTextElement(pole, wartosc);
    if (!f.kursWalutyZ.isEmpty())
        w.writeTextElement(QStringLiteral("KursWalutyZ"), f.kursWalutyZ);
    w.writeStartElement(QStringLiteral("Adnotacje"));
    // Each of the four annotation elements gets the same value "2".
    for (const char *p : {"P_16", "P_17", "P_18", "P_18A"})
        w.writeTextElement(QLatin1String(p), QStringLiteral("2"));
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("RodzajFaktury"), f.rodzaj);
    const QStringList kursy = f.kursyWierszy.isEmpty() ? QStringList{QString()} : f.kursyWierszy;
    for (int i = 0; i < kursy.size(); ++i) {
        w.writeStartElement(QStringLiteral("FaWiersz"));
        w.writeTextElement(QStringLiteral("NrWierszaFa"), QString::number(i + 1));
        w.writeTextElement(QStringLiteral("P_7"), QStringLiteral("Usługa %1").arg(i + 1));
        w.writeTextElement(QStringLiteral("P_12"), QStringLiteral("23"));
        if (!kursy[i].isEmpty())
            w.writeTextElement(QStringLiteral("KursWaluty"), kursy[i]);
        w.writeEndElement();
    }
    // Closes Fa, then the root Faktura, before the document ends.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

bool EFakturyTestowe::Zip(const QString &sciezka, const QList<QPair<QString, QByteArray>> &czlonki)
{
    int blad = 0;
    // ZIP_TRUNCATE replaces any existing archive at the path instead of adding to it.
    zip_t *z = zip_open(QFile::encodeName(sciezka).constData(), ZIP_CREATE | ZIP_TRUNCATE, &blad);
    if (!z)
        return false;
    // libzip reads the contents when the archive is closed.
    for (const auto &[nazwa, dane] : czlonki) {
        const QByteArray n = nazwa.toUtf8();
        // A name ending in '/' becomes a directory entry and its data is ignored.
        if (nazwa.endsWith(QLatin1Char('/'))) {
            if (zip_dir_add(z, n.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                zip_discard(z);
                return false;
            }
            continue;
        }
        // With freep 0 libzip does not own the bytes. They belong to czlonki, which the caller
        // holds until zip_close below reads them.
        zip_source_t *zrodlo = zip_source_buffer(z, dane.constData(), static_cast<zip_uint64_t>(dane.size()), 0);
        // ZIP_FL_OVERWRITE makes a repeated name replace the earlier member instead of failing.
        if (!zrodlo || zip_file_add(z, n.constData(), zrodlo, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A source that did not become a member is freed here; zip_discard then drops the
            // archive unwritten.
            zip_source_free(zrodlo);
            zip_discard(z);
            return false;
        }
    }
    // Writing happens on close, so unreadable contents or a full disk show up only in this result.
    return zip_close(z) == 0;
}
