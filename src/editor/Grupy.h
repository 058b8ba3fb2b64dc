#pragma once
// Groups in the editor: wrapping the selection in a new group, dissolving
// the current group, and entering a group to edit its members one by one
// (everything outside it greyed) and leaving it again.

#include <QString>

class TKontekstEdytora;

class TGrupy {
public:
    // A new group on top of the container takes the selected objects in
    // their stacking order and becomes the one selected, current element.
    // False, changing nothing, without a selection, or when the drawing
    // would nest too deeply: then with the reason in Polish.
    static bool Grupuj(TKontekstEdytora& k, QString* powod = nullptr);
    // The members of the current group go to the top of its parent, all
    // selected, the first current; the group goes. False unless the current
    // element is a group.
    static bool Rozgrupuj(TKontekstEdytora& k);
    // The current group becomes the container; nothing is selected and its
    // members are picked one by one. False unless the current element is a
    // group.
    static bool WejdzDoGrupy(TKontekstEdytora& k);
    // Leaves the entered group, one level or (wszystkie) all of them; with
    // obszary the hit areas follow; with zaznacz the group left is selected
    // and current. False, changing nothing, when no group is entered. The
    // caller runs the selection-changed step.
    static bool WyjdzZGrupy(TKontekstEdytora& k, bool wszystkie, bool obszary, bool zaznacz);
};
