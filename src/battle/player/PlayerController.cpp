/*
 * Builds up and takes down one battle's hero around a set of parts that do the work. SpawnPlayer
 * gets the hero from the factory, caches his view, transform and ids, then attaches the parts;
 * QuitBattle detaches them, recycles the view and retires the hero. Whether a battle is running is
 * told by _player alone, and the calls below check it before touching the hero.
 */
#include "battle/player/PlayerController.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerView.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "battle/units/UnitFactory.h"
#include "container/EngineObjectContainer.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {

// GetMonsterSpawnPoints returns a reference, so the empty answer needs an object that outlives the
// call.
const std::vector<engine::Transform*> NoSpawnPoints;

}  // namespace

// Members are built in the order the class declares them: _motion precedes _buffs, which receives
// it here.
PlayerController::PlayerController(UnitFactory& unitFactory,
                                   PlayerStatsController& playerStatsController,
                                   PlayerSpawnConfig& playerSpawnConfig,
                                   TargetProvider& targetProvider, core::GlobalTimer& globalTimer,
                                   save::SaveSystem& saveSystem,
                                   olm::quillon::EngineObjectContainer& engineObjects)
    : OnBattleLevelUp(_relays.OnBattleLevelUp),
      OnChangedExpPlayer(_relays.OnChangedExpPlayer),
      OnPlayerHealthChanged(_relays.OnPlayerHealthChanged),
      OnPlayerMaxHealthChanged(_buffs.OnPlayerMaxHealthChanged),
      OnDamageBlocked(_health.OnDamageBlocked),
      OnPlayerDeath(_relays.OnPlayerDeath),
      OnMetaLevelUp(_metaExperience.OnMetaLevelUp),
      OnChangedMetaExpPlayer(_metaExperience.OnChangedMetaExpPlayer),
      _unitFactory(unitFactory),
      _playerSpawnConfig(playerSpawnConfig),
      _engineObjects(engineObjects),
      _metaExperience(saveSystem),
      _health(globalTimer),
      _buffs(playerStatsController, _motion),
      _rangeFeeds(targetProvider) {}

PlayerController::~PlayerController() {
    // Runs with or without a hero, so this Detach has to tolerate a part that QuitBattle has
    // already detached.
    _health.Detach();
    if (!_player) return;
    _relays.Detach(*_player);
    // The view may be gone already when the scene is torn down before the controller.
    _rangeFeeds.Detach(_view.Get());
}

void PlayerController::SpawnPlayer(engine::Transform& spawnPoint,
                                   const std::vector<skills::IPlayerSkill*>* playerSkills) {
    if (_player) QuitBattle();
    // If QuitBattle ran just above, this frees the hero it retired a moment ago. A respawn during
    // a battle must therefore not be started from inside one of that hero's own events.
    _retiredPlayer.reset();
    // The hero keeps no copy: one list, owned by the skills controller.
    _player = _unitFactory.SpawnPlayer(_playerSpawnConfig, spawnPoint);
    // No part is attached yet and the cached ids and transform are still cleared, so dropping the
    // hero is enough to return to the state without one.
    if (!_player || !_player->PlayerView) {
        engine::Log::Error("[battle] the hero could not be spawned: no hero view template");
        _player.reset();
        return;
    }
    PlayerView& view = *_player->PlayerView;
    _view = &view;
    _playerID = view.GetGameObject().GetInstanceID();
    engine::Joystick* joystick = nullptr;
    if (_engineObjects.TryGetObject(joystick)) view.Joystick = joystick;
    // The view is pooled and may still hold the target of an earlier battle.
    view.AimTarget = {};
    _playerTransform = &view.GetTransform();
    _colliderId = view.GetDestroyColliderId();
    engine::Scene& scene = view.GetScene();
    _skillCalls.Attach(playerSkills);
    _motion.Attach(*_player, scene.HasEngine() ? &scene.GetEngine().GetTime() : nullptr);
    _buffs.Attach(*_player);
    // Subscription order as before the split: the volumes, the relays, then the second tick.
    _rangeFeeds.Attach(view);
    _relays.Attach(*_player);
    _health.Attach(*_player, *_playerTransform);
    _motion.UpdateRunAnimationSpeed();
}

void PlayerController::QuitBattle() {
    if (!_player) return;
    // Listening stops first; the skills still see the hero while they stop.
    _relays.Detach(*_player);
    _rangeFeeds.Detach(_view.Get());
    _skillCalls.StopAndDetach();
    DetachParts();
    if (PlayerView* view = _view.Get()) core::ObjectPoolExtensions::Recycle(view);
    _view = {};
    // The move leaves _player null, so a second QuitBattle returns at once and the getters give
    // their values for no hero.
    _retiredPlayer = std::move(_player);
    _playerTransform = nullptr;
    _playerID = 0;
    _colliderId = 0;
}

// Reverse of the order in SpawnPlayer, which attaches motion, then buffs, then health.
void PlayerController::DetachParts() {
    _health.Detach();
    _buffs.Detach();
    _motion.Detach();
}

void PlayerController::SkillChosed() {
    if (_player) _player->SkillChosed();
}

void PlayerController::TakeExp(float exp) {
    if (_player) _player->AddExp(exp);
}

float PlayerController::GetPlayerDamage() const {
    return _player ? _player->Damage : 0.0f;
}

int PlayerController::GetPlayerMaxHealth() const {
    return _player ? _player->MaxHealth : 0;
}

const std::vector<engine::Transform*>& PlayerController::GetMonsterSpawnPoints() const {
    // The list belongs to the view, so the reference should not be kept beyond the battle.
    return _player && _player->PlayerView ? _player->PlayerView->MonsterSpawnPoints : NoSpawnPoints;
}

}  // namespace battle
