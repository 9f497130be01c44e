/*
 * Checks and formats the ten-digit tax number. Sprawdz strips a leading PL, blanks and dashes,
 * refuses any other character, counts the digits and tests the check digit, filling in either the
 * digits or a warning. Format puts the dashes back.
 */
#include "app/logic/NumerNip.h"

namespace app {

NumerNip::Wynik NumerNip::Sprawdz(const QString &tekst)
{
    Wynik w;
    QString t = tekst.trimmed();
    if (t.startsWith(QLatin1String("PL"), Qt::CaseInsensitive))
        t = t.mid(2);
    QString cyfry;
    for (const QChar c : t) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            w.ostrzezenie = QStringLiteral("NIP może zawierać tylko cyfry, myślniki i odstępy (np. 123-456-32-18).");
            return w;
        }
        cyfry += c;
    }
    if (cyfry.isEmpty()) {
        // Nothing typed at all is no error and leaves both fields empty; a text left with no
        // digits, such as a lone "PL" or "--", gets a warning.
        if (!t.isEmpty() || !tekst.trimmed().isEmpty())
            w.ostrzezenie = QStringLiteral("NIP musi mieć 10 cyfr.");
        return w;
    }
    if (cyfry.size() != 10) {
        w.ostrzezenie = QStringLiteral("NIP musi mieć 10 cyfr (podano %1).").arg(cyfry.size());
        return w;
    }
    static const int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (int i = 0; i < 9; ++i)
        suma += wagi[i] * cyfry.at(i).digitValue();
    // For 1234563218 the sum is 6+10+21+8+15+24+15+12+7 = 118, and 118 % 11 = 8 equals the last
    // digit; a remainder of 10 matches no digit, so such a number is always refused.
    const int kontrolna = suma % 11;
    if (kontrolna == 10 || kontrolna != cyfry.at(9).digitValue()) {
        w.ostrzezenie = QStringLiteral("NIP %1 jest błędny (nie zgadza się cyfra kontrolna).\r"
                                       "Należy sprawdzić, czy numer został dobrze przepisany.")
                            .arg(Format(cyfry));
        return w;
    }
    w.nip = cyfry;
    return w;
}

QString NumerNip::Format(const QString &nip)
{
    if (nip.size() != 10)
        return nip;
    return nip.left(3) + QLatin1Char('-') + nip.mid(3, 3) + QLatin1Char('-') + nip.mid(6, 2) + QLatin1Char('-')
        + nip.mid(8, 2);
}

} // namespace app
