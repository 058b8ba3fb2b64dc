/*
 * expectNear checks both coordinates within one tolerance; values copies a TListaPunktow into a
 * vector so whole lists compare with ==.
 */
#pragma once
// Small checks shared by the geometry tests.

#include "shared/DMPunkty.h"

#include <gtest/gtest.h>

namespace taktikon::test {

inline void expectNear(TGPPointF actual, TGPPointF expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

// Dereferences every element, so the list must hold no null entries.
inline std::vector<TGPPointF> values(const TListaPunktow& list)
{
    std::vector<TGPPointF> out;
    for (const auto& p : list)
        out.push_back(*p);
    return out;
}

} // namespace taktikon::test
