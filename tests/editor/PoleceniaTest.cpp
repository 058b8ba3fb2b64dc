/*
 * Registers named handlers in a TPolecenia and checks that Wykonaj runs only the handler whose
 * name matches exactly and passes it the parameter. Any other name runs nothing, returns false and
 * raises one warning report whose message quotes that name.
 */
#include "editor/Polecenia.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Polecenia, WykonujeObslugeDokladnieTejNazwy)
{
    TPolecenia polecenia;
    QStringList wywolania;
    polecenia.Dodaj("LiczbaSegmentow", [&](const QString& p1) { wywolania << "L" + p1; });
    polecenia.Dodaj("ZaznaczWszystko", [&](const QString&) { wywolania << "Z"; });
    taktikon::test::Raporty raporty;
    EXPECT_TRUE(polecenia.Wykonaj("LiczbaSegmentow", "36"));
    EXPECT_TRUE(polecenia.Wykonaj("ZaznaczWszystko", ""));
    EXPECT_EQ(wywolania, (QStringList { "L36", "Z" }));
    EXPECT_TRUE(raporty.kody.isEmpty());
    EXPECT_EQ(polecenia.Nazwy(), (QStringList { "LiczbaSegmentow", "ZaznaczWszystko" }));
}

TEST(Polecenia, NieznanaNazwaZgloszona)
{
    TPolecenia polecenia;
    bool wywolane = false;
    polecenia.Dodaj("ZaznaczWszystko", [&](const QString&) { wywolane = true; });
    // A different case, a trailing space and the empty name all count as unknown; a fresh Raporty
    // for each name keeps every check to that name's single report.
    for (const QString nazwa : { "zaznaczwszystko", "ZaznaczWszystko ", "Cokolwiek", "" }) {
        taktikon::test::Raporty raporty;
        EXPECT_FALSE(polecenia.Wykonaj(nazwa, "x"));
        EXPECT_EQ(raporty.kody, QStringList { "UFE.W.844" });
        EXPECT_EQ(raporty.wiadomosci, QStringList { "Nieznane polecenie '" + nazwa + "'" });
    }
    EXPECT_FALSE(wywolane);
}

} // namespace
