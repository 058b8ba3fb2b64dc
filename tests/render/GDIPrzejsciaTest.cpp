/*
 * Checks how TFunGDI walks layer and group trees when drawing: visibility, band filters, index
 * ranges with exclusions and shifts, explicit node lists, node sets and very deep nesting. Helpers
 * place black 10 x 10 squares at known x positions and test each one by the pixel at its centre.
 * pasma builds one fixed layer that several tests share, and widoczne turns an image into seven
 * booleans in that layer's order. Tests that count drawn nodes reset the static DrawnCount first,
 * because it carries over between drawings.
 */
#include "PomocRenderu.h"

#include <QThread>

#include <memory>

using namespace taktikon::test;

namespace {

// A 10 x 10 black square with its top-left corner at (x, 10).
QString kwadrat(const QString& id, int x, int xIndex, const QString& extra = QString())
{
    // The four corners form a closed ring; %3 is x and %4 is x + 10, and extra is pasted in
    // verbatim, for example Visible="0".
    return QStringLiteral("<Lines Id=\"%1\" XIndex=\"%2\" Points=\"%3;10,%4;10,%4;20,%3;20\" Closed=\"1\" "
                          "Fill=\"000000FF\" %5/>")
        .arg(id)
        .arg(xIndex)
        .arg(x)
        .arg(x + 10)
        .arg(extra);
}

bool narysowany(const QImage& image, int x)
{
    // (x + 5, 15) is the centre of the square, which spans y from 10 to 20.
    return image.pixel(x + 5, 15) == kCzarny;
}

// Squares numbered 3..8 at x = 0, 20, ..., 100, and a group numbered 4 at
// x = 120 whose member is numbered 6.
QDomDocument pasma()
{
    QString xml = QStringLiteral("<Taktikon><Layer Id=\"w\" XIndex=\"1\">");
    for (int n = 3; n <= 8; ++n)
        xml += kwadrat(QStringLiteral("k%1").arg(n), (n - 3) * 20, n);
    // The group's own XIndex (4) differs from its member's (6), so filters show which of the two
    // numbers decides.
    xml += QStringLiteral("<Group Id=\"g\" XIndex=\"4\">") + kwadrat("c", 120, 6) + QStringLiteral("</Group>");
    xml += QStringLiteral("</Layer></Taktikon>");
    return rysunek(xml);
}

// Which of the seven places of pasma() show a square.
std::vector<bool> widoczne(const QImage& image)
{
    std::vector<bool> out;
    // x = 0, 20, ..., 120 gives seven entries; the last is the group member.
    for (int x = 0; x <= 120; x += 20)
        out.push_back(narysowany(image, x));
    return out;
}

} // namespace

// A hidden layer hides everything in it, groups too; a hidden member of a
// visible group is drawn with it.
TEST(GDIPrzejscia, UkrytaWarstwaUkrywaGrupy)
{
    for (const QString widocznosc : { "0", "1" }) {
        SCOPED_TRACE(widocznosc.toStdString());
        const QDomDocument d = rysunek(QStringLiteral("<Taktikon><Layer Visible=\"%1\">"
                                                      "<Group>%2</Group>%3</Layer></Taktikon>")
                                           .arg(widocznosc, kwadrat("a", 0, 1, "Visible=\"0\""), kwadrat("b", 20, 2)));
        // DrawnCount is static, so it is zeroed to count only this drawing.
        TFunGDI::DrawnCount = 0;
        const QImage image = namalujDrzewo(d.documentElement());
        const bool widoczna = widocznosc == "1";
        EXPECT_EQ(narysowany(image, 0), widoczna);
        EXPECT_EQ(narysowany(image, 20), widoczna);
        // With the layer hidden nothing inside is counted as drawn; when it is visible, three
        // drawings are counted.
        EXPECT_EQ(TFunGDI::DrawnCount, widoczna ? 3 : 0);
    }
    const QDomDocument d = rysunek("<Layer>" + kwadrat("a", 0, 1, "Visible=\"0\"") + "</Layer>");
    // The same hidden square sitting directly in a layer stays undrawn.
    EXPECT_FALSE(narysowany(namalujDrzewo(d.documentElement()), 0)) << "outside a group, own Visible counts";
}

TEST(GDIPrzejscia, FiltryPasm)
{
    struct Przypadek {
        QString pasmo;
        std::vector<bool> oczekiwane; // squares 3..8, then the group's member
    };
    // With range 5 to 7, "A" draws indexes 5 to 7, "N" those below 5 and "W" those above 7; the
    // group goes by its own index 4, so its member shows with "N". Unknown or empty bands draw
    // nothing.
    const Przypadek przypadki[] = {
        { "A", { false, false, true, true, true, false, false } },
        { "N", { true, true, false, false, false, false, true } },
        { "W", { false, false, false, false, false, true, false } },
        { "X", { false, false, false, false, false, false, false } },
        { "", { false, false, false, false, false, false, false } },
    };
    const QDomDocument d = pasma();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pasmo.toStdString());
        const QImage image = namaluj(140, 30, [&](TGPGraphics& g) { TFunGDI::DrawBand(g, d.documentElement(), 5, 7, p.pasmo); });
        EXPECT_EQ(widoczne(image), p.oczekiwane);
    }
}

TEST(GDIPrzejscia, ZakresyZPominieciemIPrzesunieciem)
{
    const QDomDocument d = pasma();
    const QDomElement root = d.documentElement();
    const TListaWezlow k5 { wezel(d, "k5") };

    const QImage bez = namaluj(140, 30, [&](TGPGraphics& g) { TFunGDI::DrawRangeExcept(g, root, k5, 4, 6); });
    // Range 4 to 6 without k5 leaves k4, k6 and the group (index 4) with its member.
    EXPECT_EQ(widoczne(bez), (std::vector<bool> { false, true, false, true, false, false, true }));

    const QImage przesuniete = namaluj(140, 60, [&](TGPGraphics& g) {
        const QTransform przed = g.GetTransform();
        TFunGDI::DrawRangeShifted(g, root, 5, 6, k5, 3, 30);
        // The call must restore the transform it changed to apply the shift.
        EXPECT_EQ(g.GetTransform(), przed);
    });
    EXPECT_EQ(widoczne(przesuniete), (std::vector<bool> { false, false, false, true, false, false, false }));
    // k5's corner at (40, 10) moved by (3, 30) lands at (43, 40), while its old place stays white.
    EXPECT_EQ(przesuniete.pixel(40 + 3 + 1, 10 + 30 + 1), kCzarny) << "k5 moved by (3, 30)";
    EXPECT_EQ(przesuniete.pixel(40 + 1, 10 + 1), kBialy);

    const QImage wSkali = namaluj(
        280, 120, [&](TGPGraphics& g) { TFunGDI::DrawRangeShifted(g, root, 5, 5, k5, 3, 30); }, 2.0f);
    // At scale 2 the shift is scaled too: pixel (88, 82) lies inside the moved square.
    EXPECT_EQ(wSkali.pixel(2 * (40 + 3) + 2, 2 * (10 + 30) + 2), kCzarny) << "the shift is in drawing units";
}

TEST(GDIPrzejscia, ListaIDzieciZWyjatkiem)
{
    const QDomDocument d = pasma();
    const QDomNode warstwa = wezel(d, "w");
    const TListaWezlow lista { wezel(d, "k8"), wezel(d, "g"), wezel(d, "k3") };
    // Only the listed nodes are drawn, wherever they sit in the list: k3, the group's member and
    // k8.
    EXPECT_EQ(widoczne(namaluj(140, 30, [&](TGPGraphics& g) { TFunGDI::DrawList(g, lista); })),
              (std::vector<bool> { true, false, false, false, false, true, true }));
    const TListaWezlow pominiete { wezel(d, "k4"), wezel(d, "g") };
    // Every child except k4 and the group is drawn.
    EXPECT_EQ(widoczne(namaluj(140, 30, [&](TGPGraphics& g) { TFunGDI::DrawChildrenExcept(g, warstwa, pominiete); })),
              (std::vector<bool> { true, false, true, true, true, true, false }));
}

// Nodes without Id and nodes sharing an Id are still told apart as handles.
TEST(GDIPrzejscia, ZbiorWezlowPorownujeUchwyty)
{
    const QDomDocument d = rysunek("<Layer><Lines Id=\"a\"/><Lines Id=\"a\"/><Lines/><Lines/></Layer>");
    const QDomNodeList dzieci = d.documentElement().childNodes();
    // The set holds items 1 and 3; item 0 shares Id "a" with item 1 and items 2 and 3 both lack an
    // Id, so only node identity can tell them apart.
    const TZbiorWezlow zbior({ dzieci.at(1), dzieci.at(3) });
    EXPECT_FALSE(zbior.Zawiera(dzieci.at(0)));
    EXPECT_TRUE(zbior.Zawiera(dzieci.at(1)));
    EXPECT_FALSE(zbior.Zawiera(dzieci.at(2)));
    EXPECT_TRUE(zbior.Zawiera(dzieci.at(3)));
    EXPECT_FALSE(zbior.Zawiera(d.documentElement()));
    EXPECT_FALSE(TZbiorWezlow({}).Zawiera(dzieci.at(0)));
}

// Deeply nested groups are walked, not recursed into: drawing them needs
// no more stack than a flat drawing, here a thread with a 256 KiB stack.
TEST(GDIPrzejscia, GlebokieZagniezdzenie)
{
    constexpr int glebokosc = 5000;
    // Built in memory: text nested this deep is refused when read, but no
    // walk may depend on that.
    QDomDocument d = rysunek(QStringLiteral("<Layer>") + kwadrat("k", 0, 1) + QStringLiteral("</Layer>"));
    QDomElement layer = d.documentElement();
    QDomNode inner = layer.firstChild();
    // appendChild moves inner out of the layer into the new group, so at the end the layer holds
    // only the outermost group and the square sits 5000 groups deep.
    for (int i = 0; i < glebokosc; ++i) {
        QDomElement group = d.createElement(QStringLiteral("Group"));
        group.appendChild(inner);
        layer.appendChild(group);
        inner = group;
    }
    TFunGDI::DrawnCount = 0;
    QImage image;
    int punkty = 0;
    // The lambda writes image and punkty by reference; they are read only after wait() confirms
    // the thread has finished.
    std::unique_ptr<QThread> watek(QThread::create([&] {
        image = namalujDrzewo(d.documentElement());
        punkty = TFunGDI::BuildShapePath(d.documentElement()).PointCount();
    }));
    // The stack size has to be set before start() to take effect.
    watek->setStackSize(256 * 1024);
    watek->start();
    ASSERT_TRUE(watek->wait());
    EXPECT_TRUE(narysowany(image, 0));
    // 5000 groups plus the one square; the groups add no points, leaving the square's four
    // corners.
    EXPECT_EQ(TFunGDI::DrawnCount, glebokosc + 1);
    EXPECT_EQ(punkty, 4);
}
