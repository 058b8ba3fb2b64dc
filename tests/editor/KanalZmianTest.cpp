/*
 * Checks the change channel TKanalZmian. Each TZmiana opens a level counted by Otwarte, and
 * Zatwierdz closes that level at once. The callback set with UstawZglos fires only when the
 * outermost level closes, and only if something inside was committed or reported through
 * Zmieniono; closing uncommitted levels fires nothing.
 */
#include "editor/KanalZmian.h"

#include <gtest/gtest.h>

namespace {

class KanalZmian : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every notification is counted in zgloszenia, so the tests can check there is exactly one
        // per finished change.
        kanal.UstawZglos([this] { ++zgloszenia; });
    }
    TKanalZmian kanal;
    int zgloszenia = 0;
};

TEST_F(KanalZmian, ZatwierdzonaZmianaZglaszanaRaz)
{
    {
        TZmiana zmiana(kanal);
        EXPECT_EQ(kanal.Otwarte(), 1);
        zmiana.Zatwierdz();
        EXPECT_EQ(kanal.Otwarte(), 0);
    }
    EXPECT_EQ(zgloszenia, 1);
    EXPECT_EQ(kanal.Zgloszone(), 1);
}

TEST_F(KanalZmian, NiezatwierdzonaZmianaNieZglaszana)
{
    {
        TZmiana zmiana(kanal);
    }
    EXPECT_EQ(zgloszenia, 0);
    EXPECT_EQ(kanal.Otwarte(), 0);
}

TEST_F(KanalZmian, ZagniezdzoneZmianyZglaszaneRazPoZamknieciuZewnetrznej)
{
    // Committed inner levels, one-step changes and an uncommitted outer
    // level: each case makes exactly one notification or none.
    const struct {
        const char* przypadek;
        bool wewnetrzna;
        bool jednorazowa;
        bool zewnetrzna;
        int zgloszenia;
    } przypadki[] = {
        { "all commit", true, true, true, 1 },
        { "only the inner commits", true, false, false, 1 },
        { "only a one-step change inside", false, true, false, 1 },
        { "only the outer commits", false, false, true, 1 },
        { "nothing commits", false, false, false, 0 },
    };
    for (const auto& p : przypadki) {
        zgloszenia = 0;
        {
            TZmiana zewnetrzna(kanal);
            {
                TZmiana wewnetrzna(kanal);
                if (p.wewnetrzna)
                    wewnetrzna.Zatwierdz();
            }
            if (p.jednorazowa)
                kanal.Zmieniono();
            // With the outer level still open, even a committed inner level or a direct Zmieniono
            // must not notify yet.
            EXPECT_EQ(zgloszenia, 0) << p.przypadek << ": told before the outermost closed";
            if (p.zewnetrzna)
                zewnetrzna.Zatwierdz();
        }
        EXPECT_EQ(zgloszenia, p.zgloszenia) << p.przypadek;
        EXPECT_EQ(kanal.Otwarte(), 0) << p.przypadek;
    }
}

TEST_F(KanalZmian, KolejneZmianyZglaszaneKazdaOsobno)
{
    // A Zmieniono with no level open counts on its own, so it and the committed scope below give 2
    // in all.
    kanal.Zmieniono();
    {
        TZmiana zmiana(kanal);
        zmiana.Zatwierdz();
        zmiana.Zatwierdz(); // a second commit of the same change adds nothing
    }
    EXPECT_EQ(zgloszenia, 2);
}

} // namespace
