/*
 * Checks FormatujTytul. An asterisk leads when there are changes, a path shows only its file name,
 * and the program name follows two spaces, a dash and two spaces, even for an empty file.
 */
#include "app/Tytul.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(Tytul, FormatTytulu)
{
    const struct {
        bool Zmiany;
        QString Plik;
        QString Wynik;
    } cases[] = {
        { true, "Nowy01", "*Nowy01  -  Taktikon" },
        { false, "Nowy01", "Nowy01  -  Taktikon" },
        { false, "/home/straz/Akcje/Pożar hali.xqx", "Pożar hali.xqx  -  Taktikon" },
        { true, "/home/straz/plan.zqx", "*plan.zqx  -  Taktikon" },
        { false, "", "  -  Taktikon" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatujTytul(c.Zmiany, c.Plik, "Taktikon"), c.Wynik);
}
