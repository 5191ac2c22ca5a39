/*
 * Reads the hero's regeneration percentage and stores it only once the reader reports no failure.
 */
#include "battle/units/PlayerSpawnConfig.h"

#include "core/ConfigReader.h"

namespace battle {

bool PlayerSpawnConfig::Load(content::ConfigReader& reader, PlayerSpawnConfig& out) {
    const content::ConfigNode node = reader.Root()["HealthRegeneration"];
    const float regeneration = node.AsFloat();
    // Both ends are allowed: 0 and 100 pass, 100.5 fails.
    if (node.Exists() && (regeneration < 0.0f || regeneration > 100.0f))
        node.Fail("a percentage from 0 to 100");
    if (!reader.Ok()) return false;
    out.HealthRegeneration = regeneration;
    return true;
}

}  // namespace battle
