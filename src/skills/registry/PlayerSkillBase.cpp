/*
 * Fills the shared fields of a skill from its JSON entry and turns key names into PlayerSkillKey
 * values, reporting bad input at the node concerned.
 */
#include "skills/registry/PlayerSkillBase.h"

#include "core/ConfigReader.h"

namespace skills {

skills::PlayerSkillKey PlayerSkillBase::ReadKey(const content::ConfigNode& node) {
    const std::string name = node.AsString();
    // Existence is tested before Raw() is dereferenced. A missing or non-string node answers None
    // here; Fail below is kept for a string that names no key.
    if (!node.Exists() || !node.Raw()->is_string()) return skills::PlayerSkillKey::None;
    if (auto key = ParsePlayerSkillKey(name)) return *key;
    node.Fail("a player skill key");
    return skills::PlayerSkillKey::None;
}

void PlayerSkillBase::LoadCommon(const content::ConfigNode& node, bool hasEvolution) {
    _playerSkillKey = ReadKey(node["playerSkillKey"]);
    _skillName = node["skillName"].AsString();
    _skillIcon = node["skillIcon"].AsString();
    _description = node["description"].AsString();
    _maxSkillLevel = node["maxSkillLevel"].AsInt();
    _canEvolve = node["canEvolve"].AsBool();
    _isInfinity = node["isInfinity"].AsBool();
    _isEvolutionSkill = node.Optional("isEvolutionSkill").AsBool(false);
    // Level lists are read with this value as their length and indexed by level - 1, so a skill
    // needs at least one level.
    if (_maxSkillLevel < 1) node["maxSkillLevel"].Fail("a whole number of at least 1");
    if (hasEvolution) {
        _evolutionRequiredSkillKey = ReadKey(node["evolutionRequiredSkillKey"]);
        _evolutionSkillKey = ReadKey(node["evolutionSkillKey"]);
    }
}

}  // namespace skills
