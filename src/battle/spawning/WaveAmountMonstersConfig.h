#pragma once
// Batch sizes of ordinary monsters by 1-based wave number, one inclusive range per weak,
// normal and hard kinds. Read from content/WaveAmountMonstersConfig.json.
#include <map>

#include "battle/monsters/MonsterTypes.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace battle {

struct MinMaxAmountMonster {
    int minAmount = 1;
    int maxAmount = 1;  // inclusive
};

struct MinMaxAmountMonsterType {
    MinMaxAmountMonster weak;
    MinMaxAmountMonster normal;
    MinMaxAmountMonster hard;
};

class WaveAmountMonstersConfig : public engine::Object {
  public:
    WaveAmountMonstersConfig() : engine::Object("WaveAmountMonstersConfig") {}

    // A main-line run reaches waves 1 ... 16 (the third boss comes when wave 15 ends).
    static constexpr int MinimumWaves = 16;

    std::map<int, MinMaxAmountMonsterType> WaveAmountMonsterMap;

    // Keys must be 1, 2, ... N without gaps, N >= MinimumWaves; maxAmount >= minAmount.
    static bool Load(content::ConfigReader& reader, WaveAmountMonstersConfig& out);

    // The row of a 1-based wave. An endless run outlives any table, so waves past the last key
    // use the last row; waves below 1 use the first. Null only for an empty table.
    const MinMaxAmountMonsterType* ForWave(int wave) const;
    // Batch size of one regular spawn: a uniform whole number in [min, max] for weak, normal
    // and hard kinds (1 when minAmount is negative), 1 for every other type or without a row.
    int RollAmount(int wave, MonsterType type) const;
};

}  // namespace battle
