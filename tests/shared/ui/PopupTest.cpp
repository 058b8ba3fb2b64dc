/*
 * Tests the placement and lifetime of the text popup shown beside a widget. TDMUI::PolozeniePopup
 * turns a target rectangle, the popup size and a placement code into the popup's top-left corner.
 * ShowPopupNear shows a QLabel there with rich text, reuses one label per window, and hides it
 * when its child timer fires.
 */
#include "shared/ui/TDMUI.h"

#include "support/TestSupport.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QTest>

TEST(Popup, PolozenieWzgledemProstokata)
{
    // With an 80x30 popup, "L" puts the popup's right edge at the rectangle's left (100 − 80 = 20)
    // and "T" puts its bottom at the top (200 − 30 = 170). "R" and "B" start it at the right and
    // bottom edges. An empty code acts as "RB", and "L" alone acts as "LB".
    const QRect r(100, 200, 50, 20); // right edge 150, bottom edge 220
    const QSize size(80, 30);
    const struct {
        const char* Miejsce;
        QPoint Wynik;
    } cases[] = {
        { "LT", { 20, 170 } },
        { "LB", { 20, 220 } },
        { "RT", { 150, 170 } },
        { "RB", { 150, 220 } },
        { "", { 150, 220 } },
        { "L", { 20, 220 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDMUI::PolozeniePopup(r, size, c.Miejsce), c.Wynik) << c.Miejsce;
}

TEST(Popup, PokazujeTekstIChowaSiePoCzasie)
{
    QWidget window;
    window.setGeometry(300, 300, 400, 300);
    auto* box = new QSpinBox(&window);
    box->setGeometry(200, 250, 60, 24);
    window.show();
    QLabel* popup = TDMUI::ShowPopupNear(*box, "Liczba segmentów<br>Wartość <b>36</b>", "LT", 50, 2, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->text(), "Liczba segmentów<br>Wartość <b>36</b>");
    const QPoint corner = box->mapToGlobal(QPoint(0, 0));
    // With "LT" the popup's bottom-right corner sits at the box's global top-left, moved by the
    // offsets 2 and 3.
    EXPECT_EQ(popup->geometry().right() + 1, corner.x() + 2);
    EXPECT_EQ(popup->geometry().bottom() + 1, corner.y() + 3);
    EXPECT_EQ(TDMUI::ShowPopupNear(*box, "drugi", "RB", 0), popup) << "one popup per window, reused";
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 10));
    popup->hide();
    // Showing again after a hide gives the reused label's timer the interval from this latest
    // call.
    TDMUI::ShowPopupNear(*box, "trzeci", "RB", 50);
    auto* timer = popup->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_TRUE(taktikon::test::OdpalTimer(*timer)); // its time is up
    EXPECT_FALSE(popup->isVisible());
}
