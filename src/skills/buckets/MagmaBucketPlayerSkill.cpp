/*
 * Reads one fixed set of values from config and applies it on start, then attaches the shared
 * reload check.
 */
#include "skills/buckets/MagmaBucketPlayerSkill.h"

#include "core/ConfigReader.h"
#include "engine/random/Random.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<MagmaBucketPlayerSkill> MagmaBucketPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<MagmaBucketPlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_isEvolutionSkill = true;
    skill->LoadView(node);
    Values& values = skill->_config;
    values.damage = SkillValueReader::Float(node["damageConfig"]);
    values.reload = SkillValueReader::Float(node["reloadConfig"]);
    values.lavaReload = SkillValueReader::Float(node["lavaReloadConfig"]);
    values.bucketsCount = SkillValueReader::Int(node["bucketsCountConfig"], 1);
    values.range = SkillValueReader::Float(node["rangeConfig"]);
    values.lavaLifeTime = SkillValueReader::Float(node["lavaLifeTimeConfig"]);
    return skill;
}

void MagmaBucketPlayerSkill::StartUsingSkill() {
    // Counts as the highest level from the start, whatever level Initialize was given.
    _skillLevel = _maxSkillLevel;
    SetValues(_config);
    AttachReloadCheck();
}

float MagmaBucketPlayerSkill::DrawSpread(int bucketsCount) const {
    // Three buckets draw between 30 and 130 degrees (360 / 3 + 10), four between 30 and 100; at
    // the top of that range the last of four sits at 300.
    return engine::Random::Range(MinSpread,
                                 360.0f / static_cast<float>(bucketsCount) + ExtraSpread);
}

}  // namespace skills
