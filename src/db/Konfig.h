#pragma once

#include <QString>

namespace db {

// The configuration file "Dyferon.ini" beside the program's executable. The
// program reads section [Baza]: Plik (the database name, a path or
// host:path), and optionally Uzytkownik and Haslo (the server's user and
// password, SYSDBA and the program's own password when left out). It never
// writes the file.

extern QString DatabaseFile;     // [Baza] Plik
extern QString DatabaseUser;     // [Baza] Uzytkownik
extern QString DatabasePassword; // [Baza] Haslo
extern QString KonfigErr;        // why the configuration cannot be used; empty when it can

// Reads the configuration from the directory of the executable.
bool KonfigOK();
// Reads the configuration from "Dyferon.ini" in the given directory.
bool KonfigOK(const QString &directory);
// Reads the configuration from the given file.
bool KonfigZPliku(const QString &path);
// The full name of the configuration file last read (or to be read).
QString KonfigPlik();

} // namespace db
