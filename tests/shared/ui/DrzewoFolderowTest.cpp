/*
 * Tests TDMUI::FillFolderTree, which mirrors a folder and its nested subfolders into a QTreeWidget
 * with one item per folder, children sorted by name. Each item keeps its folder path with a
 * trailing slash and an image index: 0 for a top-level item and 1 for an item under a parent. Only
 * the item the call creates starts expanded, and a link that points back up the tree is not
 * followed.
 */
#include "shared/ui/TDMUI.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTreeWidget>

namespace {

QString ZbudujBiblioteke()
{
    // The library holds non-ASCII names, folders two levels deep, one empty file, and a link
    // inside Budynki/A that points back to Budynki, which forms a cycle.
    const QString root = taktikon::test::dataDir() + "/Biblioteka/";
    for (const char* sub : { "Pożarnicze/Węże", "Drogi", "Budynki/A", "Budynki/B" })
        QDir().mkpath(root + sub);
    QFile file(root + "Drogi/plik.xqxc");
    file.open(QIODevice::WriteOnly);
    QFile::link(root + "Budynki", root + "Budynki/A/petla");
    return root;
}

QStringList Dzieci(const QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

} // namespace

TEST(DrzewoFolderow, WypelniaCaleDrzewoPosortowane)
{
    const QString root = ZbudujBiblioteke();
    QTreeWidget tree;
    // An old item is added first, to show that clearFirst removes items already in the tree.
    new QTreeWidgetItem(&tree, QStringList { "stary" });
    QTreeWidgetItem* top = TDMUI::FillFolderTree(tree, nullptr, root, true);
    ASSERT_EQ(tree.topLevelItemCount(), 1) << "clearFirst empties the tree";
    EXPECT_EQ(top->text(0), "Biblioteka");
    EXPECT_EQ(top->data(0, TDMUI::RolaObrazu).toInt(), 0);
    EXPECT_EQ(top->data(0, TDMUI::RolaFolderu).toString(), root);
    EXPECT_TRUE(top->isExpanded());
    EXPECT_EQ(Dzieci(top), (QStringList { "Budynki", "Drogi", "Pożarnicze" }));
    const QTreeWidgetItem* budynki = top->child(0);
    EXPECT_EQ(budynki->data(0, TDMUI::RolaObrazu).toInt(), 1);
    EXPECT_FALSE(budynki->isExpanded());
    EXPECT_EQ(Dzieci(budynki), (QStringList { "A", "B" }));
    EXPECT_EQ(budynki->child(0)->childCount(), 0) << "a link back up is not followed";
    // Paths keep the trailing slash at every depth, here two levels below the root.
    EXPECT_EQ(top->child(2)->child(0)->data(0, TDMUI::RolaFolderu).toString(), root + "Pożarnicze/Węże/");
}

TEST(DrzewoFolderow, DodajePodWskazanymElementem)
{
    const QString root = ZbudujBiblioteke();
    QTreeWidget tree;
    auto* parent = new QTreeWidgetItem(&tree, QStringList { "rodzic" });
    QTreeWidgetItem* added = TDMUI::FillFolderTree(tree, parent, root + "Budynki/", false);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(added->parent(), parent);
    EXPECT_EQ(added->data(0, TDMUI::RolaObrazu).toInt(), 1);
}
