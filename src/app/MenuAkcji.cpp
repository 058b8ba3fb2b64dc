#include "app/MenuAkcji.h"

#include "app/Skroty.h"

#include <QAction>
#include <QStyleOptionMenuItem>

void TMenuAkcji::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    // The menu appends the shortcut after a tab; a caption that carries its
    // own tab keeps it.
    const qsizetype tab = option->text.indexOf(u'\t');
    if (tab < 0 || action->shortcut().isEmpty() || action->text().contains(u'\t'))
        return;
    option->text = option->text.left(tab + 1) + NazwaSkrotu(action->shortcut());
}
