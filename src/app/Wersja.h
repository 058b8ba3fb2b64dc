#pragma once
// The program's version, "X.Y.Z": set once in the build (the project's
// VERSION in CMakeLists.txt), which also gives it to the package and to the
// AppStream release.

#include <QString>

QString WersjaProgramu();
