/*
 * Fills one monster kind from its config node. All members are read first, and their ranges are
 * checked only if every read succeeded, with enum texts going through one shared helper.
 */
#include "battle/chapters/MonsterSpawnConfig.h"

#include <optional>
#include <string>

#include "core/ConfigReader.h"

namespace battle {

namespace {

// Returns the fallback for an absent node, and also after a fault, where it is a mere placeholder
// because the reader is no longer Ok.
template <class E, class Parse>
E ReadEnum(content::ConfigReader& reader, const content::ConfigNode& node, const char* what,
           Parse parse, E fallback) {
    if (!node.Exists()) return fallback;
    std::string text = node.AsString();
    if (!reader.Ok()) return fallback;
    std::optional<E> value = parse(text);
    if (!value) {
        reader.Report(node.Path(), "unknown " + std::string(what) + " \"" + text + "\"");
        return fallback;
    }
    return *value;
}

}  // namespace

// Writes straight into `out`, which may be half filled on failure; MonsterKindSet::Load therefore
// passes a fresh object and drops it. View pointers and skills are not touched.
bool MonsterSpawnConfig::Load(content::ConfigReader& reader, const content::ConfigNode& node,
                              MonsterSpawnConfig& out) {
    out.Amount = node["Amount"].AsInt();
    out.AttackDelay = node["AttackDelay"].AsFloat();
    out.AttackMultiplier = static_cast<float>(node.Optional("AttackMultiplier").AsDouble(1.0));
    // The two defaults work as a pair: a kind that sets only a minimum of 2 meets the default
    // maximum of 2 and is refused.
    out.MinHealthMultiplier = node.Optional("MinHealthMultiplier").AsInt(1);
    out.MaxHealthMultiplier = node.Optional("MaxHealthMultiplier").AsInt(2);
    out.MonsterType = ReadEnum(reader, node["MonsterType"], "MonsterType", ParseMonsterType,
                               battle::MonsterType::Weak);
    out.MonsterSpeedType = ReadEnum(reader, node["MonsterSpeedType"], "MonsterSpeedType",
                                    ParseMonsterSpeedType, battle::MonsterSpeedType::Normal);
    out.MonsterSpawnType = ReadEnum(reader, node.Optional("MonsterSpawnType"), "MonsterSpawnType",
                                    ParseMonsterSpawnType, battle::MonsterSpawnType::Standart);
    if (!reader.Ok()) return false;

    if (out.Amount < 1) reader.Report(node.Path() + ".Amount", "expected at least 1");
    if (!(out.AttackDelay > 0.0f))
        reader.Report(node.Path() + ".AttackDelay", "expected more than 0 seconds");
    // The health factor is drawn from [min, max): an empty range has nothing to draw.
    if (out.MinHealthMultiplier >= out.MaxHealthMultiplier)
        reader.Report(node.Path() + ".MaxHealthMultiplier",
                      "expected more than MinHealthMultiplier");
    return reader.Ok();
}

}  // namespace battle
