/*
 * Loads the shipped item content and checks it from both sides: the real files must load and be
 * complete, and copies with one piece of text changed must be refused with an error that locates
 * the fault. The edits are made on text in memory, so the shipped files are never written. Broken
 * item tables are loaded against the intact parameter tables, which leaves the edit as the only
 * cause of failure. The search texts are matched literally, spaces and line breaks included, so
 * reformatting a JSON file can make a case fail before its loader is even tried.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/ConfigReader.h"
#include "economy/items/AllItemsConfigs.h"
#include "economy/items/EquipmentData.h"
#include "economy/items/EquipmentParametersConfig.h"
#include "economy/items/EquipmentUiConfig.h"
#include "flow/GameAssets.h"
#include "flow/GameScene.h"

namespace economy {
namespace {

const std::filesystem::path ItemsDir = std::filesystem::path(GROVE_CONTENT_DIR) / "items";

// A file that cannot be opened gives an empty string instead of an error. Edited then reports it,
// because its search text is not found.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped file with the first `from` replaced by `to`.
std::string Edited(const char* file, const std::string& from, const std::string& to) {
    // Only the first match is changed, so the cases that expect a path under ItemsConfigs[0]
    // depend on the order of the items in the file.
    std::string text = ReadFile(ItemsDir / file);
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Calling replace with npos would throw, so after a failed search the text is returned
    // unchanged and the test goes on with its failure recorded.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

EquipmentParametersConfig ShippedParameters() {
    EquipmentParametersConfig parameters;
    auto reader = content::ConfigReader::FromFile(ItemsDir / "EquipmentParametersConfig.json");
    EXPECT_TRUE(EquipmentParametersConfig::Load(reader, parameters)) << reader.Error();
    return parameters;
}

TEST(ItemContent, ShipsSeveralPiecesPerSlotAndEveryTermInAllLanguages) {
    flow::GameAssets assets;
    std::string error;
    ASSERT_TRUE(content::GameScene::LoadAssets(GROVE_CONTENT_DIR, assets, error)) << error;
    std::array<int, EquipmentSlotCount> pieces{};
    // EXPECT rather than ASSERT, so one run lists all the missing terms instead of the first one.
    auto expectTerm = [&](const std::string& term) {
        EXPECT_TRUE(assets.localization.HasTerm(term)) << term;
    };
    for (const auto& config : assets.items.ItemsConfigs()) {
        expectTerm(config->ItemName());
        expectTerm(config->ItemName2());
        expectTerm(config->ItemDescription());
        expectTerm(config->ItemDescription2());
        // The cast gives null for a null pointer or another data class. Such an item still has its
        // terms checked but counts towards no slot.
        if (auto* data = dynamic_cast<const EquipmentData*>(config->EquipmentData()))
            ++pieces[static_cast<std::size_t>(data->EquipmentSlot)];
    }
    for (std::size_t slot = 0; slot < pieces.size(); ++slot)
        EXPECT_GE(pieces[slot], 2) << EquipmentSlotNames[slot];
    for (const std::string& rarity : assets.equipmentUi.RarityTexts) expectTerm(rarity);
    for (const TalentUiData& talent : assets.talents.Talents) {
        expectTerm(talent.Title);
        expectTerm(talent.Description);
    }
    EXPECT_FALSE(assets.items.DefaultEquippedItemsConfigs().empty());
}

// One edit of a shipped file, replacing `from` by `to`, and a part of the error it must cause.
struct BrokenEdit {
    const char* what;
    std::string from;
    std::string to;
    std::string expected;
};

// A broken item file stops loading with the file, the JSON path and what was wrong.
TEST(ItemContent, ABrokenReferenceNamesTheFileAndPath) {
    // The ids are chosen to fail for one reason each. "NoSuchId1" has the nine characters an id
    // needs, so it fails on lookup and not on shape, while "Weap-Ash1" is also nine long and fails
    // only for its hyphen. The outfit rows include the list's key and line break so that the edit
    // lands in the outfit and not on the item's own ItemId.
    const BrokenEdit cases[] = {
        {"outfit id", "\"DefaultEquippedItemsConfigs\": [\n        \"WeapAsh01\"",
         "\"DefaultEquippedItemsConfigs\": [\n        \"NoSuchId1\"",
         "$.DefaultEquippedItemsConfigs[0]: \"NoSuchId1\" is not the id of an equipment item"},
        {"outfit names a resource", "\"DefaultEquippedItemsConfigs\": [\n        \"WeapAsh01\"",
         "\"DefaultEquippedItemsConfigs\": [\n        \"TicketDg1\"",
         "\"TicketDg1\" is not the id of an equipment item"},
        {"slot", "\"EquipmentSlot\": \"Weapon\"", "\"EquipmentSlot\": \"Hat\"",
         "$.ItemsConfigs[0].EquipmentData.EquipmentSlot: expected one of"},
        {"resource type", "\"ResourceTypeConfig\": \"Ticket\"", "\"ResourceTypeConfig\": \"Coin\"",
         "ResourceData.ResourceTypeConfig: expected one of"},
        {"ticket as slot-based", "\"ResourceTypeConfig\": \"EquipmentPart\"",
         "\"ResourceTypeConfig\": \"Ticket\"", "tickets are ResourceData"},
        {"main parameter", "\"MainParameter\": \"Damage\"", "\"MainParameter\": \"Speed\"",
         "$.ItemsConfigs[0].EquipmentData.MainParameter"},
        {"duplicate id", "\"ItemId\": \"WeapThn02\"", "\"ItemId\": \"WeapAsh01\"",
         "duplicate id \"WeapAsh01\""},
        {"id shape", "\"ItemId\": \"WeapAsh01\"", "\"ItemId\": \"Weap-Ash1\"",
         "$.ItemsConfigs[0].ItemId: expected an id of 9 letters or digits"},
        {"two weapon parts", "\"ResourceTypeConfig\": \"ScrollOfEnchant\"",
         "\"ResourceTypeConfig\": \"EquipmentPart\"",
         "a second EquipmentPart configuration for slot \"Weapon\""},
        {"polymorphic class", "\"type\": \"EquipmentData\"", "\"type\": \"Weapon\"",
         "$.ItemsConfigs[0].EquipmentData.type"},
    };
    const EquipmentParametersConfig parameters = ShippedParameters();
    for (const BrokenEdit& c : cases) {
        auto reader = content::ConfigReader::FromText(Edited("AllItemsConfigs.json", c.from, c.to),
                                                      "AllItemsConfigs.json");
        // A new object for each case, so that the emptiness check below speaks of this load alone.
        AllItemsConfigs items;
        EXPECT_FALSE(AllItemsConfigs::Load(reader, parameters, items)) << c.what;
        EXPECT_NE(reader.Error().find("AllItemsConfigs.json: "), std::string::npos) << c.what;
        EXPECT_NE(reader.Error().find(c.expected), std::string::npos)
            << c.what << ": " << reader.Error();
        // A fault can sit behind items that were already read correctly, and those must not remain
        // in the result either.
        EXPECT_TRUE(items.ItemsConfigs().empty()) << c.what << ": nothing half-loaded";
    }
}

TEST(ItemContent, ParameterTablesNeedEverySlotAndSixRarities) {
    // The rarity row puts one well-formed entry in front of the existing six, so the count of 7 is
    // the only thing wrong. The slot row turns another slot's entry into a second "Weapon".
    const BrokenEdit cases[] = {
        {"slot twice", "\"Slot\": \"Neklace\"", "\"Slot\": \"Weapon\"",
         "duplicate entry for slot \"Weapon\""},
        {"rarity count", "\"ParametersDataByRarities\": [\n",
         "\"ParametersDataByRarities\": [\n{\"Value\": 1, \"ModifyerType\": \"Base\"},\n",
         "expected 6 entries (one per rarity, Common to Epic), found 7"},
        {"kind", "\"ModifyerType\": \"BaseMultiplier\"", "\"ModifyerType\": \"Times\"",
         "ModifyerType: expected one of"},
    };
    for (const BrokenEdit& c : cases) {
        auto reader =
            content::ConfigReader::FromText(Edited("EquipmentParametersConfig.json", c.from, c.to),
                                            "EquipmentParametersConfig.json");
        EquipmentParametersConfig parameters;
        EXPECT_FALSE(EquipmentParametersConfig::Load(reader, parameters)) << c.what;
        EXPECT_NE(reader.Error().find(c.expected), std::string::npos)
            << c.what << ": " << reader.Error();
        // As with the items, a refused table must leave no entries behind for a caller to use.
        EXPECT_TRUE(parameters.EquipmentDataByRarities.empty()) << c.what;
    }
}

}  // namespace
}  // namespace economy
