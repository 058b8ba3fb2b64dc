#pragma once
// Every command of the main window as a named action: category, caption,
// hint and whether it carries a check mark. Menus, the toolbar and popup
// menus only point at these actions, found by name.

#include <QList>
#include <QString>

class QAction;
class QObject;

struct TOpisAkcji {
    TOpisAkcji(const char* name, const QString& category, const QString& caption, const QString& hint = {},
               bool checkable = false)
        : Nazwa(name), Kategoria(category), Tytul(caption), Podpowiedz(hint), Zaznaczalna(checkable)
    {
    }

    const char* Nazwa;
    QString Kategoria;
    QString Tytul;
    QString Podpowiedz; // empty: the caption
    bool Zaznaczalna;
};

// The actions in the order of the main window's action list.
const QList<TOpisAkcji>& TabelaAkcji();

// The eleven drawing tools, "aWybor" first.
const QList<QString>& AkcjeNarzedzi();

// Creates the actions of the table as children of owner (object name =
// action name, category in the action's property "kategoria", icon drawn
// for it).
QList<QAction*> UtworzAkcje(QObject* owner);
