/*
 * Keeps one ring of balls spawned at the hero and passes each monster it touches on as a hit with
 * the current level's damage. Load reads the per-level tables, BuildViews makes the template, and
 * StartUsingSkill spawns the ring from it, so they must run in that order. LoadLevel copies one
 * table row into the current values, and the subscription to the view decides whether touches
 * count.
 */
#include "skills/spells/FireBallsPlayerSkill.h"

#include <algorithm>
#include <string>

#include "battle/player/HeroLookup.h"
#include "battle/player/IHero.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<FireBallsPlayerSkill> FireBallsPlayerSkill::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<FireBallsPlayerSkill>();
    // The common part comes first because it supplies the maximum level, which the table reads
    // below need.
    skill->LoadCommon(node, true);
    const int levels = skill->_maxSkillLevel;
    const content::ConfigNode view = node["playerSkillView"];
    skill->_look.ballRadius =
        SkillValueReader::OptionalFloat(view, "ballRadius", skill->_look.ballRadius);
    skill->_look.height = SkillValueReader::OptionalFloat(view, "height", skill->_look.height);
    skill->_damageConfig = SkillValueReader::Floats(node["damageConfig"], levels);
    skill->_ballsCountConfig = SkillValueReader::Ints(node["ballsCountConfig"], levels, 1);
    skill->_rotationSpeedConfig = SkillValueReader::Floats(node["rotationSpeedConfig"], levels);
    skill->_radiusConfig = SkillValueReader::Floats(node["radiusConfig"], levels);
    return skill;
}

FireBallsPlayerSkill::~FireBallsPlayerSkill() {
    // The ring's event holds a pointer to this skill, so it must be removed before the skill goes
    // away.
    StopListening();
}

void FireBallsPlayerSkill::BuildViews(engine::Scene& scene) {
    // The template gets rings up to the largest count of any level, so a level-up needs no new
    // spawn: counts of 2, 3 and 5 give rings of 1 to 5 balls.
    int maxBalls = 1;
    for (int count : _ballsCountConfig) maxBalls = std::max(maxBalls, count);
    const std::string name = std::string(ToString(_playerSkillKey)) + "View";
    _playerSkillView =
        &FireBallsPlayerSkillView::BuildTemplate(scene, name.c_str(), maxBalls, _look);
}

void FireBallsPlayerSkill::Initialize(olm::quillon::Container& container,
                                      olm::quillon::EngineObjectContainer& /*objectContainer*/,
                                      int skillLevel) {
    _isEvolved = false;
    _hero = battle::ResolveHero(container);
    _skillLevel = skillLevel;
}

void FireBallsPlayerSkill::StartUsingSkill() {
    if (_skillLevel == 0) _skillLevel = 1;
    LoadLevel();
    engine::Transform* hero = _hero ? _hero->Position() : nullptr;
    if (!_ballsView.Get() && _playerSkillView && hero) {
        _ballsView = core::ObjectPoolExtensions::CreatePoolAndSpawn(
            *_playerSkillView, hero, engine::Vector3::Zero(), engine::Quaternion::Identity(), 0);
    }
    _ballsSpawned = _ballsView.Get() != nullptr;
    if (FireBallsPlayerSkillView* view = _ballsView.Get())
        view->SetBallsCount(_ballsCount, _radius, _rotationSpeed);
    Listen();
}

void FireBallsPlayerSkill::StopUsingSkill() {
    // An evolved skill has already put its ring away, so a later stop has nothing to do.
    if (!_ballsSpawned || _isEvolved) return;
    StopListening();
    if (FireBallsPlayerSkillView* view = _ballsView.Get()) view->DestroyBalls();
    _ballsView = nullptr;
    _ballsSpawned = false;
}

void FireBallsPlayerSkill::ContinueUsingSkill() {
    if (!_isEvolved) Listen();
}

void FireBallsPlayerSkill::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    LoadLevel();
}

void FireBallsPlayerSkill::EvolveSkill() {
    // The stop must come before the flag: StopUsingSkill returns early once the skill is evolved,
    // and the ring would stay.
    StopUsingSkill();
    _isEvolved = true;
}

void FireBallsPlayerSkill::LoadLevel() {
    // Loading guarantees an entry per level.
    const auto index = static_cast<std::size_t>(_skillLevel - 1);
    // Level 3 reads entry 2. Level 0 wraps to a huge index and fails this test, which leaves the
    // previous values in place.
    if (index >= _damageConfig.size() || index >= _ballsCountConfig.size() ||
        index >= _rotationSpeedConfig.size() || index >= _radiusConfig.size())
        return;
    _damage = _damageConfig[index];
    _ballsCount = _ballsCountConfig[index];
    _rotationSpeed = _rotationSpeedConfig[index];
    _radius = _radiusConfig[index];
    FireBallsPlayerSkillView* view = _ballsView.Get();
    if (_ballsSpawned && view) view->SetBallsCount(_ballsCount, _radius, _rotationSpeed);
}

void FireBallsPlayerSkill::Listen() {
    if (FireBallsPlayerSkillView* view = _ballsView.Get()) {
        // Removing first keeps a single subscription when the skill is started or continued twice;
        // a second one would deal the damage twice per touch.
        view->OnMonsterHit.Remove<&FireBallsPlayerSkill::Hit>(this);
        view->OnMonsterHit.Add<&FireBallsPlayerSkill::Hit>(this);
    }
}

void FireBallsPlayerSkill::StopListening() {
    if (FireBallsPlayerSkillView* view = _ballsView.Get())
        view->OnMonsterHit.Remove<&FireBallsPlayerSkill::Hit>(this);
}

}  // namespace skills
