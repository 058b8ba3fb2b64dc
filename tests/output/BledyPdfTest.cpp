/*
 * Checks how PDF library error numbers become messages: Tekst joins the hex code, the detail
 * number and the library's English description, or falls back to a generic line, and Opis returns
 * that description or nullptr for codes it does not describe.
 */
#include "output/BledyPdf.h"

#include <gtest/gtest.h>

namespace {

TEST(BledyPdf, ZnanyKodZOpisemBiblioteki)
{
    // The code is printed in hex with a 0x prefix, the detail in decimal, then CRLF and the
    // library's description.
    EXPECT_EQ(BledyPdf::Tekst(0x1015, 0), QStringLiteral("Błąd PDF [0x1015] (0): \r\nMemory allocation failed.)"));
    EXPECT_EQ(BledyPdf::Tekst(0x1017, 2),
              QStringLiteral("Błąd PDF [0x1017] (2): \r\nCannot open a file. (A detailed code is set.))"));
}

TEST(BledyPdf, NieznanyKod)
{
    // Without a description the code is still printed as hex digits, but with no 0x prefix.
    EXPECT_EQ(BledyPdf::Tekst(0x1006, 7), QStringLiteral("Nieokreślony błąd PDF: ErrorNo: 1006, DetailNo: 7"));
    EXPECT_EQ(BledyPdf::Tekst(0x2000, 0), QStringLiteral("Nieokreślony błąd PDF: ErrorNo: 2000, DetailNo: 0"));
}

TEST(BledyPdf, GraniceTabeli)
{
    // Ends of the described ranges, and numbers between them.
    for (unsigned kod : { 0x1001u, 0x1005u, 0x1011u, 0x1068u, 0x1072u, 0x1075u })
        EXPECT_NE(BledyPdf::Opis(kod), nullptr) << std::hex << kod;
    // The gaps between described runs and the numbers just outside them must have no description.
    for (unsigned kod : { 0x1000u, 0x1006u, 0x1010u, 0x103Au, 0x105Au, 0x1069u, 0x1071u, 0x1076u })
        EXPECT_EQ(BledyPdf::Opis(kod), nullptr) << std::hex << kod;
    EXPECT_STREQ(BledyPdf::Opis(0x1054), "An invalid page-size was set.");
}

} // namespace
