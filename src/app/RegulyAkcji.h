#pragma once
// Which actions of the main window are enabled, from what the editor, the
// undo history and the layers frame report. The actions not named here are
// always enabled.

#include <QList>
#include <QString>

struct TStanAkcji {
    bool Fokus = false;          // the editor frame has the keyboard focus
    int Zaznaczone = 0;          // selected objects
    bool Zajety = false;         // creating an object or editing nodes
    int Narysowane = 0;          // objects drawn in the last paint
    bool MoznaCofnac = false;    // undo position > 1
    bool MoznaPonowic = false;   // undo position < undo top
    bool SchowekMaRysunek = false;
    bool MoznaUsunac = false;
    bool AktualnyToGrupa = false;
    bool WarstwaUsun = false;    // the layers frame's own delete, move-up and move-down
    bool WarstwaWGore = false;
    bool WarstwaWDol = false;
    bool SaProwadnice = false;   // the drawing has at least one guide line
    bool OknoWlasciwosci = false; // the host has a properties window to open
};

struct TStanWlaczenia {
    QString Nazwa; // action name, or "mnuPrzeniesNaWarstwe" for both submenus
    bool Wlaczona;
};

QList<TStanWlaczenia> RegulyAkcji(const TStanAkcji& stan);
