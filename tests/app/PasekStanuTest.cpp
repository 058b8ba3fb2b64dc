#include "app/PasekStanu.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The editor's hints arrive with their key names in bold: the text panel
// shows the markup as formatting, the position stays plain.
TEST(PasekStanu, HintsShowTheirBoldMarkup)
{
    TPasekStanu pasek(nullptr);
    pasek.UstawTekst(TPasekStanu::panelTekstu, "<b>Obrót</b>: 90°");
    const QLabel* tekst = pasek.findChild<QLabel*>("panelTekstu");
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->textFormat(), Qt::RichText);
    EXPECT_EQ(pasek.Tekst(TPasekStanu::panelTekstu), "<b>Obrót</b>: 90°");
}

} // namespace
