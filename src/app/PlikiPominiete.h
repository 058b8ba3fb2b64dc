#pragma once
// The main window holds one drawing: of several files named on the command
// line only one opens, and the user is told plainly which were not opened.

#include <QString>
#include <QStringList>

// The arguments that name existing files other than opened (which may be
// empty when none was opened), in their order. Options and missing files
// are no files to tell about.
QStringList PlikiPominiete(const QStringList& arguments, const QString& opened);

// The Polish message about them; empty when the list is empty. przywrocony:
// a recovered drawing took the window instead of the first file.
QString KomunikatPominietych(const QStringList& skipped, const QString& opened, bool przywrocony);
