// The program's windows made at start: the colour window, the properties
// window and the text object window exist once, the editor hands its
// selection to the last two, and all of them go at the end.
#include "app/Form_1QX.h"
#include "app/Moduly.h"
#include "editor/FrmEdytor.h"
#include "styling/Form_Kolor.h"
#include "styling/Form_ObiektTekstowy.h"
#include "styling/Form_Wlasciwosci.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(Moduly, OknaStyluPowstajaIZnikajaZProgramem)
{
    taktikon::test::bezUstawien();
    // Outlives the modules, so the warning box they install goes with it.
    taktikon::test::Raporty raporty;
    {
        TModuly moduly({});
        ASSERT_NE(Form_Kolor(), nullptr);
        ASSERT_NE(Form_Wlasciwosci(), nullptr);
        EXPECT_TRUE(Form_1QX()->Edytor()->MaOknoWlasciwosci());
        EXPECT_EQ(Form_Wlasciwosci()->parentWidget(), Form_1QX()) << "stays above the main window";
        ASSERT_NE(Form_ObiektTekstowy(), nullptr);
        EXPECT_EQ(Form_ObiektTekstowy()->parentWidget(), Form_1QX());
        EXPECT_FALSE(Form_ObiektTekstowy()->isVisible());
    }
    EXPECT_EQ(Form_Kolor(), nullptr);
    EXPECT_EQ(Form_Wlasciwosci(), nullptr);
    EXPECT_EQ(Form_ObiektTekstowy(), nullptr);
}
