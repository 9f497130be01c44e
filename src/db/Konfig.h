#pragma once

#include <QString>

namespace db {
struct MiejscaKonfiguracji;
}

namespace db {

// The configuration file "Dyferon.ini": beside the program's executable, or
// else the user's own (MiejscaKonfiguracji). The program reads section
// [Baza]: Plik (the database name, a path or host:path), and optionally
// Uzytkownik and Haslo (the server's user and password, SYSDBA and the
// program's own password when left out). Reading never writes the file; only
// a first start without any file writes the user's (BazaUzytkownika).

extern QString DatabaseFile;     // [Baza] Plik
extern QString DatabaseUser;     // [Baza] Uzytkownik
extern QString DatabasePassword; // [Baza] Haslo
extern QString KonfigErr;        // why the configuration cannot be used; empty when it can

// The server user and password when [Baza] names none.
extern const QString DomyslnyUzytkownik; // "SYSDBA"
extern const QString DomyslneHaslo;

// Reads the configuration found in the program's and the user's places.
bool KonfigOK();
// Reads the file beside the program when it exists, else the user's file.
bool KonfigOK(const MiejscaKonfiguracji &miejsca);
// Reads the configuration from "Dyferon.ini" in the given directory.
bool KonfigOK(const QString &directory);
// Reads the configuration from the given file.
bool KonfigZPliku(const QString &path);
// The full name of the configuration file last read (or to be read).
QString KonfigPlik();

} // namespace db
