// The stacking order of the selection: one place up or down, to the top
// or the bottom.
#include "RamkaZRysunkiem.h"

#include <gtest/gtest.h>

using taktikon::test::RamkaZRysunkiem;
using taktikon::test::rysunek;

namespace {

// Seven objects, "1" at the bottom.
QByteArray siedem()
{
    // Seven identical lines with ids 1 to 7 in document order; the first one is the lowest.
    QByteArray xml = R"(<Taktikon LastId="9"><Guides/><Layer Id="L">)";
    for (int i = 1; i <= 7; ++i)
        xml += QByteArray(R"(<Lines Points="0;0,10;10" Id=")") + QByteArray::number(i) + "\"/>";
    return xml + "</Layer></Taktikon>";
}

} // namespace

// A one-place move works on runs of adjacent selected objects. Only the outermost object of a run
// in the moving direction swaps with its neighbour: {2,3} moved up lets 3 pass 4, giving 1,2,4,3,
// while 2 stays put. Selected objects that are apart each move.
TEST(Kolejnosc, OJednoMiejscePrzesuwaTylkoSkrajnyZSasiadujacych)
{
    struct Przypadek {
        QStringList zaznaczone;
        int kierunek;
        QStringList po;
    };
    const Przypadek przypadki[] = {
        { { "2", "3" }, 1, { "1", "2", "4", "3", "5", "6", "7" } }, // adjacent: the upper one only
        { { "2", "5" }, 1, { "1", "3", "2", "4", "6", "5", "7" } }, // separated: both
        { { "5", "6" }, -1, { "1", "2", "3", "5", "4", "6", "7" } }, // adjacent, down: the lower one only
        { { "2", "5" }, -1, { "2", "1", "3", "5", "4", "6", "7" } },
        { { "6", "7" }, 1, { "1", "2", "3", "4", "5", "6", "7" } }, // already on top
        { { "1" }, -1, { "1", "2", "3", "4", "5", "6", "7" } },
    };
    for (const Przypadek& p : przypadki) {
        RamkaZRysunkiem r(siedem());
        r.Zaznacz(p.zaznaczone);
        const bool zmiana = r.ramka.PrzesunKolejnosc(p.kierunek);
        const QString opis = p.zaznaczone.join(',') + " by " + QString::number(p.kierunek);
        EXPECT_EQ(RamkaZRysunkiem::Ids(r.E("L")), p.po) << opis.toStdString();
        // The expected return value is worked out by comparing against a fresh seven-object order,
        // so it is true exactly when the order changed.
        EXPECT_EQ(zmiana, p.po != RamkaZRysunkiem::Ids(rysunek(siedem()).documentElement().firstChildElement("Layer")))
            << opis.toStdString();
        // The selection is reported in stacking order, which the case lists already follow.
        EXPECT_EQ(r.Zaznaczone(), p.zaznaczone) << "the selection stays, in stacking order";
        // The stacking numbers follow the new order.
        for (int i = 0; i + 1 < p.po.size(); ++i)
            EXPECT_LT(r.E(p.po[i]).attribute("XIndex").toInt(), r.E(p.po[i + 1]).attribute("XIndex").toInt());
        EXPECT_EQ(r.Zmiany(), 0) << "the host records it";
    }
}

// Moving to the top or the bottom puts the selection there as a block in its old relative order:
// {2,5} to the top gives ...,6,7,2,5. When the block is already there, nothing moves and false is
// returned.
TEST(Kolejnosc, NaGoreLubNaDolZachowujeWzajemnaKolejnosc)
{
    struct Przypadek {
        QStringList zaznaczone;
        bool naGore;
        QStringList po;
        bool zmiana;
    };
    const Przypadek przypadki[] = {
        { { "2", "5" }, true, { "1", "3", "4", "6", "7", "2", "5" }, true },
        { { "2", "5" }, false, { "2", "5", "1", "3", "4", "6", "7" }, true },
        { { "6", "7" }, true, { "1", "2", "3", "4", "5", "6", "7" }, false },
        { { "1", "2" }, false, { "1", "2", "3", "4", "5", "6", "7" }, false },
    };
    for (const Przypadek& p : przypadki) {
        RamkaZRysunkiem r(siedem());
        r.Zaznacz(p.zaznaczone);
        EXPECT_EQ(r.ramka.PrzesunNaKoniec(p.naGore), p.zmiana);
        EXPECT_EQ(RamkaZRysunkiem::Ids(r.E("L")), p.po) << p.zaznaczone.join(',').toStdString() << p.naGore;
        EXPECT_EQ(r.Zaznaczone(), p.zaznaczone);
        // The current element is the first id of the selection in stacking order.
        EXPECT_EQ(r.ramka.AktualnyElement(), r.E(p.zaznaczone.first())) << "the current element follows";
    }
}

// ZnajdzObiekt returns the topmost object under a point. After the reorder it returns the object
// that moved up, so the areas were rebuilt in the new order.
TEST(Kolejnosc, WskazaniePodazaZaNowaKolejnoscia)
{
    // Two squares on one spot: the upper one is picked.
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
        <Lines Id="dol" Points="10;10,50;10,50;50,10;50" Closed="1" Fill="FF0000"/>
        <Lines Id="gora" Points="10;10,50;10,50;50,10;50" Closed="1" Fill="00FF00"/></Layer></Taktikon>)");
    EXPECT_EQ(r.ramka.Sesja().Obszary.ZnajdzObiekt(QPoint(30, 30)), r.E("gora"));
    r.Zaznacz({ "dol" });
    ASSERT_TRUE(r.ramka.PrzesunNaKoniec(true));
    EXPECT_EQ(r.ramka.Sesja().Obszary.ZnajdzObiekt(QPoint(30, 30)), r.E("dol"));
}
