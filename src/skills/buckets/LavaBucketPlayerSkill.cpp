/*
 * Keeps a table of values per level and hands the current level's row to the base, on start and
 * again on level-up. Because the base treats new values as a finished reload, a level-up while
 * attached makes the next tick throw. Evolving stops the skill and sets a flag that keeps a later
 * continue from restarting it.
 */
#include "skills/buckets/LavaBucketPlayerSkill.h"

#include "core/ConfigReader.h"
#include "engine/random/Random.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<LavaBucketPlayerSkill> LavaBucketPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<LavaBucketPlayerSkill>();
    skill->LoadCommon(node, true);
    skill->LoadView(node);
    const int levels = skill->_maxSkillLevel;
    skill->_damageConfig = SkillValueReader::Floats(node["damageConfig"], levels);
    skill->_reloadConfig = SkillValueReader::Floats(node["reloadConfig"], levels);
    skill->_lavaReloadConfig = SkillValueReader::Floats(node["lavaReloadConfig"], levels);
    skill->_bucketsCountConfig = SkillValueReader::Ints(node["bucketsCountConfig"], levels, 1);
    skill->_rangeConfig = SkillValueReader::Floats(node["rangeConfig"], levels);
    skill->_lavaLifeTimeConfig = SkillValueReader::Floats(node["lavaLifeTimeConfig"], levels);
    return skill;
}

void LavaBucketPlayerSkill::StartUsingSkill() {
    if (_skillLevel == 0) _skillLevel = 1;
    LoadLevel();
    AttachReloadCheck();
}

void LavaBucketPlayerSkill::ContinueUsingSkill() {
    if (!_isEvolved) AttachReloadCheck();
}

void LavaBucketPlayerSkill::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    LoadLevel();
}

void LavaBucketPlayerSkill::EvolveSkill() {
    _isEvolved = true;
    StopUsingSkill();
}

float LavaBucketPlayerSkill::DrawSpread(int bucketsCount) const {
    // For 2 buckets the draw lies between 30 and 180 degrees, for 4 between 30 and 90, so the fan
    // stays within one turn.
    return engine::Random::Range(MinSpread, 360.0f / static_cast<float>(bucketsCount));
}

void LavaBucketPlayerSkill::LoadLevel() {
    // Level 1 reads entry 0. At level 0 the -1 becomes a huge unsigned index, so the check below
    // returns and the old values stay.
    const auto i = static_cast<std::size_t>(_skillLevel - 1);
    if (i >= _damageConfig.size() || i >= _reloadConfig.size() || i >= _lavaReloadConfig.size() ||
        i >= _bucketsCountConfig.size() || i >= _rangeConfig.size() ||
        i >= _lavaLifeTimeConfig.size())
        return;
    SetValues({_damageConfig[i], _reloadConfig[i], _lavaReloadConfig[i], _bucketsCountConfig[i],
               _rangeConfig[i], _lavaLifeTimeConfig[i]});
}

}  // namespace skills
