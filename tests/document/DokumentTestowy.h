#pragma once
// Small helpers for the document tests: documents from text, ids of a list
// of nodes, and the reports raised while a check runs.

#include "document/DrzewoXml.h"
#include "document/Rysunek.h"
#include "shared/TDM.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <gtest/gtest.h>

namespace taktikon::test {

inline QDomDocument dokument(const char* xml)
{
    QDomDocument document;
    EXPECT_TRUE(Rysunek::ZTekstu(xml, document)) << xml;
    return document;
}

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

// Collects the codes of reports shown to the user while it lives.
class ZapisRaportow {
public:
    ZapisRaportow()
    {
        TDMDziennik::UstawPokazOstrzezenie([this](const QString& code, const QString&) { kody << code; });
    }
    ~ZapisRaportow() { TDMDziennik::UstawPokazOstrzezenie({}); }
    ZapisRaportow(const ZapisRaportow&) = delete;
    ZapisRaportow& operator=(const ZapisRaportow&) = delete;

    QStringList kody;
};

} // namespace taktikon::test
