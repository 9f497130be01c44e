#include "db/BazaUzytkownika.h"

#include "core/AppError.h"
#include "db/DatabaseInit.h"
#include "db/Konfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace core;

namespace db {

namespace {

// The folder of a file, made when missing; raises AppError when it cannot be.
void folderDo(const QString &plik)
{
    const QString folder = QFileInfo(plik).absolutePath();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
        throw AppError(QStringLiteral("Nie można zapisać w folderze %1.").arg(QDir::toNativeSeparators(folder)));
}

} // namespace

BazaUzytkownika::BazaUzytkownika(const MiejscaKonfiguracji &miejsca) : m_miejsca(miejsca)
{
}

bool BazaUzytkownika::przygotujKonfiguracje() const
{
    if (!m_miejsca.znaleziony().isEmpty())
        return true;
    if (!QFileInfo::exists(baza()))
        return false;
    zapiszKonfiguracje();
    return true;
}

QString BazaUzytkownika::sprawdzHasla(const QString &haslo, const QString &powtorzone)
{
    const QString problem = DatabaseInit::passwordProblem(haslo);
    if (!problem.isEmpty())
        return problem;
    if (haslo.trimmed() != powtorzone.trimmed())
        return QStringLiteral("Hasło wprowadzone powtórnie różni się od wprowadzonego hasła.");
    return QString();
}

void BazaUzytkownika::zaloz(const QString &haslo, const QString &powtorzone) const
{
    const QString ostrzezenie = sprawdzHasla(haslo, powtorzone);
    if (!ostrzezenie.isEmpty())
        throw AppError(ostrzezenie);
    // The file's folder first: a database nobody's file names would only be
    // found again by the next start.
    folderDo(m_miejsca.uzytkownika);
    DatabaseInit::create(baza(), DomyslnyUzytkownik, DomyslneHaslo, haslo);
    zapiszKonfiguracje();
}

// [Baza] Plik naming the database, in UTF-8 like every file the program reads.
void BazaUzytkownika::zapiszKonfiguracje() const
{
    folderDo(m_miejsca.uzytkownika);
    QSaveFile plik(m_miejsca.uzytkownika);
    const QByteArray tekst = "[Baza]\nPlik=" + QFileInfo(baza()).absoluteFilePath().toUtf8() + "\n";
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tekst) != tekst.size() || !plik.commit())
        throw AppError(QStringLiteral("Nie udało się zapisać pliku konfiguracyjnego %1:\r%2")
                           .arg(QDir::toNativeSeparators(m_miejsca.uzytkownika), plik.errorString()));
}

} // namespace db
