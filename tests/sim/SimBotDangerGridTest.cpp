// The bot's danger test through ground cells answers as the walk over every monster does.
#include "play/devtools/SimBotDangerGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Builds a SimBotDangerGrid around a hero and compares its answers with a plain distance check
// over all monsters. The stream supplies repeatable positions for monsters and query points. Query
// points stay within Reach of the hero, the area the grid is built for, while monsters may lie
// well beyond it.
constexpr float Reach = 30.0f;
constexpr float Radius = 2.5f;

// Measures on the ground only, ignoring height. The comparison is strict, so a monster exactly
// Radius away is no danger.
bool AnyWithinByWalk(const std::vector<engine::Vector3>& monsters, engine::Vector3 p) {
    for (const engine::Vector3& m : monsters) {
        const float dx = m.x - p.x, dz = m.z - p.z;
        if (dx * dx + dz * dz < Radius * Radius) return true;
    }
    return false;
}

// A fixed stream of floats in [lo, hi): the same cases on every run.
struct Stream {
    std::uint32_t state;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a fraction from 0 to just under 1, and a float
        // holds 24-bit integers exactly. A shifted state of 8388608 gives 0.5, the middle of the
        // range.
        return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

TEST(SimBotDangerGrid, AnswersAsTheWalkOverEveryMonster) {
    struct Case {
        const char* what;
        engine::Vector3 hero;
        int monsters;
        float spread;  // monsters lie within this of the hero, on each axis
    };
    const Case cases[] = {
        {"none", {0.0f, 0.0f, 0.0f}, 0, 1.0f},
        {"a crowd around the hero", {3.5f, 0.0f, -7.25f}, 400, 20.0f},
        {"many beyond the reach", {-120.0f, 0.0f, 64.0f}, 600, 90.0f},
        {"a dense knot", {0.0f, 0.0f, 0.0f}, 300, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stream random{7};
        std::vector<engine::Vector3> monsters;
        for (int i = 0; i < c.monsters; ++i)
            monsters.push_back({c.hero.x + random.Next(-c.spread, c.spread), 0.0f,
                                c.hero.z + random.Next(-c.spread, c.spread)});
        // Right at the radius of a point, on either side of it.
        monsters.push_back({c.hero.x + 10.0f + Radius, 0.0f, c.hero.z});
        // These two are added in every case, even the one that asks for no monsters. They belong
        // to the two fixed query points that open the list below.
        monsters.push_back({c.hero.x - 10.0f - std::nextafter(Radius, 0.0f), 0.0f, c.hero.z});
        battle::SimBotDangerGrid grid;
        grid.Build(c.hero, Reach, Radius, monsters);

        std::vector<engine::Vector3> points = {{c.hero.x + 10.0f, 0.0f, c.hero.z},
                                               {c.hero.x - 10.0f, 0.0f, c.hero.z}};
        for (int i = 0; i < 3000; ++i) {
            const engine::Vector3 p{c.hero.x + random.Next(-Reach, Reach), 0.0f,
                                    c.hero.z + random.Next(-Reach, Reach)};
            const float dx = p.x - c.hero.x, dz = p.z - c.hero.z;
            // The draws fill a square, so its corners are dropped: an offset of 25 on both axes is
            // about 35.4 away, past the reach of 30.
            if (dx * dx + dz * dz < Reach * Reach) points.push_back(p);
        }
        int dangerous = 0;
        for (const engine::Vector3& p : points) {
            const bool expected = AnyWithinByWalk(monsters, p);
            dangerous += expected;
            ASSERT_EQ(grid.AnyWithin(p), expected) << p.x << ", " << p.z;
        }
        // A grid that always answered no could agree by luck, so some points must be dangerous.
        if (c.monsters > 0) {
            EXPECT_GT(dangerous, 0);
        }
        // Comparisons with NaN are false, so the plain walk would find nothing either.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        EXPECT_FALSE(grid.AnyWithin({nan, 0.0f, nan}));
    }
}

}  // namespace
