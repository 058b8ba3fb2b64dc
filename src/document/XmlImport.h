#pragma once
// Bringing objects from another document into a drawing: copying a tree,
// giving the copy fresh ids from the drawing's counter, and inserting a
// library component as one new group.

#include "document/DrzewoXml.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

class TFunXMLImport {
public:
    // Copies the element source (from any document) with everything below it
    // to the end of parent's children in document; ids are kept. Returns the
    // copy, or a null element when source is not an element or parent does
    // not belong to document.
    static QDomElement ImportNode(QDomDocument& document, const QDomNode& parent, const QDomNode& source);

    // ImportNode and AssignNewIds for each node of sources in turn, the
    // copies appended to copies; the parent is cleaned once, not per copy.
    static void ImportNodesWithNewIds(QDomDocument& document, const QDomNode& parent, const TListaWezlow& sources,
                                      TListaWezlow& copies);

    // Gives node and every element below it a fresh Id from NewId(root, its
    // name), in document order, so a group's number is lower than its members'.
    static void AssignNewIds(const QDomNode& root, const QDomNode& node);

    // Loads a component file and inserts its shapes and groups under parent
    // as one new Group with fresh ids, and returns the group. A file that
    // cannot be read or is not well-formed leaves document unchanged,
    // returns a null element and, when asked, says why in Polish.
    static QDomElement InsertComponentFile(QDomDocument& document, const QDomNode& parent, const QString& fileName,
                                           QString* blad = nullptr);
};
