/*
 * Checks two lookups that depend on nothing but their input: sprite names to icon code points, and
 * places on the ground to plants. An icon is picked by words inside the name, and 0 means there is
 * none. Plants are read back from the instance batches, where the fourth column of the rows holds
 * the position.
 */
#include <gtest/gtest.h>

#include "../../frontend/model/DecorField.h"
#include "../../frontend/model/IconTable.h"

namespace {

using frontend::DecorField;
using frontend::IconTable;

TEST(IconTable, SpriteNamesPickIcons) {
    EXPECT_EQ(IconTable::Find("Icon/Pause"), 0xF04Cu);
    EXPECT_EQ(IconTable::Find("Icon/Gold"), 0xF155u);
    EXPECT_EQ(IconTable::Find("GoldAppleIcon"), 0xF179u) << "the longer word wins";
    EXPECT_EQ(IconTable::Find("item_archer_gloves"), 0xF256u);
    EXPECT_EQ(IconTable::Find("part_gloves"), 0xF12Eu) << "a part, whatever slot it serves";
    EXPECT_EQ(IconTable::Find("UI/PanelBackground"), 0u);
    EXPECT_EQ(IconTable::Find("UI/RatingRow"), 0u) << "a panel, though its name holds a word";
    EXPECT_EQ(IconTable::Find("UI/Close"), 0xF00Du);
    EXPECT_EQ(IconTable::Find("UI/PatrolHero"), 0xF21Du) << "the patrol scene is a picture";
    EXPECT_EQ(IconTable::Find(""), 0u);
    // UTF-8 needs three bytes for 0xF04C but two for 0x44F, which is below 0x800. Code 0, no icon,
    // gives empty text.
    EXPECT_EQ(IconTable::Utf8(0xF04C), "\xEF\x81\x8C");
    EXPECT_EQ(IconTable::Utf8(0x44F), "\xD1\x8F");
    EXPECT_EQ(IconTable::Utf8(0), "");
}

TEST(DecorField, TheSameSpotAlwaysGrowsTheSamePlants) {
    frontend::InstanceBatches a, b;
    const int na = DecorField::Fill({30, 0, 30}, 25.0f, a);
    const int nb = DecorField::Fill({30, 0, 30}, 25.0f, b);
    EXPECT_GT(na, 0);
    EXPECT_EQ(na, nb);
    ASSERT_EQ(a.Opaque(frontend::Shape::Cone).size(), b.Opaque(frontend::Shape::Cone).size());
    EXPECT_EQ(a.Opaque(frontend::Shape::Cone)[0].rows[0][3],
              b.Opaque(frontend::Shape::Cone)[0].rows[0][3]);
}

TEST(DecorField, ChunkGrassStaysInsideItsSquare) {
    frontend::InstanceBatches out;
    const int tufts = DecorField::FillGrass({100, 1, 100}, 5.0f, {100, 1, 100}, 50.0f, out);
    ASSERT_GT(tufts, 0);
    for (const auto& i : out.Opaque(frontend::Shape::Cone)) {
        // Tufts may stray past the square's edge by up to one cell, so x may run from 95 -
        // CellSize to 105 + CellSize.
        EXPECT_GE(i.rows[0][3], 100.0f - 5.0f - DecorField::CellSize);
        EXPECT_LE(i.rows[0][3], 100.0f + 5.0f + DecorField::CellSize);
        EXPECT_GT(i.rows[1][3], 1.0f) << "on the ground's height";
    }
    // The square starts at 95 on both axes, far outside a radius of 20 about the origin.
    EXPECT_EQ(DecorField::FillGrass({100, 1, 100}, 5.0f, {0, 1, 0}, 20.0f, out), 0)
        << "nothing beyond the radius";
}

}  // namespace
