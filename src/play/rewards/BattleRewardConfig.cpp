/*
 * Reads every reward amount into a local object, checks the ranges on the way, and copies the
 * values to the caller's object only if the reader has no error. No check returns early, so the
 * fields after a bad one are still read and checked.
 */
#include "play/rewards/BattleRewardConfig.h"

#include "core/ConfigReader.h"

namespace battle {
namespace {

float ReadAmount(const content::ConfigNode& node) {
    const float value = node.AsFloat();
    // Written as a negated comparison so that NaN fails too: every comparison with NaN is false,
    // and a plain test for below zero would let it through. The range is tested only on a node
    // that exists.
    if (node.Exists() && !(value >= 0.0f)) node.Fail("an amount of 0 or more");
    return value;
}

}  // namespace

bool BattleRewardConfig::Load(content::ConfigReader& reader, BattleRewardConfig& out) {
    const content::ConfigNode root = reader.Root();
    BattleRewardConfig read;
    read.FirstChapterGold = ReadAmount(root["FirstChapterGold"]);
    read.ChapterGoldIncrement = ReadAmount(root["ChapterGoldIncrement"]);
    read.FirstChapterExp = ReadAmount(root["FirstChapterExp"]);
    read.ChapterExpIncrement = ReadAmount(root["ChapterExpIncrement"]);
    read.FirstChapterEnchantScrolls = ReadAmount(root["FirstChapterEnchantScrolls"]);
    read.FirstChapterEquipmentParts = ReadAmount(root["FirstChapterEquipmentParts"]);
    const content::ConfigNode chance = root["DropChance"];
    read.DropChance = ReadAmount(chance);
    // ReadAmount has already refused negative values, so only the upper end is left: 100 passes,
    // 100.5 fails.
    if (chance.Exists() && read.DropChance > 100.0f) chance.Fail("a percentage from 0 to 100");
    const content::ConfigNode threshold = root["EndlessWaveThreshold"];
    read.EndlessWaveThreshold = threshold.AsInt();
    if (threshold.Exists() && read.EndlessWaveThreshold < 0)
        threshold.Fail("a number of waves of 0 or more");
    read.EndlessChapterGold = ReadAmount(root["EndlessChapterGold"]);
    read.EndlessChapterExp = ReadAmount(root["EndlessChapterExp"]);
    read.EndlessChapterEnchantScrolls = ReadAmount(root["EndlessChapterEnchantScrolls"]);
    read.EndlessChapterEquipmentParts = ReadAmount(root["EndlessChapterEquipmentParts"]);
    if (!reader.Ok()) return false;
    // Copied one by one, which leaves the engine::Object part of the target alone. A new field
    // needs a line here as well as a read above, or it keeps its old value.
    out.FirstChapterGold = read.FirstChapterGold;
    out.ChapterGoldIncrement = read.ChapterGoldIncrement;
    out.FirstChapterExp = read.FirstChapterExp;
    out.ChapterExpIncrement = read.ChapterExpIncrement;
    out.FirstChapterEnchantScrolls = read.FirstChapterEnchantScrolls;
    out.FirstChapterEquipmentParts = read.FirstChapterEquipmentParts;
    out.DropChance = read.DropChance;
    out.EndlessWaveThreshold = read.EndlessWaveThreshold;
    out.EndlessChapterGold = read.EndlessChapterGold;
    out.EndlessChapterExp = read.EndlessChapterExp;
    out.EndlessChapterEnchantScrolls = read.EndlessChapterEnchantScrolls;
    out.EndlessChapterEquipmentParts = read.EndlessChapterEquipmentParts;
    return true;
}

}  // namespace battle
