#pragma once
// Drawings told apart by the Name of their document element, and the undo
// folder of the test's data folder: what the undo and recovery tests share.

#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "support/TestSupport.h"

#include <QDomDocument>
#include <QString>

namespace taktikon::test {

inline QString folderUndo()
{
    return dataDir() + "/UndoRedo/";
}

inline QDomDocument stan(const QString& name)
{
    QDomDocument document = Rysunek::Nowy();
    document.documentElement().setAttribute(Schemat::Name, name);
    return document;
}

inline QString nazwa(const QDomDocument& document)
{
    return document.documentElement().attribute(Schemat::Name);
}

} // namespace taktikon::test
