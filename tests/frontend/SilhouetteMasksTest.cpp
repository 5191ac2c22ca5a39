/*
 * Checks the comparison of outlines by painting tiny pictures and adding them as masks. Add
 * separates figure from background by colour, and later calls refer to the masks by the order in
 * which they were added.
 */
#include <gtest/gtest.h>

#include "../../frontend/model/SilhouetteMasks.h"

namespace {

using frontend::SilhouetteMasks;

constexpr std::uint8_t Background[3] = {10, 20, 30};

// A 4 x 4 picture on the background with the cells marked '#' painted.
std::vector<std::uint8_t> Picture(const char* rows) {
    // Three bytes per cell in reading order, so 16 characters give the 48 bytes of a 4 by 4
    // picture.
    std::vector<std::uint8_t> rgb;
    for (const char* c = rows; *c; ++c) {
        const bool on = *c == '#';
        for (int k = 0; k < 3; ++k)
            rgb.push_back(on ? std::uint8_t{200} : static_cast<std::uint8_t>(Background[k] + 5));
    }
    return rgb;
}

TEST(SilhouetteMasks, DifferenceIsTheUnsharedShareOfTheJointArea) {
    SilhouetteMasks masks;
    masks.Add(Picture("##..##.........."), 4, 4, Background);
    masks.Add(Picture("##..##.........."), 4, 4, Background);
    masks.Add(Picture("#...#...#...#..."), 4, 4, Background);
    masks.Add(Picture("..........##..##"), 4, 4, Background);
    masks.Add(Picture("................"), 4, 4, Background);
    EXPECT_EQ(masks.Area(0), 4) << "near-background pixels stay out";
    // Masks 0 and 2 cover four cells each and share two, so the joint area is 4 + 4 - 2 = 6 and
    // the difference 1 - 2/6.
    const struct {
        int a, b;
        double difference;
    } cases[] = {
        {0, 1, 0.0},              // the same outline
        {0, 2, 1.0 - 2.0 / 6.0},  // share two of six
        {0, 3, 1.0},              // apart
        {4, 4, 1.0},              // nothing drawn is never "alike"
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(masks.Difference(c.a, c.b), c.difference);
    const SilhouetteMasks::Closest closest = masks.ClosestPair();
    EXPECT_EQ(closest.a, 0);
    EXPECT_EQ(closest.b, 1);
    EXPECT_DOUBLE_EQ(closest.difference, 0.0);
    // Without masks there is no pair, which -1 reports.
    EXPECT_EQ(SilhouetteMasks{}.ClosestPair().a, -1);
}

}  // namespace
