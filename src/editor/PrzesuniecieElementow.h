#pragma once
// Translating document objects: a text by its "Pos", any other shape by
// every point of its "Points", a group through all its member elements.

#include <QDomNode>

class TPrzesuniecieElementow {
public:
    static void PrzesunElement(const QDomNode& element, float dx, float dy);
};
