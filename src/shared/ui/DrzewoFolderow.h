#pragma once
// Fills a tree widget with a folder and all its subfolders.

#include <QString>
#include <QtCore/qnamespace.h>

class QTreeWidget;
class QTreeWidgetItem;

class TDMDrzewoFolderow {
public:
    // Data roles of the items: the folder's full path (ending with "/") and
    // its image index (0 for the top item of a fresh tree, 1 below it).
    static constexpr int RolaFolderu = Qt::UserRole;
    static constexpr int RolaObrazu = Qt::UserRole + 1;

    // Adds folder (ending with "/") under parent (the top level when null),
    // captioned with its last name, then its subfolders recursively, sorted
    // by name. With clearFirst the tree is emptied before and the new item
    // expanded after. Symbolic links to folders are not followed, so a link
    // loop cannot recurse forever. Returns the new item.
    static QTreeWidgetItem* FillFolderTree(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& folder,
                                           bool clearFirst);
};
