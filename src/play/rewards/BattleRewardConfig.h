#pragma once
// The battle reward's tuning: gold, account experience, enchant scrolls and equipment parts by
// chapter number (main line) or by wave (endless dungeon). Read from
// content/BattleRewardConfig.json.
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace battle {

class BattleRewardConfig : public engine::Object {
  public:
    BattleRewardConfig() : engine::Object("BattleRewardConfig") {}

    // Main line: amount = (first + increment x chapter number) x the share of waves reached.
    float FirstChapterGold = 0.0f;
    float ChapterGoldIncrement = 0.0f;
    float FirstChapterExp = 0.0f;
    float ChapterExpIncrement = 0.0f;
    float FirstChapterEnchantScrolls = 0.0f;  // per chapter number
    float FirstChapterEquipmentParts = 0.0f;  // per chapter number
    // Endless dungeon.
    float DropChance = 0.0f;                    // percent: the bonus scroll's chance
    int EndlessWaveThreshold = 0;               // waves per reward step; 0: no steps
    float EndlessChapterGold = 0.0f;            // per wave reached
    float EndlessChapterExp = 0.0f;             // per wave reached
    float EndlessChapterEnchantScrolls = 0.0f;  // per reward step
    float EndlessChapterEquipmentParts = 0.0f;  // per reward step

    // Every field is required and not negative; the chance is at most 100. Leaves `out`
    // untouched on failure.
    static bool Load(content::ConfigReader& reader, BattleRewardConfig& out);
};

}  // namespace battle
