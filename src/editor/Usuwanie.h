#pragma once
// Deleting in the editor: the marked nodes of the shape under node
// editing, else the current guide and every selected object.

class TKontekstEdytora;
class TSesjaEdycji;

class TUsuwanie {
public:
    // Node editing: the hot and selected nodes. Otherwise, unless an
    // object is under creation, the current guide and the selection; the
    // selection and the grips are cleared and node editing ends. True when
    // the drawing changed (the host then hears of it once).
    static bool Usun(TKontekstEdytora& k);
    // The hot and selected nodes of the edited shape. Fewer than two points
    // left delete the shape as above; exactly two open it.
    static bool UsunWezly(TKontekstEdytora& k);
    // Whether Usun has something to delete now.
    static bool MoznaUsunac(const TSesjaEdycji& s);
};
