/*
 * Checks that each test gets a non-empty data folder path.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

TEST(Srodowisko, KazdyTestMaWlasnyFolderDanych)
{
    EXPECT_FALSE(taktikon::test::dataDir().isEmpty());
}
