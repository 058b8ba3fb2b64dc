#pragma once
// A menu of actions that names their shortcuts as keyboards label the keys
// ("Home", "PgDn", "Num +") rather than by the toolkit's translated names.

#include <QMenu>

class TMenuAkcji : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
