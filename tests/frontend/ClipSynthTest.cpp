/*
 * Checks how a clip name selects a recipe and what the generated samples look like. Generate takes
 * nothing but the name, so the tests need no audio files or device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../../frontend/model/ClipSynth.h"

namespace {

using frontend::ClipSynth;
using Recipe = frontend::ClipSynth::Recipe;

TEST(ClipSynth, NamesPickTheirRecipe) {
    // Names are recognised by a word inside them; one without a known word, such as "Whatever",
    // falls back to Blip.
    const std::pair<const char*, Recipe> cases[] = {
        {"MusicBattle", Recipe::Music}, {"MainTheme", Recipe::Music},
        {"HeroHit", Recipe::Hit},       {"BowShot", Recipe::Shot},
        {"GemPick", Recipe::Pickup},    {"LevelUp", Recipe::LevelUp},
        {"ButtonClick", Recipe::Click}, {"BossRoar", Recipe::Boss},
        {"PlayerDeath", Recipe::Death}, {"Whatever", Recipe::Blip},
    };
    for (const auto& [name, recipe] : cases) EXPECT_EQ(ClipSynth::RecipeFor(name), recipe) << name;
}

TEST(ClipSynth, ClipsAreStereoBoundedAndRepeatable) {
    for (const char* name : {"MusicBattle", "HeroHit", "BowShot", "GemPick", "LevelUp",
                             "ButtonClick", "BossRoar", "PlayerDeath", "Whatever"}) {
        const auto clip = ClipSynth::Generate(name);
        ASSERT_FALSE(clip.empty()) << name;
        // Left and right samples alternate in one array, so an odd size would mean a broken last
        // pair.
        EXPECT_EQ(clip.size() % 2, 0u) << name;
        // The peak is the largest absolute sample, widened to int before abs. It must lie between
        // 1000 and 32000, below the 16-bit limit of 32767.
        int peak = 0;
        for (auto v : clip) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 1000) << name << " is audible";
        EXPECT_LT(peak, 32000) << name << " never clips";
        EXPECT_EQ(clip, ClipSynth::Generate(name)) << name;
    }
    // Music loops on whole bars: exactly 8 seconds.
    EXPECT_EQ(ClipSynth::Generate("MusicBattle").size(),
              static_cast<size_t>(8 * ClipSynth::SampleRate * 2));
}

}  // namespace
