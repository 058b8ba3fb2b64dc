#pragma once
// Puts the objects of an XML fragment (the children of its root element)
// into the main window's current layer as if drawn there: stacking numbers
// are renumbered and the editor's picture is rebuilt.

#include "app/Form_1QX.h"
#include "document/FunXML.h"
#include "editor/FrmEdytor.h"

#include <QByteArray>
#include <QDomDocument>

namespace taktikon::test {

inline void WstawObiekty(TForm_1QX& form, const QByteArray& fragment)
{
    QDomDocument obiekty;
    obiekty.setContent(fragment);
    QDomDocument& d = form.Dokument();
    for (QDomElement e = obiekty.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        form.Edytor()->AktualnaWarstwa().appendChild(d.importNode(e, true));
    TFunXML::RenumberXIndex(d.documentElement());
    form.Edytor()->Polecenie("PrzeladujObraz");
}

} // namespace taktikon::test
