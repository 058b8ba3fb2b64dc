/*
 * Checks that text put on the system clipboard through TDM comes back whole, including non-Latin
 * characters. Data under a custom MIME type is kept under that type and is not returned as plain
 * text.
 */
#include "shared/TDM.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

TEST(Schowek, TekstUnicodeWracaCaly)
{
    const QString text = QStringLiteral("Straż Pożarna — żółw, Ωμέγα, 消防");
    TDM::SetClipboardText("text/plain", text);
    EXPECT_EQ(TDM::GetClipboardText(), text);
}

TEST(Schowek, WlasnyFormatNieJestTekstem)
{
    TDM::SetClipboardText("application/x-taktikon-test", "<QXClipboard/>");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("application/x-taktikon-test"), "<QXClipboard/>");
    EXPECT_EQ(TDM::GetClipboardText(), "") << "no plain text on the clipboard gives the empty text";
}
