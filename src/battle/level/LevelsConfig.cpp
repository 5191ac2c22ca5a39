/*
 * Turns the "Levels" list of a configuration into level settings, then into templates that
 * chapters point to. Load reads and checks the entries, and BuildTemplates runs one LevelCreator
 * per key, keeps the result in _templates and resolves each chapter's level name through Find.
 * Load has to come first, since BuildTemplates works from the Levels it fills. The bounds checked
 * here are those the creator's loops and divisions depend on.
 */
#include "battle/level/LevelsConfig.h"

#include <set>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/level/GrassForChunk.h"
#include "battle/level/LevelView.h"
#include "core/ConfigReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {

// "[x, y]" of whole numbers, each at least `minimum`.
LevelGridSize ReadSize(content::ConfigNode node, int minimum) {
    LevelGridSize size;
    if (node.Size() != 2) {
        node.Fail("two whole numbers [x, y]");
        return size;
    }
    size.x = node.At(0).AsInt();
    size.y = node.At(1).AsInt();
    if (size.x < minimum) node.At(0).Fail("at least " + std::to_string(minimum));
    if (size.y < minimum) node.At(1).Fail("at least " + std::to_string(minimum));
    return size;
}

engine::Vector3 ReadPoint(content::ConfigNode node) {
    if (node.Size() != 3) {
        node.Fail("three numbers [x, y, z]");
        return {};
    }
    return {node.At(0).AsFloat(), node.At(1).AsFloat(), node.At(2).AsFloat()};
}

// The level at `entry`, checked against the bounds the creator needs.
LevelCreatorSettings ReadLevel(content::ConfigNode entry) {
    LevelCreatorSettings level;
    level.Key = entry["Key"].AsString();
    // This and the later checks guarded by Exists judge only keys that are present.
    if (entry["Key"].Exists() && level.Key.empty()) entry["Key"].Fail("a level name");
    level.SizeGround = ReadSize(entry["SizeGround"], 1);
    level.FrequencyChestPoint = ReadSize(entry["FrequencyChestPoint"], 1);
    content::ConfigNode offset = entry["OffsetChestPoint"];
    level.OffsetChestPoint = ReadSize(offset, 1);
    // Keeps the creator's chest loops from starting past their end: on 150 tiles an offset of 75
    // starts and ends at 74, giving one point, while 76 would give none.
    if (offset.Exists() && (2 * level.OffsetChestPoint.x > level.SizeGround.x ||
                            2 * level.OffsetChestPoint.y > level.SizeGround.y))
        offset.Fail("offsets of at most half the ground size");
    content::ConfigNode chunk = entry["ChunkSize"];
    level.ChunkSize = chunk.AsInt();
    if (chunk.Exists() && (level.ChunkSize < 1 || level.ChunkSize > level.SizeGround.x))
        chunk.Fail("a chunk edge from 1 to the ground's x size");
    content::ConfigNode zone = entry["ChestPointZone"];
    level.ChestPointZone = zone.AsFloat();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too; the spawn check below does the same.
    if (zone.Exists() && !(level.ChestPointZone > 0.0f)) zone.Fail("a zone edge above 0");
    content::ConfigNode spawn = entry["PlayerSpawnPoint"];
    level.PlayerSpawnPoint = ReadPoint(spawn);
    const engine::Vector3 p = level.PlayerSpawnPoint;
    // Tiles run from 0 to size - 1, so a ground of 150 accepts x and z from 0 to 149. The height
    // p.y is not limited.
    if (spawn.Exists() &&
        !(p.x >= 0.0f && p.z >= 0.0f && p.x <= static_cast<float>(level.SizeGround.x - 1) &&
          p.z <= static_cast<float>(level.SizeGround.y - 1)))
        spawn.Fail("a point on the ground");
    content::ConfigNode seed = entry["Seed"];
    const long long value = seed.AsInt64();
    if (seed.Exists() && value < 0) seed.Fail("a seed of 0 or more");
    level.Seed = static_cast<std::uint64_t>(value);
    return level;
}

}  // namespace

bool LevelsConfig::Load(content::ConfigReader& reader, LevelsConfig& out) {
    content::ConfigNode list = reader.Root()["Levels"];
    const std::size_t count = list.Size();
    // Checked before the count, so a list the reader has already faulted does not also get the
    // message about being empty.
    if (!reader.Ok()) return false;
    if (count == 0) {
        list.Fail("at least one level");
        return false;
    }
    std::vector<LevelCreatorSettings> levels;
    std::set<std::string> keys;
    for (std::size_t i = 0; i < count; ++i) {
        content::ConfigNode entry = list.At(i);
        LevelCreatorSettings level = ReadLevel(entry);
        if (!reader.Ok()) return false;
        // Keys must be unique because BuildTemplates skips a key it has already built, which would
        // silently drop the second level.
        if (!keys.insert(level.Key).second) {
            reader.Report(entry["Key"].Path(), "duplicate level \"" + level.Key + "\"");
            return false;
        }
        levels.push_back(std::move(level));
    }
    // Reached only when every entry passed, so a failed Load leaves the levels already in `out` as
    // they were.
    out.Levels = std::move(levels);
    return true;
}

bool LevelsConfig::BuildTemplates(engine::Scene& scene, AllChaptersConfig& chapters,
                                  std::string& error) {
    engine::Transform& root = scene.AssetRoot().GetTransform();
    // Made once and before the first Build, as each level stores this same pointer. A second call
    // reuses it, along with the templates already built.
    if (!_chunkGrass)
        _chunkGrass = &scene.CreateGameObject("GrassForChunk", &root).AddComponent<GrassForChunk>();
    for (const LevelCreatorSettings& settings : Levels) {
        if (_templates.count(settings.Key)) continue;
        LevelCreator creator(settings);
        _templates[settings.Key] = &creator.Build(scene, root, _chunkGrass);
    }
    for (auto& [number, chapter] : chapters.ChaptersMap) {
        // Empty chapter slots are skipped. The first chapter whose level is not found ends the
        // call, with earlier chapters already linked and the templates kept.
        if (!chapter) continue;
        LevelView* level = Find(chapter->LevelViewKey);
        if (!level) {
            error = "chapter " + std::to_string(number) + ": \"LevelView\": " +
                    (chapter->LevelViewKey.empty() ? std::string("names no level")
                                                   : "no level \"" + chapter->LevelViewKey +
                                                         "\" in content/level/Levels.json");
            return false;
        }
        chapter->LevelView = level;
    }
    return true;
}

LevelView* LevelsConfig::Find(const std::string& key) const {
    // A lookup with operator[] would insert a null entry for an unknown key, and BuildTemplates
    // would then take that key as built.
    auto it = _templates.find(key);
    return it == _templates.end() ? nullptr : it->second;
}

}  // namespace battle
