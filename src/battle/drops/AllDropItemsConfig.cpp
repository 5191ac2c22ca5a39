/*
 * Parses the pickup entries into records and later builds the view templates those records point
 * to. Load fills local records, checks each entry as it goes, and hands them to the target through
 * the setters only after the last check has passed. The setters keep an owning pointer and its map
 * entry in step, and Find reads the map alone. BuildTemplates has to run after Load or the
 * setters, because it writes view pointers into the records held at that moment; a record set
 * later gets none from that run.
 */
#include "battle/drops/AllDropItemsConfig.h"

#include <string>

#include "battle/drops/DropViews.h"
#include "battle/monsters/BattleLayers.h"
#include "core/ConfigReader.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {

// A view's "Radius", above 0; `fallback` when absent.
float ReadRadius(content::ConfigNode view, float fallback) {
    // An absent view is legal and takes the fallback, while a present value of another kind is a
    // fault.
    if (!view.IsObject()) {
        if (view.Exists()) view.Fail("an object");
        return fallback;
    }
    content::ConfigNode radius = view.Optional("Radius");
    const auto value = static_cast<float>(radius.AsDouble(fallback));
    // Written as a negated comparison so that NaN fails too. The test runs on the narrowed float,
    // so a tiny double that rounds to 0 is refused as well. The value is still returned after a
    // fault, so callers must look at the reader's state.
    if (radius.Exists() && !(value > 0.0f)) radius.Fail("a radius above 0");
    return value;
}

// The entry's polymorphic member must name `expected` in "type".
bool CheckType(content::ConfigNode node, const char* expected) {
    if (!node.IsObject()) {
        node.Fail("an object");
        return false;
    }
    content::ConfigNode type = node["type"];
    const std::string name = type.AsString();
    // Leaving here keeps a missing type from being reported a second time as a wrong name.
    if (!type.Exists()) return false;  // reported by the read
    if (name != expected) {
        type.Fail(std::string("\"") + expected + "\"");
        return false;
    }
    return true;
}

// The component belongs to the new scene object, so callers store the returned reference as a
// plain pointer and must not delete it.
template <class TView>
TView& BuildView(engine::Scene& scene, const std::string& name, float radius) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    root.SetLayer(BattleLayers::Drops);
    root.AddComponent<engine::SphereCollider>(radius).SetIsTrigger(true);
    return root.AddComponent<TView>();
}

}  // namespace

bool AllDropItemsConfig::Load(content::ConfigReader& reader, AllDropItemsConfig& out) {
    content::ConfigNode list = reader.Root()["AllDropItemsConfigsMap"];
    const std::size_t count = list.Size();
    if (!reader.Ok()) return false;

    // Starts from the target's current radii, which serve as fallbacks. With the defaults, views
    // of {"Radius": 0.35}, {} and {} give 0.35, 0.4 and 0.5.
    std::array<float, ExpDropItem::TierCount> radii = out.ExpViewRadii;
    auto food = std::make_unique<FoodDropData>();
    auto magnet = std::make_unique<MagnetDropData>();
    std::array<bool, DropItemTypeCount> seen{};
    for (std::size_t i = 0; i < count; ++i) {
        content::ConfigNode entry = list.At(i);
        content::ConfigNode typeNode = entry["DropItemType"];
        const std::string typeName = typeNode.AsString();
        // Checked before parsing, so a name that could not be read is not also reported as an
        // unknown type.
        if (!reader.Ok()) return false;
        const auto type = ParseDropItemType(typeName);
        if (!type) {
            typeNode.Fail("Magnet, Food or Exp");
            return false;
        }
        // The parser returns only enumerators 0 to 2, so the index fits the array.
        auto& wasSeen = seen[static_cast<std::size_t>(*type)];
        if (wasSeen) {
            reader.Report(typeNode.Path(), "duplicate entry for \"" + typeName + "\"");
            return false;
        }
        wasSeen = true;

        switch (*type) {
            case DropItemType::Exp: {
                content::ConfigNode item = entry["DropItem"];
                if (!CheckType(item, "ExpDropItem")) return false;
                content::ConfigNode views = item["ExpViewList"];
                const std::size_t tiers = views.Size();
                if (reader.Ok() && tiers != radii.size())
                    reader.Report(views.Path(), "expected 3 gem views (one per tier), found " +
                                                    std::to_string(tiers));
                // A wrong tier count has already been reported by now, so the loop does not start
                // and no index is asked for past a short list.
                for (std::size_t t = 0; t < radii.size() && reader.Ok(); ++t)
                    radii[t] = ReadRadius(views.At(t), radii[t]);
                break;
            }
            case DropItemType::Food: {
                content::ConfigNode data = entry["DropData"];
                if (!CheckType(data, "FoodDropData")) return false;
                content::ConfigNode threshold = data["HealthThreshold"];
                food->HealthThreshold = threshold.AsFloat();
                // Both ends are accepted, and the negated form also catches NaN.
                if (reader.Ok() &&
                    !(food->HealthThreshold >= 0.0f && food->HealthThreshold <= 100.0f))
                    threshold.Fail("a percentage from 0 to 100");
                food->ViewRadius = ReadRadius(data.Optional("DropFoodView"), food->ViewRadius);
                break;
            }
            case DropItemType::Magnet: {
                content::ConfigNode data = entry["DropData"];
                if (!CheckType(data, "MagnetDropData")) return false;
                magnet->ViewRadius =
                    ReadRadius(data.Optional("DropMagnetView"), magnet->ViewRadius);
                break;
            }
        }
        // Catches the faults that the cases above record without returning, such as a bad radius
        // or tier count.
        if (!reader.Ok()) return false;
    }
    // Goes in enumerator order and stops at the first gap: a list with only Exp reports Magnet. As
    // duplicates were refused, passing this loop means one entry of each type.
    for (int t = 0; t < DropItemTypeCount; ++t) {
        if (seen[static_cast<std::size_t>(t)]) continue;
        reader.Report(
            list.Path(),
            "missing the \"" + std::string(ToString(static_cast<DropItemType>(t))) + "\" entry");
        return false;
    }

    // The gem radii go to the configuration itself, not to the gem record; BuildTemplates pairs
    // them with the views by tier index.
    out.ExpViewRadii = radii;
    out.SetExp(std::make_unique<ExpDropItem>());
    out.SetFood(std::move(food));
    out.SetMagnet(std::move(magnet));
    return true;
}

// Records that are not set are skipped. Each call creates new objects and points the records at
// them.
void AllDropItemsConfig::BuildTemplates(engine::Scene& scene) {
    if (_exp) {
        for (std::size_t t = 0; t < _exp->ExpViewList.size(); ++t)
            _exp->ExpViewList[t] =
                &BuildView<DropExpView>(scene, "DropExpView" + std::to_string(t), ExpViewRadii[t]);
    }
    if (_food)
        _food->DropFoodView = &BuildView<DropFoodView>(scene, "DropFoodView", _food->ViewRadius);
    if (_magnet)
        _magnet->DropMagnetView =
            &BuildView<DropMagnetView>(scene, "DropMagnetView", _magnet->ViewRadius);
}

// The pointer goes into a map node: changes to other types leave it valid, but setting the same
// type again erases the node.
const DropItemConfig* AllDropItemsConfig::Find(DropItemType type) const {
    auto it = AllDropItemsConfigsMap.find(type);
    return it == AllDropItemsConfigsMap.end() ? nullptr : &it->second;
}

// The assignment destroys the old record while the map still points to it, so the entry is erased
// next. Passing null therefore removes the type, and Find returns null for it.
void AllDropItemsConfig::SetExp(std::unique_ptr<ExpDropItem> item) {
    _exp = std::move(item);
    AllDropItemsConfigsMap.erase(DropItemType::Exp);
    if (_exp) AllDropItemsConfigsMap[DropItemType::Exp] = {DropItemType::Exp, _exp.get(), nullptr};
}

// Same order as SetExp, but the record goes in the DropData slot and DropItem stays null.
// DropController uses that slot to tell items from gems.
void AllDropItemsConfig::SetFood(std::unique_ptr<FoodDropData> data) {
    _food = std::move(data);
    AllDropItemsConfigsMap.erase(DropItemType::Food);
    if (_food)
        AllDropItemsConfigsMap[DropItemType::Food] = {DropItemType::Food, nullptr, _food.get()};
}

void AllDropItemsConfig::SetMagnet(std::unique_ptr<MagnetDropData> data) {
    _magnet = std::move(data);
    AllDropItemsConfigsMap.erase(DropItemType::Magnet);
    if (_magnet)
        AllDropItemsConfigsMap[DropItemType::Magnet] = {DropItemType::Magnet, nullptr,
                                                        _magnet.get()};
}

}  // namespace battle
