#pragma once
// Which drawing the program opens right after start.

#include <QString>
#include <QStringList>

// A component of the symbol library (".xqxc"): not a drawing of the main
// window; the component editor opens it.
bool JestKomponentem(const QString& path);

// The first argument (program name excluded) that names an existing
// drawing file (a library component is none); when none does, lastFile if
// reopenLast is set and it names an existing file; else the empty text.
QString WybierzPlikStartowy(const QStringList& arguments, bool reopenLast, const QString& lastFile);
