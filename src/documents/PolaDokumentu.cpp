#include "documents/PolaDokumentu.h"

#include "core/Win1250.h"

using namespace core;

namespace documents {

namespace {

QString sprawdzTekst(const QString &tekst, const QString &pole, int max)
{
    if (tekst.size() > max)
        return QStringLiteral("%1 może mieć najwyżej %2 znaków (wpisano %3).").arg(pole).arg(max).arg(tekst.size());
    const QChar obcy = Win1250::firstUnencodable(tekst);
    if (!obcy.isNull())
        return QStringLiteral("%1 zawiera znak „%2”, którego program nie może zapisać w bazie danych.").arg(pole).arg(obcy);
    return QString();
}

} // namespace

QString PolaDokumentu::sprawdzTeksty() const
{
    const QString pole = operacja == toKredyt ? QStringLiteral("Nazwa pożyczkodawcy") : QStringLiteral("Nazwa kontrahenta");
    QString w = sprawdzTekst(kontrahent, pole, MaxKontrahent);
    if (w.isEmpty())
        w = sprawdzTekst(nrDokum, QStringLiteral("Numer dokumentu"), MaxNrDokum);
    return w;
}

} // namespace documents
