#pragma once
// The main window holds one drawing: of several files named on the command
// line only one opens, and the user is told plainly which were not opened
// and why.

#include <QString>
#include <QStringList>

// The arguments that name existing drawing files other than opened (which
// may be empty when none was opened), in their order. Missing files and
// components are told about by KomunikatNieotwartych.
QStringList PlikiPominiete(const QStringList& arguments, const QString& opened);

// The Polish message about them; empty when the list is empty. przywrocony:
// a recovered drawing took the window instead of the first file.
QString KomunikatPominietych(const QStringList& skipped, const QString& opened, bool przywrocony);

// The arguments that cannot be opened at all, one line each with the
// reason (missing file, folder, library component), under a heading; empty
// when every argument is a drawing file.
QString KomunikatNieotwartych(const QStringList& arguments);
