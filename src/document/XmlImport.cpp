#include "document/XmlImport.h"

#include "document/DrzewoXml.h"
#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "document/XmlStruktura.h"
#include "document/ZagniezdzenieXml.h"
#include "shared/TDM.h"

QDomElement TFunXMLImport::ImportNode(QDomDocument& document, const QDomNode& parent, const QDomNode& source)
{
    if (!source.isElement() || parent.isNull() || parent.ownerDocument() != document)
        return QDomElement();
    QDomElement copy = document.importNode(source, true).toElement();
    // A drawing's containers hold only elements (and a map its CDATA).
    PrzejdzDrzewo(copy, [](const QDomNode& visited) {
        TFunXMLStruktura::PruneNonElements(visited);
        return TKrok::Wejdz;
    });
    QDomNode target = parent;
    target.appendChild(copy);
    TFunXMLStruktura::PruneNonElements(target);
    return copy;
}

void TFunXMLImport::AssignNewIds(const QDomNode& root, const QDomNode& node)
{
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        if (!visited.isElement())
            return TKrok::Pomin;
        QDomElement element = visited.toElement();
        element.setAttribute(Schemat::Id, TFunXMLStruktura::NewId(root, element.tagName()));
        return TKrok::Wejdz;
    });
}

QDomElement TFunXMLImport::InsertComponentFile(QDomDocument& document, const QDomNode& parent, const QString& fileName,
                                               QString* blad)
{
    if (parent.isNull() || parent.ownerDocument() != document) {
        if (blad)
            *blad = QStringLiteral("Brak miejsca w rysunku na wstawienie komponentu.");
        return QDomElement();
    }
    QDomDocument component;
    QString why;
    if (!Rysunek::ZPliku(fileName, component, &why)) {
        if (blad)
            *blad = TDM::FormatText("Nie można wstawić komponentu z pliku %s.\r\n%s", fileName, why);
        return QDomElement();
    }
    // The shapes go one level below the parent, inside the new group.
    if (!ZagniezdzenieXml::Miesci(parent, ZagniezdzenieXml::GlebokoscPoddrzewa(component.documentElement()), &why)) {
        if (blad)
            *blad = TDM::FormatText("Nie można wstawić komponentu z pliku %s.\r\n%s", fileName, why);
        return QDomElement();
    }
    const QDomElement root = document.documentElement();
    QDomElement group = document.createElement(Schemat::Group);
    group.setAttribute(Schemat::Id, TFunXMLStruktura::NewId(root, Schemat::Group));
    QDomNode target = parent;
    target.appendChild(group);
    TFunXMLStruktura::PruneNonElements(target);
    for (QDomNode child = component.documentElement().firstChild(); !child.isNull(); child = child.nextSibling())
        if (Schemat::JestKsztaltemLubGrupa(child.nodeName()))
            AssignNewIds(root, ImportNode(document, group, child));
    return group;
}
