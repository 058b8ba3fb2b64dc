#pragma once
// Keyboard shortcuts of the main window. Those of the actions that work
// inside the drawing exist only while the editor frame has the keyboard
// focus, so single letters select tools there yet type normally elsewhere.

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;

struct TSkrot {
    QString Akcja;
    QKeySequence Klawisze;
    // Further keys of the same action; menus show only the first.
    QList<QKeySequence> Dodatkowe = {};
};

// Shortcuts that follow the editor's focus. "T" belongs to the triangle
// tool only: two actions sharing a key would make it ambiguous, so the
// text tool is reached by menu and toolbar.
const QList<TSkrot>& SkrotyEdytora();

// Shortcuts that stay at all times.
const QList<TSkrot>& SkrotyStale();

// Assigns the editor shortcuts when editorFocused, else removes them; the
// fixed ones are always assigned. Actions are found by object name.
void UstawSkroty(const QList<QAction*>& actions, bool editorFocused);

// The shortcut as keyboards label the keys ("Home", "PgDn", "Num +",
// "Ctrl+Shift+Z"), free of the toolkit's translated key names.
QString NazwaSkrotu(const QKeySequence& keys);
