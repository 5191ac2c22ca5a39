#pragma once
// The pickups' configuration: per DropItemType the template gem (Exp) or the drop data (Food,
// Magnet). Read from content/AllDropItemsConfig.json; BuildTemplates makes the view templates.
#include <array>
#include <map>
#include <memory>

#include "battle/drops/DropItemType.h"
#include "battle/drops/ExpDropItem.h"
#include "battle/drops/FoodDropData.h"
#include "battle/drops/MagnetDropData.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}
namespace engine {
class Scene;
}

namespace battle {

struct DropItemConfig {
    battle::DropItemType DropItemType = battle::DropItemType::Exp;
    ExpDropItem* DropItem = nullptr;                     // Exp only
    olm::quillon::IData<IDropItem>* DropData = nullptr;  // Food and Magnet
};

class AllDropItemsConfig final : public engine::Object {
  public:
    AllDropItemsConfig() : engine::Object("AllDropItemsConfig") {}

    std::map<DropItemType, DropItemConfig> AllDropItemsConfigsMap;
    // Trigger radius of each gem tier's template, smallest tier first.
    std::array<float, ExpDropItem::TierCount> ExpViewRadii{0.3f, 0.4f, 0.5f};

    // "AllDropItemsConfigsMap": [{"DropItemType": "Exp", "DropItem": {"type": "ExpDropItem",
    //   "ExpViewList": [{"Radius": r}, x3]}}, {"DropItemType": "Food", "DropData": {"type":
    //   "FoodDropData", "HealthThreshold": 0..100, "DropFoodView": {"Radius": r}}},
    //   {"DropItemType": "Magnet", "DropData": {"type": "MagnetDropData", "DropMagnetView":
    //   {"Radius": r}}}]. Each type exactly once; radii above 0. On a fault `out` is untouched.
    static bool Load(content::ConfigReader& reader, AllDropItemsConfig& out);

    // The gem, food and magnet view templates under the scene's asset root, inactive.
    void BuildTemplates(engine::Scene& scene);

    // Null for a type without an entry.
    const DropItemConfig* Find(DropItemType type) const;

    // Code-built configurations (tests, tools) set the records here; Load does the same.
    void SetExp(std::unique_ptr<ExpDropItem> item);
    void SetFood(std::unique_ptr<FoodDropData> data);
    void SetMagnet(std::unique_ptr<MagnetDropData> data);

  private:
    std::unique_ptr<ExpDropItem> _exp;
    std::unique_ptr<FoodDropData> _food;
    std::unique_ptr<MagnetDropData> _magnet;
};

}  // namespace battle
