// A failed check shows values, not bytes.
#include "support/TestSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

using ::testing::PrintToString;

TEST(Drukarki, WartosciJakoLiczbyAWezlyJakoXml)
{
#if defined(__clang__)
    // clang 14 with Debian's gtest keeps to gtest's own printers here; the
    // printers only make failed checks readable, the sanitizer build's
    // purpose is memory and undefined behaviour.
    GTEST_SKIP() << "printers are picked up by the g++ build";
#endif
    EXPECT_EQ(PrintToString(QPoint(3, -4)), "QPoint(3, -4)");
    EXPECT_EQ(PrintToString(QRect(1, 2, 30, 40)), "QRect(1, 2, 30 x 40)");
    EXPECT_EQ(PrintToString(TGPPointF { 1.5f, -2.0f }), "TGPPointF(1.5, -2)");
    EXPECT_EQ(PrintToString(TGPRect { 1, 2, 3, 4 }), "TGPRect(1, 2, 3 x 4)");
    EXPECT_EQ(PrintToString(TGPRectF { 0.5f, 1, 2, 3 }), "TGPRectF(0.5, 1, 2 x 3)");
    EXPECT_EQ(PrintToString(QString("zażółć")), "\"zażółć\"");
    const QDomDocument dokument = taktikon::test::rysunek(R"(<Taktikon><Lines Id="a"><Guide/></Lines></Taktikon>)");
    EXPECT_EQ(PrintToString(QDomNode(dokument.documentElement().firstChild())), R"(<Lines Id="a"><Guide/></Lines>)");
    EXPECT_EQ(PrintToString(QDomNode()), "null node");
}
