#pragma once
// A set of node handles for quick "is it in the list?" questions while a
// whole drawing is walked: nodes are bucketed by their "Id" and compared
// as handles only within a bucket, so a large selection costs no more than
// a small one.

#include "document/DrzewoXml.h"

#include <QDomNode>
#include <QMultiHash>
#include <QString>

class TZbiorWezlow {
public:
    explicit TZbiorWezlow(const TListaWezlow& nodes);

    bool Zawiera(const QDomNode& node) const;
    bool Pusty() const { return wezly_.isEmpty(); }

private:
    QMultiHash<QString, QDomNode> wezly_;
};
