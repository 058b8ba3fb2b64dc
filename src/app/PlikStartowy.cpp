/*
 * Picks the drawing to open at start from the command line or the last file, passing over folders,
 * missing paths and .xqxc components.
 */
#include "app/PlikStartowy.h"

#include <QFileInfo>

namespace {

bool IstniejacyPlik(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

bool JestKomponentem(const QString& path)
{
    // Only the last suffix is compared, without case, so "a.XQXC" counts as a component and
    // "a.xqxc.bak" does not.
    return QFileInfo(path).suffix().compare(QLatin1StringView("xqxc"), Qt::CaseInsensitive) == 0;
}

QString WybierzPlikStartowy(const QStringList& arguments, bool reopenLast, const QString& lastFile)
{
    for (const QString& argument : arguments)
        if (IstniejacyPlik(argument) && !JestKomponentem(argument))
            return argument;
    return reopenLast && IstniejacyPlik(lastFile) ? lastFile : QString();
}
