#pragma once
// How the hero is spawned: its view template and its regeneration. Read from
// content/PlayerSpawnConfig.json; the view template is bound by whoever builds it.
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace battle {

class PlayerView;

class PlayerSpawnConfig : public engine::Object {
  public:
    PlayerSpawnConfig() : engine::Object("PlayerSpawnConfig") {}

    battle::PlayerView* PlayerView = nullptr;  // the hero view template; not owned
    float HealthRegeneration = 0.0f;           // percent of MaxHealth per regeneration step

    // "HealthRegeneration" is required, 0 to 100. Leaves `out` untouched on failure.
    static bool Load(content::ConfigReader& reader, PlayerSpawnConfig& out);
};

}  // namespace battle
