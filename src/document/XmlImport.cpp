/*
 * Copies elements from any document into a drawing. importuj is the shared core: it deep-imports
 * an element, strips everything but elements and CDATA from every node of the copy, and appends
 * the copy to the parent. ImportNode keeps ids and cleans the parent after one copy.
 * ImportNodesWithNewIds renumbers each copy from the root's LastId counter and cleans the parent
 * once. InsertComponentFile loads a file, checks nesting depth, and then imports the file's
 * top-level shapes and groups into a new Group.
 */
#include "document/XmlImport.h"

#include "document/DrzewoXml.h"
#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "document/XmlStruktura.h"
#include "document/ZagniezdzenieXml.h"
#include "shared/TDM.h"

namespace {

// ImportNode without cleaning the parent.
QDomElement importuj(QDomDocument& document, const QDomNode& parent, const QDomNode& source)
{
    // When the source is not an element, the parent is null, or the parent belongs to another
    // document, the result is a null element and nothing changes.
    if (!source.isElement() || parent.isNull() || parent.ownerDocument() != document)
        return QDomElement();
    // This is a deep copy owned by document; the source document is not changed.
    QDomElement copy = document.importNode(source, true).toElement();
    // A drawing's containers hold only elements (and a map its CDATA).
    PrzejdzDrzewo(copy, [](const QDomNode& visited) {
        TFunXMLStruktura::PruneNonElements(visited);
        return TKrok::Wejdz;
    });
    QDomNode target = parent;
    // The copy is appended only after it is cleaned, so the parent's other children are left alone
    // here.
    target.appendChild(copy);
    return copy;
}

} // namespace

QDomElement TFunXMLImport::ImportNode(QDomDocument& document, const QDomNode& parent, const QDomNode& source)
{
    const QDomElement copy = importuj(document, parent, source);
    // The parent is cleaned only when something was actually appended.
    if (!copy.isNull())
        TFunXMLStruktura::PruneNonElements(parent);
    return copy;
}

void TFunXMLImport::ImportNodesWithNewIds(QDomDocument& document, const QDomNode& parent,
                                          const TListaWezlow& sources, TListaWezlow& copies)
{
    // The root holds the LastId counter, so every copy gets numbers above all ids already issued
    // in this document.
    const QDomElement root = document.documentElement();
    bool imported = false;
    for (const QDomNode& source : sources) {
        const QDomElement copy = importuj(document, parent, source);
        if (copy.isNull())
            continue;
        // Renumbering happens after the copy is in the document, one copy at a time in list order.
        AssignNewIds(root, copy);
        copies.append(copy);
        imported = true;
    }
    if (imported)
        TFunXMLStruktura::PruneNonElements(parent);
}

void TFunXMLImport::AssignNewIds(const QDomNode& root, const QDomNode& node)
{
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        if (!visited.isElement())
            return TKrok::Pomin;
        QDomElement element = visited.toElement();
        // The prefix is the element's own tag name. For example, with LastId 7 a Group becomes
        // "Group8" and its two members get numbers 9 and 10.
        element.setAttribute(Schemat::Id, TFunXMLStruktura::NewId(root, element.tagName()));
        return TKrok::Wejdz;
    });
}

QDomElement TFunXMLImport::InsertComponentFile(QDomDocument& document, const QDomNode& parent, const QString& fileName,
                                               QString* blad)
{
    // Every check comes before the file is read and before the document is touched. That is why a
    // failure leaves the document unchanged.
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
    // From here on the document changes. A component without shapes or groups still leaves an
    // empty new Group.
    QDomElement group = document.createElement(Schemat::Group);
    group.setAttribute(Schemat::Id, TFunXMLStruktura::NewId(root, Schemat::Group));
    QDomNode target = parent;
    target.appendChild(group);
    TFunXMLStruktura::PruneNonElements(target);
    TListaWezlow shapes;
    for (QDomNode child = component.documentElement().firstChild(); !child.isNull(); child = child.nextSibling())
        if (Schemat::JestKsztaltemLubGrupa(child.nodeName()))
            shapes.append(child);
    TListaWezlow copies;
    ImportNodesWithNewIds(document, group, shapes, copies);
    return group;
}
