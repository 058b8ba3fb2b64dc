#include "app/PlikStartowy.h"

#include <QFileInfo>

namespace {

bool IstniejacyPlik(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

QString WybierzPlikStartowy(const QStringList& arguments, bool reopenLast, const QString& lastFile)
{
    for (const QString& argument : arguments)
        if (IstniejacyPlik(argument))
            return argument;
    return reopenLast && IstniejacyPlik(lastFile) ? lastFile : QString();
}
