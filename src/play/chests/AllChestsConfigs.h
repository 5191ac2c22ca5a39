#pragma once
// The chests' configuration: per ChestType the template chest (a battle chest with its drop
// weights, or a boss chest) and its view. Read from content/chests/AllChestsConfigs.json;
// BuildTemplates makes the view templates.
#include <map>
#include <memory>

#include "engine/scene/Object.h"
#include "play/chests/ChestType.h"
#include "play/chests/IChest.h"

namespace content {
class ConfigReader;
}
namespace engine {
class Scene;
}

namespace battle {

struct ChestConfig {
    IChest* Chest = nullptr;  // the template; owned by the configuration
};

class AllChestsConfigs final : public engine::Object {
  public:
    // Each weight at most this, so four of them always sum within one draw.
    static constexpr int MaxDropWeight = 1000000;

    AllChestsConfigs() : engine::Object("AllChestsConfigs") {}

    std::map<ChestType, ChestConfig> ChestsConfigsMap;

    // "ChestsConfigsMap": [{"ChestType": "BattleChest", "Chest": {"type": "InBattleChest",
    //   "ConfigDropWeights": [gold, food, magnet, bomb], "ConfigChestView": {"Radius": r}}},
    //   {"ChestType": "BossChest" | "MiniBossChest", "Chest": {"type": "BossChest",
    //   "ChestType": the same, "ConfigChestView": {"Radius": r}}}]. Each type at most once;
    // weights whole numbers from 0 to MaxDropWeight; radii above 0. On a fault `out` is
    // untouched.
    static bool Load(content::ConfigReader& reader, AllChestsConfigs& out);

    // The chest view templates under the scene's asset root, inactive.
    void BuildTemplates(engine::Scene& scene);

    // Null for a type without an entry.
    const ChestConfig* Find(ChestType type) const;
    // Code-built configurations (tests, tools) set the templates here; Load does the same.
    // `viewRadius` sizes the view template BuildTemplates makes.
    void SetChest(ChestType type, std::unique_ptr<IChest> chest, float viewRadius = 1.0f);

  private:
    struct Owned {
        std::unique_ptr<IChest> chest;
        float viewRadius = 1.0f;
    };
    std::map<ChestType, Owned> _owned;
};

}  // namespace battle
