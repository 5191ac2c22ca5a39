/*
 * Loads the batch-size table and rolls amounts from it. Load collects rows in a local map and
 * replaces the table only once every check has passed. RollAmount gets its row through ForWave,
 * then draws from the range of the monster's type.
 */
#include "battle/spawning/WaveAmountMonstersConfig.h"

#include <charconv>
#include <string>

#include "core/ConfigReader.h"
#include "engine/random/Random.h"

namespace battle {

namespace {

// Equal bounds are allowed and give a fixed amount. The range is returned even after an error, so
// the caller checks reader.Ok().
MinMaxAmountMonster ReadRange(content::ConfigReader& reader, const content::ConfigNode& node) {
    MinMaxAmountMonster range;
    range.minAmount = node["minAmount"].AsInt();
    range.maxAmount = node["maxAmount"].AsInt();
    if (reader.Ok() && range.maxAmount < range.minAmount)
        reader.Report(node.Path() + ".maxAmount", "expected at least minAmount");
    return range;
}

// from_chars stops quietly at the first character it can't use, so "12a" would pass as 12 without
// the ptr == end test. A number too large for int fails through ec.
bool ParseWave(const std::string& text, int& wave) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, wave);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

bool WaveAmountMonstersConfig::Load(content::ConfigReader& reader, WaveAmountMonstersConfig& out) {
    content::ConfigNode map = reader.Root()["WaveAmountMonsterMap"];
    if (reader.Ok() && !map.IsObject()) map.Fail("an object");
    if (!reader.Ok()) return false;

    std::map<int, MinMaxAmountMonsterType> rows;
    for (const auto& item : map.Raw()->items()) {
        content::ConfigNode row = map[item.key()];
        int wave = 0;
        if (!ParseWave(item.key(), wave) || wave < 1) {
            reader.Report(row.Path(), "expected a wave number of 1 or more as key");
            return false;
        }
        MinMaxAmountMonsterType entry;
        entry.weak = ReadRange(reader, row["weak"]);
        entry.normal = ReadRange(reader, row["normal"]);
        entry.hard = ReadRange(reader, row["hard"]);
        if (!reader.Ok()) return false;
        rows[wave] = entry;
    }
    // The map iterates in ascending order, so this counts the unbroken run from 1. Keys 1, 2, 4
    // give a run of 2 against 3 rows, and wave 3 is reported as missing.
    int expected = 1;
    for (const auto& [wave, row] : rows) {
        if (wave != expected) break;
        ++expected;
    }
    const int contiguous = expected - 1;
    if (contiguous != static_cast<int>(rows.size()) || contiguous < MinimumWaves) {
        reader.Report(map.Path() + "." + std::to_string(contiguous + 1),
                      "missing: expected every wave from 1 to at least " +
                          std::to_string(MinimumWaves) + " without gaps");
        return false;
    }
    out.WaveAmountMonsterMap = std::move(rows);
    return true;
}

const MinMaxAmountMonsterType* WaveAmountMonstersConfig::ForWave(int wave) const {
    if (WaveAmountMonsterMap.empty()) return nullptr;
    // The row wanted is the last key not above the wave. With keys 1 to 16, wave 7 finds 8 and
    // steps back to 7, wave 20 finds the end and steps back to 16, and wave 0 finds the first key,
    // which has no predecessor.
    auto it = WaveAmountMonsterMap.upper_bound(wave);
    if (it == WaveAmountMonsterMap.begin()) return &it->second;
    return &std::prev(it)->second;
}

int WaveAmountMonstersConfig::RollAmount(int wave, MonsterType type) const {
    const MinMaxAmountMonsterType* row = ForWave(wave);
    if (!row) return 1;
    const MinMaxAmountMonster* range = nullptr;
    switch (type) {
        case MonsterType::Weak:
            range = &row->weak;
            break;
        case MonsterType::Normal:
            range = &row->normal;
            break;
        case MonsterType::Hard:
            range = &row->hard;
            break;
        default:
            return 1;
    }
    if (range->minAmount < 0) return 1;
    // The upper bound of Range is exclusive, hence the + 1: a range of 2 to 4 calls Range(2, 5).
    return engine::Random::Range(range->minAmount, range->maxAmount + 1);
}

}  // namespace battle
