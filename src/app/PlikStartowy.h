#pragma once
// Which drawing the program opens right after start.

#include <QString>
#include <QStringList>

// The first argument (program name excluded) that names an existing file;
// when none does, lastFile if reopenLast is set and it names an existing
// file; else the empty text.
QString WybierzPlikStartowy(const QStringList& arguments, bool reopenLast, const QString& lastFile);
