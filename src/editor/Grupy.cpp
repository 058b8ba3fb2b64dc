/*
 * Grouping works on the session's DOM. Grouping moves the selection into a new Group element
 * appended to the container, and ungrouping moves a group's element children back into its parent
 * and removes the group. Both then renumber the stacking indices from the root, bring the hit-area
 * list in line and run the context's selection-changed step. Entering or leaving a group switches
 * the session's container and entered group under a wait cursor, while the hit areas are rebuilt.
 */
#include "editor/Grupy.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/KontekstEdytora.h"
#include "editor/Zagniezdzenie.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// The hourglass while a container change rebuilds rasters and areas.
class TKursorCzekania {
public:
    // The constructor sets the override cursor and the destructor restores it, so every return
    // path undoes it; copying is deleted so the restore happens exactly once.
    TKursorCzekania() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TKursorCzekania() { QGuiApplication::restoreOverrideCursor(); }
    TKursorCzekania(const TKursorCzekania&) = delete;
    TKursorCzekania& operator=(const TKursorCzekania&) = delete;
};

} // namespace

bool TGrupy::Grupuj(TKontekstEdytora& k, QString* powod)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona() || s.Zaznaczenie.Pusta() || !s.Kontener.isElement())
        return false;
    // The group lies one level below the container, its members below it.
    if (!Zagniezdzenie::Miesci(s.Kontener, s.Zaznaczenie.Lista(), 1, powod))
        return false;
    QDomElement grupa = s.Dokument->createElement(Schemat::Group);
    grupa.setAttribute(Schemat::Id, TFunXML::NewId(s.Korzen, Schemat::Group));
    // Appended last, so the new group sits on top of the container's stacking order.
    s.Kontener.appendChild(grupa);
    TFunXML::MoveNodesInto(s.Zaznaczenie.Lista(), grupa);
    s.Zaznaczenie.UstawJedyny(grupa);
    s.AktualnyElement = grupa;
    TFunXML::RenumberXIndex(s.Korzen);
    s.UzgodnijListeObszarow();
    k.ZmianaZaznaczenia(false);
    return true;
}

bool TGrupy::Rozgrupuj(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    QDomNode grupa = s.AktualnyElement;
    QDomNode rodzic = grupa.parentNode();
    if (!s.Podlaczona() || grupa.nodeName() != Schemat::Group || rodzic.isNull())
        return false;
    s.Zaznaczenie.Wyczysc();
    // Non-element children are removed first, so only elements are moved into the parent and
    // selected.
    TFunXML::PruneNonElements(grupa);
    // Appended one by one, the members keep their order above everything
    // else in the parent.
    for (QDomNode czlonek = grupa.firstChild(); !czlonek.isNull(); czlonek = grupa.firstChild()) {
        rodzic.appendChild(czlonek);
        s.Zaznaczenie.Dodaj(czlonek);
    }
    rodzic.removeChild(grupa);
    s.AktualnyElement = s.Zaznaczenie.Pierwszy();
    TFunXML::RenumberXIndex(s.Korzen);
    s.UzgodnijListeObszarow();
    k.ZmianaZaznaczenia(false);
    return true;
}

bool TGrupy::WejdzDoGrupy(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona() || s.AktualnyElement.nodeName() != Schemat::Group)
        return false;
    const TKursorCzekania czekanie;
    // The group becomes both the entered group and the container for new objects.
    s.Grupa = s.Kontener = s.AktualnyElement;
    s.AktualnyElement = QDomNode();
    s.Zaznaczenie.Wyczysc();
    s.RamkiZaznaczenia.clear();
    // The band becomes the group's range and the rasters grey the rest.
    k.ZmianaZaznaczenia(false);
    s.BudujListeObszarow();
    return true;
}

bool TGrupy::WyjdzZGrupy(TKontekstEdytora& k, bool wszystkie, bool obszary, bool zaznacz)
{
    TSesjaEdycji& s = k.Sesja();
    // With no entered group, nothing changes and no wait cursor is shown.
    if (s.Grupa.isNull())
        return false;
    const TKursorCzekania czekanie;
    s.WyjdzZGrupy(wszystkie, zaznacz);
    if (obszary)
        s.BudujListeObszarow();
    return true;
}
