/*
 * Builds a QTreeWidget of folders by recursion. Each call adds one item for its folder, then calls
 * itself for every subfolder with clearFirst false. So only the outermost call clears the tree,
 * uses the home icon and image index 0, and expands its item.
 */
#include "shared/ui/DrzewoFolderow.h"

#include "shared/Foldery.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QTreeWidget>

QTreeWidgetItem* TDMDrzewoFolderow::FillFolderTree(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& folder,
                                                   bool clearFirst)
{
    if (clearFirst)
        tree.clear();
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    item->setText(0, TDMFoldery::LastFolderName(folder));
    item->setData(0, RolaFolderu, folder);
    item->setData(0, RolaObrazu, clearFirst ? 0 : 1);
    item->setIcon(0, tree.style()->standardIcon(clearFirst ? QStyle::SP_DirHomeIcon : QStyle::SP_DirIcon));

    const QDir dir(folder);
    // NoDotAndDotDot keeps "." and ".." out, since recursing into them would never end. The sort
    // ignores case and follows the locale.
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                            QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString& name : names)
        FillFolderTree(tree, item, folder + name + u'/', false);

    if (clearFirst)
        item->setExpanded(true);
    return item;
}
