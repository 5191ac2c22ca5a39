/*
 * Checks that chapter numbers map to distinct looks and that numbers outside the palettes wrap
 * round, with the fog colour standing for the whole look.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "../../frontend/model/ChapterLook.h"

namespace {

using frontend::ChapterLook;

std::tuple<float, float, float> Fog(const ChapterLook& look) {
    return {look.fog.r, look.fog.g, look.fog.b};
}

TEST(ChapterLook, EachChapterHasItsOwnPlaceAndTheEndlessOneToo) {
    std::set<std::tuple<float, float, float>> fogs;
    for (int chapter : {1, 2, 3, -1}) {
        const ChapterLook look = ChapterLook::For(chapter);
        fogs.insert(Fog(look));
        EXPECT_GE(look.leaves.a, 0.0f) << chapter;
        EXPECT_LE(look.leaves.a, 1.0f) << chapter;
        EXPECT_NE(look.groundA.g, look.groundB.g) << chapter << ": the checker shows";
    }
    // Equal fogs would merge in the set and leave fewer than four.
    EXPECT_EQ(fogs.size(), 4u);
    // Chapters past the last palette cycle through the main line; none falls off the end.
    EXPECT_EQ(Fog(ChapterLook::For(4)), Fog(ChapterLook::For(1)));
    EXPECT_EQ(Fog(ChapterLook::For(0)), Fog(ChapterLook::For(1)));
    // 1000 % 3 is 1, so chapter 1's look is expected; a remainder of 0 would mean chapter 3.
    EXPECT_EQ(Fog(ChapterLook::For(1000)), Fog(ChapterLook::For(1000 % 3 == 0 ? 3 : 1000 % 3)));
}

}  // namespace
