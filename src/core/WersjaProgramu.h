#pragma once

#include <QString>

namespace core {

// The program's version ("1.0.0"): the project's version in the build, the
// one the program, its administration tool, the About box and the package
// all show.
QString WersjaProgramu();

} // namespace core
