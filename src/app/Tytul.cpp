/*
 * Builds the window caption from the modified flag, bare file name and title.
 */
#include "app/Tytul.h"

#include <QFileInfo>

QString FormatujTytul(bool modified, const QString& fileName, const QString& title)
{
    return QStringLiteral("%1%2  -  %3")
        .arg(modified ? QStringLiteral("*") : QString(), QFileInfo(fileName).fileName(), title);
}
