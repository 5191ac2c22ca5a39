/*
 * Turns the JSON point lists into geometry, and the geometry into scene templates that spawning
 * copies. Load checks every entry in a local map and hands it to the config only when all of it
 * passes, so a failed load leaves the previous geometry in place. BuildTemplates walks that
 * geometry and fills the map that Find reads, so the order is Load, BuildTemplates, Find; before
 * the second step Find returns null.
 */
#include "battle/spawning/MonsterSpawnPresetsConfig.h"

#include <string>

#include "core/ConfigReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace battle {

namespace {

// Turns [3, -2] into (3, 0, -2). It stops at the first error and returns what it has so far, so
// callers must check reader.Ok() before using the result.
std::vector<engine::Vector3> ReadPoints(content::ConfigReader& reader,
                                        const content::ConfigNode& node) {
    std::vector<engine::Vector3> points;
    for (std::size_t i = 0, n = node.Size(); i < n && reader.Ok(); ++i) {
        content::ConfigNode point = node.At(i);
        if (point.Size() != 2 && reader.Ok()) {
            reader.Report(point.Path(), "expected [x, z]");
            break;
        }
        points.emplace_back(point.At(0).AsFloat(), 0.0f, point.At(1).AsFloat());
    }
    return points;
}

// Each point becomes a child of the root, and the preset stores the children's transforms. They
// have to be children, since RemapReferences translates these pointers to a copy's own objects.
// List order is kept, which keeps destination i paired with spawn point i.
template <class TPreset>
MonsterSpawnPreset& MakeTemplate(engine::Scene& scene, const char* name,
                                 const MonsterSpawnPresetGeometry& geometry) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    auto& preset = root.AddComponent<TPreset>();
    auto addPoints = [&](const std::vector<engine::Vector3>& points, const char* prefix,
                         std::vector<engine::Transform*>& out) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::GameObject& child = scene.CreateGameObject(
                std::string(prefix) + " " + std::to_string(i), &root.GetTransform());
            child.GetTransform().SetLocalPosition(points[i]);
            out.push_back(&child.GetTransform());
        }
    };
    addPoints(geometry.SpawnPoints, "SpawnPoint", preset.SpawnPoints);
    addPoints(geometry.DestinationPoints, "DestinationPoint", preset.DestinationPoints);
    return preset;
}

}  // namespace

bool MonsterSpawnPresetsConfig::Load(content::ConfigReader& reader,
                                     MonsterSpawnPresetsConfig& out) {
    content::ConfigNode map = reader.Root()["MonsterSpawnPresetMap"];
    if (reader.Ok() && !map.IsObject()) map.Fail("an object");
    if (!reader.Ok()) return false;

    std::map<MonsterSpawnType, MonsterSpawnPresetGeometry> geometry;
    for (const auto& item : map.Raw()->items()) {
        content::ConfigNode entry = map[item.key()];
        auto type = ParseMonsterSpawnType(item.key());
        // Standart is a valid spawn type but has no preset, so it is rejected like an unknown
        // name.
        if (!type || *type == MonsterSpawnType::Standart) {
            reader.Report(entry.Path(),
                          "unknown preset \"" + item.key() + "\" (expected Circle, Flock or Nest)");
            return false;
        }
        MonsterSpawnPresetGeometry shape;
        shape.SpawnPoints = ReadPoints(reader, entry["SpawnPoints"]);
        // Optional because only a flock needs destinations; the count check below demands them
        // there.
        shape.DestinationPoints = ReadPoints(reader, entry.Optional("DestinationPoints"));
        if (!reader.Ok()) return false;
        if (shape.SpawnPoints.empty())
            reader.Report(entry.Path() + ".SpawnPoints", "expected at least one point");
        // Surplus destinations are accepted: five spawn points fail with four destinations and
        // pass with six.
        if (*type == MonsterSpawnType::Flock &&
            shape.DestinationPoints.size() < shape.SpawnPoints.size())
            reader.Report(entry.Path() + ".DestinationPoints",
                          "expected one destination per spawn point");
        if (!reader.Ok()) return false;
        geometry[*type] = std::move(shape);
    }
    // The loop above sees only the keys that are present, so absent presets need a pass of their
    // own.
    for (MonsterSpawnType type :
         {MonsterSpawnType::Circle, MonsterSpawnType::Flock, MonsterSpawnType::Nest}) {
        if (!geometry.count(type)) {
            reader.Report(map.Path() + "." + std::string(ToString(type)), "missing");
            return false;
        }
    }
    out.Geometry = std::move(geometry);
    return true;
}

void MonsterSpawnPresetsConfig::BuildTemplates(engine::Scene& scene) {
    MonsterSpawnPresetMap.clear();
    for (const auto& [type, shape] : Geometry) {
        switch (type) {
            case MonsterSpawnType::Circle:
                MonsterSpawnPresetMap[type] = &MakeTemplate<CircleMonsterSpawnPreset>(
                    scene, "CircleMonsterSpawnPreset", shape);
                break;
            case MonsterSpawnType::Flock:
                MonsterSpawnPresetMap[type] =
                    &MakeTemplate<FlockMonsterSpawnPreset>(scene, "FlockMonsterSpawnPreset", shape);
                break;
            case MonsterSpawnType::Nest:
                MonsterSpawnPresetMap[type] =
                    &MakeTemplate<NestMonsterSpawnPreset>(scene, "NestMonsterSpawnPreset", shape);
                break;
            // Load rejects this type; the case just completes the switch.
            case MonsterSpawnType::Standart:
                break;
        }
    }
}

// Uses find rather than operator[], which would insert a null entry for an absent type.
MonsterSpawnPreset* MonsterSpawnPresetsConfig::Find(MonsterSpawnType type) const {
    auto it = MonsterSpawnPresetMap.find(type);
    return it == MonsterSpawnPresetMap.end() ? nullptr : it->second;
}

}  // namespace battle
