#pragma once
// What a tool state may reach of the editor: the drawing, the view, the
// selection, and the ways to ask for a repaint or to tell the host.

#include "editor/Widok.h"
#include "editor/Zaznaczenie.h"

#include <QDomDocument>
#include <QDomNode>
#include <QString>

class TKontekstEdytora {
public:
    virtual ~TKontekstEdytora() = default;

    virtual QDomDocument& Dokument() = 0;
    // The element that receives new objects: the current layer or the
    // entered group.
    virtual QDomNode Kontener() const = 0;
    virtual const TWidok& Widok() const = 0;
    virtual TZaznaczenie& Zaznaczenie() = 0;
    // The system's drag threshold in pixels.
    virtual int ProgPrzeciagania() const = 0;

    virtual void Przerysuj() = 0;
    // After the selection or the current element changed.
    virtual void ZmianaZaznaczenia(bool zPrzerysowaniem) = 0;
    virtual void Powiadom(const QString& nazwa, const QString& parametr, const QDomNode& wezel) = 0;
};
