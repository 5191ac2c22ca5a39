/*
 * Loads the skill maps and the equipment keys from the configuration and looks skills up by key.
 * Load first builds both maps through LoadMap, which creates each skill with PlayerSkillTypes, and
 * then checks the references between them: the bow, the equipment keys and the evolutions. The
 * result is collected in a local object and moved to the caller's only when every check has
 * passed. BuildViews needs the loaded maps, so it comes after Load.
 */
#include "skills/registry/PlayerSkillListConfig.h"

#include <algorithm>

#include "core/ConfigReader.h"
#include "skills/registry/PlayerSkillTypes.h"

namespace skills {

namespace {

// Stops at the first entry it rejects, leaving earlier ones in `out`. Faults that the skill
// loaders report without returning null do not stop it; Load catches those by asking reader.Ok()
// afterwards.
bool LoadMap(const content::ConfigNode& node, PlayerSkillListConfig::SkillMap& out) {
    if (!node.IsObject()) {
        node.Fail("an object of skills by key");
        return false;
    }
    for (const auto& [name, value] : node.Raw()->items()) {
        (void)value;
        const content::ConfigNode entry = node[name];
        const auto key = ParsePlayerSkillKey(name);
        // None is refused as a member name because it stands for "no skill" elsewhere; lookups of
        // None therefore find nothing in a loaded map.
        if (!key || *key == PlayerSkillKey::None) {
            entry.Fail("a player skill key as the member name");
            return false;
        }
        std::unique_ptr<PlayerSkillBase> skill = PlayerSkillTypes::Load(entry);
        if (!skill) return false;
        // The key is written twice, as member name and as "playerSkillKey". Lookups use the first
        // and the skill reports the second, so they have to agree.
        if (skill->PlayerSkillKey() != *key) {
            entry["playerSkillKey"].Fail("the key \"" + name + "\" it is listed under");
            return false;
        }
        out[*key] = std::make_unique<PlayerSkillConfig>(std::move(skill));
    }
    return true;
}

}  // namespace

bool PlayerSkillListConfig::Load(content::ConfigReader& reader, PlayerSkillListConfig& out) {
    PlayerSkillListConfig loaded;
    content::ConfigNode root = reader.Root();
    const content::ConfigNode base = root["PlayerSkillsMap"];
    const content::ConfigNode evolutions = root["EvolutionPlayerSkillsMap"];
    const content::ConfigNode equipment = root["EquipmentPlayerSkillsMap"];
    if (!reader.Ok() || !LoadMap(base, loaded._playerSkillsMap) ||
        !LoadMap(evolutions, loaded._evolutionPlayerSkillsMap) || !reader.Ok())
        return false;
    if (!loaded.FindPlayerSkill(PlayerSkillKey::BowPlayerSkill)) {
        base.Fail("an entry \"BowPlayerSkill\"");
        return false;
    }
    if (!equipment.IsArray()) {
        equipment.Fail("a list of skill keys");
        return false;
    }
    for (std::size_t i = 0; i < equipment.Size(); ++i) {
        const content::ConfigNode entry = equipment.At(i);
        const PlayerSkillKey key = PlayerSkillBase::ReadKey(entry);
        // ReadKey answers None after a failure, so the reader is asked first; otherwise the lookup
        // below would report the same entry a second time.
        if (!reader.Ok()) return false;
        if (!loaded.FindPlayerSkill(key)) {
            entry.Fail("a key of PlayerSkillsMap");
            return false;
        }
        loaded._equipmentPlayerSkillsMap.push_back(key);
    }
    for (const auto& [key, config] : loaded._playerSkillsMap) {
        const IPlayerSkill& skill = *config->Skill();
        // A skill marked as able to evolve whose loader reads no evolution key answers None, which
        // is in no loaded map, so it is rejected here too.
        if (skill.CanEvolve() && !loaded.FindEvolutionSkill(skill.GetEvolutionSkillKey())) {
            base[ToString(key)]["evolutionSkillKey"].Fail("a key of EvolutionPlayerSkillsMap");
            return false;
        }
    }
    if (!reader.Ok()) return false;
    // Nothing in `out` is touched before this point, so a failed load leaves its previous content
    // as it was.
    out._playerSkillsMap = std::move(loaded._playerSkillsMap);
    out._evolutionPlayerSkillsMap = std::move(loaded._evolutionPlayerSkillsMap);
    out._equipmentPlayerSkillsMap = std::move(loaded._equipmentPlayerSkillsMap);
    return true;
}

void PlayerSkillListConfig::BuildViews(engine::Scene& scene) {
    for (SkillMap* map : {&_playerSkillsMap, &_evolutionPlayerSkillsMap})
        for (auto& [key, config] : *map) config->Base()->BuildViews(scene);
}

IPlayerSkill* PlayerSkillListConfig::FindPlayerSkill(skills::PlayerSkillKey key) const {
    auto it = _playerSkillsMap.find(key);
    return it == _playerSkillsMap.end() ? nullptr : it->second->Skill();
}

IPlayerSkill* PlayerSkillListConfig::FindEvolutionSkill(skills::PlayerSkillKey key) const {
    auto it = _evolutionPlayerSkillsMap.find(key);
    return it == _evolutionPlayerSkillsMap.end() ? nullptr : it->second->Skill();
}

void PlayerSkillListConfig::AddPlayerSkill(std::unique_ptr<PlayerSkillBase> skill) {
    // The key is read before the skill is moved into its config, since the pointer is empty
    // afterwards. The skill must not be null, and one already stored under the same key is
    // replaced.
    const PlayerSkillKey key = skill->PlayerSkillKey();
    _playerSkillsMap[key] = std::make_unique<PlayerSkillConfig>(std::move(skill));
}

void PlayerSkillListConfig::AddEvolutionSkill(std::unique_ptr<PlayerSkillBase> skill) {
    const PlayerSkillKey key = skill->PlayerSkillKey();
    _evolutionPlayerSkillsMap[key] = std::make_unique<PlayerSkillConfig>(std::move(skill));
}

}  // namespace skills
