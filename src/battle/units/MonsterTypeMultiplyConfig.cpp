/*
 * Turns the two JSON multiplier maps into fixed arrays indexed by enum value and looks rows up in
 * them. Load runs ReadMap once per enum; ReadMap parses each key, fills that row through a row
 * reader, then checks that no enumerator was left out. Problems are recorded on the reader instead
 * of being returned, so Load decides success by asking the reader once at the end.
 */
#include "battle/units/MonsterTypeMultiplyConfig.h"

#include <string>

#include "core/ConfigReader.h"

namespace battle {
namespace {

// The Exists test keeps the range complaint to keys that are present. Zero is accepted, so a row
// may cancel a stat entirely.
float Multiplier(const content::ConfigNode& row, const char* name) {
    const content::ConfigNode node = row[name];
    const float value = node.AsFloat();
    if (node.Exists() && value < 0.0f) node.Fail("a multiplier of at least 0");
    return value;
}

MonsterTypeConfig ReadTypeRow(const content::ConfigNode& row) {
    MonsterTypeConfig config;
    config.Health = Multiplier(row, "Health");
    config.Damage = Multiplier(row, "Damage");
    config.AttackSpeed = Multiplier(row, "AttackSpeed");
    config.AttackRange = Multiplier(row, "AttackRange");
    config.Exp = Multiplier(row, "Exp");
    return config;
}

MonsterSpeedTypeConfig ReadSpeedRow(const content::ConfigNode& row) {
    MonsterSpeedTypeConfig config;
    config.Health = Multiplier(row, "Health");
    config.Damage = Multiplier(row, "Damage");
    config.Speed = Multiplier(row, "Speed");
    return config;
}

// Reads a map keyed by enumerator names into `rows`; every name must be known and present.
template <class TEnum, class TRow, std::size_t N, class TParse, class TReadRow>
void ReadMap(const content::ConfigNode& map, std::array<TRow, N>& rows, TParse parse,
             TReadRow readRow) {
    if (!map.Exists()) return;
    if (!map.IsObject()) {
        map.Fail("an object keyed by type name");
        return;
    }
    // A default row is all 1.0 and looks like real data, so presence has to be tracked apart from
    // the rows.
    std::array<bool, N> seen{};
    for (const auto& [name, value] : map.Raw()->items()) {
        (void)value;
        // Looked up again through the node, not taken from the raw value, so that a failure can
        // name its JSON path.
        const content::ConfigNode row = map[name];
        const std::optional<TEnum> type = parse(name);
        if (!type) {
            row.Fail("a known type name");
            return;
        }
        // Relies on the enumerators running from 0 to N - 1, as does the loop below.
        const auto index = static_cast<std::size_t>(*type);
        rows[index] = readRow(row);
        seen[index] = true;
    }
    for (std::size_t i = 0; i < N; ++i)
        if (!seen[i]) map[std::string(ToString(static_cast<TEnum>(i)))];  // reports "missing"
}

}  // namespace

// The pointer refers into this object's own array, so a later Load changes the row it points to.
const MonsterTypeConfig* MonsterTypeMultiplyConfig::Find(MonsterType type) const {
    // A negative value would turn into a huge unsigned index, so the single upper-bound test
    // rejects both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < MonsterTypeMultiplierMap.size() ? &MonsterTypeMultiplierMap[index] : nullptr;
}

const MonsterSpeedTypeConfig* MonsterTypeMultiplyConfig::Find(MonsterSpeedType speedType) const {
    const auto index = static_cast<std::size_t>(speedType);
    return index < MonsterSpeedTypeMultiplierMap.size() ? &MonsterSpeedTypeMultiplierMap[index]
                                                        : nullptr;
}

bool MonsterTypeMultiplyConfig::Load(content::ConfigReader& reader,
                                     MonsterTypeMultiplyConfig& out) {
    const content::ConfigNode root = reader.Root();
    // Filled apart from `out`, so a failure halfway through cannot leave a mix of old and new
    // rows.
    std::array<MonsterTypeConfig, MonsterTypeCount> types{};
    std::array<MonsterSpeedTypeConfig, MonsterSpeedTypeCount> speeds{};
    ReadMap<MonsterType>(root["MonsterTypeMultiplierMap"], types, ParseMonsterType, ReadTypeRow);
    ReadMap<MonsterSpeedType>(root["MonsterSpeedTypeMultiplierMap"], speeds, ParseMonsterSpeedType,
                              ReadSpeedRow);
    if (!reader.Ok()) return false;
    out.MonsterTypeMultiplierMap = types;
    out.MonsterSpeedTypeMultiplierMap = speeds;
    return true;
}

}  // namespace battle
