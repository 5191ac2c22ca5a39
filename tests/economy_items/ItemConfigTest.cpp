/*
 * Checks that an item id is generated just once, from random letters and digits, and that an id
 * already present is returned unchanged.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "economy/items/ItemConfig.h"
#include "engine/random/Random.h"

namespace economy {
namespace {

TEST(ItemConfig, GenerateIdFillsOnlyAnEmptyIdWithLettersAndDigits) {
    // A fixed seed makes the generated id repeatable.
    engine::Random::InitState(3);
    ItemConfig fresh;
    const std::string id = fresh.GenerateId();
    EXPECT_EQ(id.size(), ItemConfig::ID_LENGHT);
    // The cast is needed because isalnum is undefined for negative char values.
    for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
    EXPECT_EQ(fresh.GenerateId(), id) << "a set id stays";

    ItemConfig authored("Authored1", ItemType::Resource);
    EXPECT_EQ(authored.GenerateId(), "Authored1");
}

}  // namespace
}  // namespace economy
