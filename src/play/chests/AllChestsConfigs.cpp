/*
 * Reads a list of chest entries into template chests keyed by type, then builds the scene objects
 * that serve as their views. Load or SetChest comes first and BuildTemplates after it, because the
 * view pointers are set on the chests held at that moment; a chest put in later needs another
 * build. _owned holds the chests and radii, while ChestsConfigsMap holds plain pointers to the
 * same chests, so both maps have to change together. Loading stops at the first entry with a fault
 * and leaves the target unchanged.
 */
#include "play/chests/AllChestsConfigs.h"

#include <array>
#include <string>

#include "battle/monsters/BattleLayers.h"
#include "core/ConfigReader.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "play/chests/BattleChestView.h"
#include "play/chests/BossChest.h"
#include "play/chests/BossChestView.h"
#include "play/chests/InBattleChest.h"

namespace battle {

namespace {

// Same order as the drop weights: gold, food, magnet, bomb. BuildTemplates appends the props to
// the view in this order, so a change to one order has to be made in the other as well.
constexpr std::array<const char*, InBattleChest::ResultCount> PropNames{"Gold", "Food", "Magnet",
                                                                        "Bomb"};

float ReadRadius(content::ConfigNode chest) {
    content::ConfigNode view = chest.Optional("ConfigChestView");
    if (!view.Exists()) return 1.0f;
    if (!view.IsObject()) {
        view.Fail("an object");
        return 1.0f;
    }
    content::ConfigNode radius = view.Optional("Radius");
    const auto value = static_cast<float>(radius.AsDouble(1.0));
    // Checked after narrowing to float, so a tiny value such as 1e-50, which becomes 0, is refused
    // too.
    if (radius.Exists() && !(value > 0.0f)) radius.Fail("a radius above 0");
    return value;
}

// The "type" of `chest` must be `expected`.
bool CheckType(content::ConfigNode chest, const char* expected) {
    if (!chest.IsObject()) {
        chest.Fail("an object");
        return false;
    }
    content::ConfigNode type = chest["type"];
    const std::string name = type.AsString();
    if (!type.Exists()) return false;
    if (name != expected) {
        type.Fail(std::string("\"") + expected + "\"");
        return false;
    }
    return true;
}

std::unique_ptr<IChest> ReadBattleChest(content::ConfigNode chest) {
    if (!CheckType(chest, "InBattleChest")) return nullptr;
    content::ConfigNode weights = chest["ConfigDropWeights"];
    const std::size_t count = weights.Size();
    if (!weights.IsArray()) return nullptr;
    if (count != InBattleChest::ResultCount) {
        weights.Fail("four weights (gold, food, magnet, bomb)");
        return nullptr;
    }
    auto result = std::make_unique<InBattleChest>();
    for (std::size_t i = 0; i < count; ++i) {
        content::ConfigNode weight = weights.At(i);
        const int value = weight.AsInt();
        // A bad weight is reported but the loop goes on, so one load can name several. The chest
        // is still returned, and Load refuses it through reader.Ok().
        if (weight.Exists() && (value < 0 || value > AllChestsConfigs::MaxDropWeight))
            weight.Fail("a weight from 0 to " + std::to_string(AllChestsConfigs::MaxDropWeight));
        result->ConfigDropWeights.push_back(value);
    }
    return result;
}

std::unique_ptr<IChest> ReadBossChest(content::ConfigNode chest, ChestType key) {
    if (!CheckType(chest, "BossChest")) return nullptr;
    content::ConfigNode typeNode = chest["ChestType"];
    const std::string typeName = typeNode.AsString();
    if (!typeNode.Exists()) return nullptr;
    // The type stands in the entry and again in its chest, and the two must agree: a MiniBossChest
    // entry whose chest says BossChest is refused.
    if (typeName != ToString(key)) {
        typeNode.Fail("\"" + std::string(ToString(key)) + "\", the entry's own chest type");
        return nullptr;
    }
    auto result = std::make_unique<BossChest>();
    result->SetChestType(key);
    return result;
}

// Both kinds of view share this root: a trigger collider of the given radius, an animator with the
// open trigger, and the view component, which is returned so that the caller can link it to its
// chest.
template <class TView>
TView& BuildView(engine::Scene& scene, const std::string& name, float radius) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    // Chests are touched by the hero's body alone, like the drops.
    root.SetLayer(BattleLayers::Drops);
    root.AddComponent<engine::SphereCollider>(radius).SetIsTrigger(true);
    root.AddComponent<engine::Animator>().AddParameter(ChestView::OpenTrigger,
                                                       engine::AnimatorParameterType::Trigger);
    return root.AddComponent<TView>();
}

}  // namespace

bool AllChestsConfigs::Load(content::ConfigReader& reader, AllChestsConfigs& out) {
    content::ConfigNode list = reader.Root()["ChestsConfigsMap"];
    const std::size_t count = list.Size();
    if (!reader.Ok()) return false;
    std::map<ChestType, Owned> owned;
    for (std::size_t i = 0; i < count; ++i) {
        content::ConfigNode entry = list.At(i);
        content::ConfigNode typeNode = entry["ChestType"];
        const std::string typeName = typeNode.AsString();
        if (!reader.Ok()) return false;
        const auto type = ParseChestType(typeName);
        if (!type) {
            typeNode.Fail("BattleChest, BossChest or MiniBossChest");
            return false;
        }
        // Checked before the chest is read, so a repeated type fails the load instead of replacing
        // the earlier entry.
        if (owned.count(*type)) {
            reader.Report(typeNode.Path(), "duplicate entry for \"" + typeName + "\"");
            return false;
        }
        content::ConfigNode chest = entry["Chest"];
        Owned record;
        record.chest =
            *type == ChestType::BattleChest ? ReadBattleChest(chest) : ReadBossChest(chest, *type);
        // The radius lies inside the chest node, so it is looked at only when the chest itself
        // passed.
        if (reader.Ok()) record.viewRadius = ReadRadius(chest);
        if (!reader.Ok() || !record.chest) return false;
        owned[*type] = std::move(record);
    }
    // This destroys the chests of an earlier load, so old pointers in ChestsConfigsMap dangle
    // until they are cleared and rebuilt below. Moving the map does not move the chests
    // themselves, so the addresses taken afterwards hold.
    out._owned = std::move(owned);
    out.ChestsConfigsMap.clear();
    for (auto& [type, record] : out._owned) out.ChestsConfigsMap[type] = {record.chest.get()};
    return true;
}

// A null chest just removes the entry. The plain pointer is erased before its owner, and the new
// pointer is taken before the move empties the unique_ptr.
void AllChestsConfigs::SetChest(ChestType type, std::unique_ptr<IChest> chest, float viewRadius) {
    ChestsConfigsMap.erase(type);
    _owned.erase(type);
    if (!chest) return;
    ChestsConfigsMap[type] = {chest.get()};
    _owned[type] = {std::move(chest), viewRadius};
}

// Each call makes a new set of objects and points the chests at it, replacing the view pointers of
// an earlier call.
void AllChestsConfigs::BuildTemplates(engine::Scene& scene) {
    for (auto& [type, record] : _owned) {
        // The chest's concrete class picks the view, not the map key; the key only chooses the
        // name of a boss view. A chest of neither class is skipped and gets no view.
        if (auto* battleChest = dynamic_cast<InBattleChest*>(record.chest.get())) {
            auto& view = BuildView<BattleChestView>(scene, "BattleChestView", record.viewRadius);
            for (const char* name : PropNames) {
                engine::GameObject& prop = scene.CreateGameObject(name, &view.GetTransform());
                prop.SetActive(false);
                view.Props.push_back(&prop);
            }
            battleChest->ConfigChestView = &view;
        } else if (auto* bossChest = dynamic_cast<BossChest*>(record.chest.get())) {
            bossChest->ConfigChestView = &BuildView<BossChestView>(
                scene, type == ChestType::MiniBossChest ? "MiniBossChestView" : "BossChestView",
                record.viewRadius);
        }
    }
}

// The result points into the map itself, so it must not be kept across a new Load or a SetChest
// for the same type.
const ChestConfig* AllChestsConfigs::Find(ChestType type) const {
    auto it = ChestsConfigsMap.find(type);
    return it == ChestsConfigsMap.end() ? nullptr : &it->second;
}

}  // namespace battle
