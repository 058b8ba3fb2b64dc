#pragma once
// Small helpers for the document tests: the ids of nodes. Drawings from text
// and the report catcher are the shared ones of the test support.

#include "document/DrzewoXml.h"
#include "document/Rysunek.h"
#include "shared/TDM.h"
#include "support/TestSupport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <gtest/gtest.h>

namespace taktikon::test {

inline QStringList idy(const TListaWezlow& nodes)
{
    QStringList ids;
    for (const QDomNode& node : nodes)
        ids << node.toElement().attribute("Id");
    return ids;
}

// The Ids of node's element children, in order.
inline QStringList idyDzieci(const QDomNode& node)
{
    QStringList ids;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ids << child.attribute("Id");
    return ids;
}

} // namespace taktikon::test
