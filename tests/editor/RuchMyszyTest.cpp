#include "editor/KoalescencjaRuchu.h"
#include "editor/PrzesuwanieWidoku.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using TRuch = TKoalescencjaRuchu::TRuch;

using taktikon::test::OdpalTimer;

TEST(KoalescencjaRuchu, RuchyBezModyfikatorowPrzetwarzaneWszystkie)
{
    QList<QPoint> przetworzone;
    TKoalescencjaRuchu k([&](const TRuch& r) { przetworzone << r.Poz; });
    for (int i = 0; i < 5; ++i)
        k.Ruch({ QPoint(i, i), Qt::NoModifier, Qt::NoButton });
    EXPECT_EQ(przetworzone.size(), 5);
    EXPECT_FALSE(k.Oczekuje());
}

TEST(KoalescencjaRuchu, RuchyZCtrlWKolejceKonczaSieOstatniaPozycja)
{
    QList<TRuch> przetworzone;
    TKoalescencjaRuchu k([&](const TRuch& r) { przetworzone << r; });
    // A burst arriving before the event loop runs: the first is processed,
    // the rest only recorded.
    for (int i = 1; i <= 10; ++i)
        k.Ruch({ QPoint(i, 2 * i), Qt::ControlModifier, Qt::LeftButton });
    ASSERT_EQ(przetworzone.size(), 1);
    EXPECT_TRUE(k.Oczekuje());
    // The queue is through, then the replay's 100 ms are up.
    EXPECT_TRUE(OdpalTimer(k.TimerPompy()));
    EXPECT_EQ(k.TimerPowtorki().interval(), 100);
    EXPECT_TRUE(OdpalTimer(k.TimerPowtorki()));
    ASSERT_EQ(przetworzone.size(), 2);
    EXPECT_EQ(przetworzone.last().Poz, QPoint(10, 20));
    EXPECT_EQ(przetworzone.last().Modyfikatory, Qt::ControlModifier);
    EXPECT_EQ(przetworzone.last().Przyciski, Qt::LeftButton);
    EXPECT_FALSE(k.Oczekuje());
}

TEST(KoalescencjaRuchu, PrzetworzonyRuchOdwolujePowtorke)
{
    QList<QPoint> przetworzone;
    TKoalescencjaRuchu k([&](const TRuch& r) { przetworzone << r.Poz; });
    k.Ruch({ QPoint(1, 1), Qt::ShiftModifier, Qt::NoButton });
    k.Ruch({ QPoint(2, 2), Qt::ShiftModifier, Qt::NoButton });
    EXPECT_TRUE(OdpalTimer(k.TimerPompy())); // the queue is through: the next move is processed at once
    k.Ruch({ QPoint(3, 3), Qt::NoModifier, Qt::NoButton });
    EXPECT_FALSE(OdpalTimer(k.TimerPowtorki())) << "the replay was cancelled";
    EXPECT_EQ(przetworzone, (QList<QPoint> { QPoint(1, 1), QPoint(3, 3) }));
}

TEST(PrzesuwanieWidoku, PrzesuwaTylkoPozaProgiem)
{
    TPrzesuwanieWidoku p;
    p.Wcisniecie(QPoint(100, 100));
    EXPECT_FALSE(p.Ruch(QPoint(103, 104), 5)); // distance exactly 5
    EXPECT_FALSE(p.Aktywne());
    EXPECT_EQ(p.Ruch(QPoint(106, 100), 5), QPoint(6, 0)); // from the press point
    EXPECT_TRUE(p.Aktywne());
    EXPECT_EQ(p.Ruch(QPoint(104, 90), 5), QPoint(-2, -10));
    EXPECT_TRUE(p.Zwolnienie());
    EXPECT_FALSE(p.Zwolnienie());

    p.Wcisniecie(QPoint(0, 0));
    EXPECT_FALSE(p.Ruch(QPoint(2, 2), 5));
    EXPECT_FALSE(p.Zwolnienie()); // a click, not a pan
}

} // namespace
