/*
 * Checks the TFunGDI predicates that classify drawing nodes and read their style attributes, plus
 * the small grip pictures. Each case parses a one-element drawing with rysunek and compares the
 * predicates' results with a table row. The second argument of IsShape widens the shape kinds to
 * include Group. The grip test checks size, centre colour, corner transparency, and that an
 * accessor hands back the same image each time.
 */
#include "PomocRenderu.h"

using namespace taktikon::test;

TEST(GDIPredykaty, RodzajeWezlow)
{
    struct Przypadek {
        QString element;
        bool ksztalt;
        bool ksztaltLubGrupa;
    };
    // Element names match exactly: "Line" and "ext" are not shapes although "Lines" and "Text"
    // are, and the layer, map, guide and root kinds never count.
    const Przypadek przypadki[] = {
        { "Text", true, true },      { "Curve", true, true },  { "Lines", true, true },  { "Arc", true, true },
        { "Group", false, true },    { "Layer", false, false }, { "Map", false, false }, { "Guide", false, false },
        { "Line", false, false },    { "ext", false, false },  { "Taktikon", false, false },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.element.toStdString());
        const QDomDocument d = rysunek("<" + p.element + "/>");
        EXPECT_EQ(TFunGDI::IsShape(d.documentElement(), false), p.ksztalt);
        EXPECT_EQ(TFunGDI::IsShape(d.documentElement(), true), p.ksztaltLubGrupa);
    }
    // A null node answers false rather than failing.
    EXPECT_FALSE(TFunGDI::IsShape(QDomNode(), true));
}

TEST(GDIPredykaty, WidocznoscStylu)
{
    struct Przypadek {
        QString atrybuty;
        bool pioro, wypelnienie, kreskowanie, tekst;
    };
    // A pen needs both a colour and a nonzero width; fills that differ only in their last two
    // digits, 01 against 00, switch visibility, while a six-digit fill counts as visible; a hatch
    // needs a numeric style of at least 0 and no all-zero hatch colour; text must be non-empty.
    const Przypadek przypadki[] = {
        { "", false, false, false, false },
        { "Pen=\"Color=000000FF;Width=1\"", true, false, false, false },
        { "Pen=\"Color=000000FF;Width=0\"", false, false, false, false },
        { "Pen=\"Color=00000000;Width=3\"", false, false, false, false },
        { "Pen=\"Width=3\"", false, false, false, false },
        { "Fill=\"FF000001\"", false, true, false, false },
        { "Fill=\"FF000000\"", false, false, false, false },
        { "Fill=\"\"", false, false, false, false },
        { "Fill=\"FF0000\"", false, true, false, false },
        { "HatchStyle=\"0\"", false, false, true, false },
        { "HatchStyle=\"-1\"", false, false, false, false },
        { "HatchStyle=\"3\" HatchColor=\"00000000\"", false, false, false, false },
        { "HatchStyle=\"x\"", false, false, false, false },
        { "Text=\"a\"", false, false, false, true },
        { "Text=\"\"", false, false, false, false },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.atrybuty.toStdString());
        const QDomDocument d = rysunek("<Lines " + p.atrybuty + "/>");
        const QDomElement n = d.documentElement();
        EXPECT_EQ(TFunGDI::HasVisiblePen(n), p.pioro);
        EXPECT_EQ(TFunGDI::HasVisibleFill(n), p.wypelnienie);
        EXPECT_EQ(TFunGDI::HasVisibleHatch(n), p.kreskowanie);
        EXPECT_EQ(TFunGDI::HasText(n), p.tekst);
    }
    const QDomDocument d = rysunek("<Lines Fill=\"\"/>");
    // Presence alone counts, even with an empty value, and the attribute name is case-sensitive.
    EXPECT_TRUE(TFunGDI::HasAttribute(d.documentElement(), "Fill"));
    EXPECT_FALSE(TFunGDI::HasAttribute(d.documentElement(), "fill"));
    EXPECT_FALSE(TFunGDI::HasAttribute(QDomNode(), "Fill"));
}

// The grip pictures: 9 x 9, opaque in their own colour at the centre, a
// circle see-through in its corners and a square not.
TEST(GDIUchwyty, ObrazkiUchwytow)
{
    struct Przypadek {
        // A reference, so the table holds the images the accessors return rather than copies.
        const TGPImage& obraz;
        bool kolo;
        int odcien; // dominant channel: 0 red, 1 green, 2 blue, 3 yellow
    };
    const Przypadek przypadki[] = {
        { TFunGDI::imgRectBlue(), false, 2 },   { TFunGDI::imgRectYellow(), false, 3 },
        { TFunGDI::imgRectRed(), false, 0 },    { TFunGDI::imgCircleGreen(), true, 1 },
        { TFunGDI::imgCircleRed(), true, 0 },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.odcien);
        ASSERT_EQ(p.obraz.Width(), 9);
        ASSERT_EQ(p.obraz.Height(), 9);
        const QColor c = p.obraz.qt().pixelColor(4, 4);
        EXPECT_EQ(c.alpha(), 255);
        const int kanaly[] = { c.red(), c.green(), c.blue() };
        // Yellow is judged on two strong channels; every other hue needs its channel to beat each
        // of the others by more than 100.
        if (p.odcien == 3) {
            EXPECT_GT(c.red(), 200);
            EXPECT_GT(c.green(), 200);
            EXPECT_LT(c.blue(), 100);
        } else {
            for (int k = 0; k < 3; ++k) {
                if (k != p.odcien) {
                    EXPECT_GT(kanaly[p.odcien], kanaly[k] + 100);
                }
            }
        }
        // Only a circle's corner is fully transparent.
        EXPECT_EQ(p.obraz.qt().pixelColor(0, 0).alpha() == 0, p.kolo);
    }
    // Equal addresses show each accessor returns one shared image instead of drawing a new one per
    // call.
    EXPECT_EQ(&TFunGDI::imgRectBlue(), &TFunGDI::imgRectBlue()) << "drawn once";
}
