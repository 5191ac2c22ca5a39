#include "battle/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "battle/monsters/IDamageTextSpawner.h"
#include "battle/player/IPlayerSkillRunner.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerView.h"
#include "battle/player/RangeColliderViews.h"
#include "battle/targeting/TargetProvider.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "battle/units/UnitFactory.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/ObjectPoolExtensions.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {

const std::vector<engine::Transform*> NoSpawnPoints;

// Component-wise interpolation along the shorter arc, renormalised.
engine::Quaternion LerpRotation(engine::Quaternion a, engine::Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float sign = engine::Quaternion::Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    engine::Quaternion q(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                         a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t);
    return q.Normalized();
}

engine::Quaternion SlerpRotation(engine::Quaternion a, engine::Quaternion b, float t) {
    return engine::Quaternion::SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

PlayerController::PlayerController(UnitFactory& unitFactory,
                                   PlayerStatsController& playerStatsController,
                                   PlayerSpawnConfig& playerSpawnConfig,
                                   TargetProvider& targetProvider, core::GlobalTimer& globalTimer,
                                   save::SaveSystem& saveSystem,
                                   olm::quillon::EngineObjectContainer& engineObjects)
    : OnMetaLevelUp(_metaExperience.OnMetaLevelUp),
      OnChangedMetaExpPlayer(_metaExperience.OnChangedMetaExpPlayer),
      _unitFactory(unitFactory),
      _playerStatsController(playerStatsController),
      _playerSpawnConfig(playerSpawnConfig),
      _targetProvider(targetProvider),
      _globalTimer(globalTimer),
      _engineObjects(engineObjects),
      _metaExperience(saveSystem) {}

PlayerController::~PlayerController() {
    Unsubscribe();
}

float PlayerController::ArmorFactor(float armor, float damage) {
    if (damage < armor) return std::max(0.5f, 2.0f - armor / damage);
    const float k = 2.0f - (armor / damage + 0.1f);
    return std::isnan(k) ? 1.5f : std::min(1.5f, k);  // 0 against 0 counts as unarmoured
}

void PlayerController::SpawnPlayer(engine::Transform& spawnPoint,
                                   const std::vector<skills::IPlayerSkill*>* playerSkills) {
    if (_player) QuitBattle();
    _retiredPlayer.reset();
    // The hero keeps no copy: one list, owned by the skills controller.
    _player = _unitFactory.SpawnPlayer(_playerSpawnConfig, spawnPoint);
    _playerSkills = _player ? playerSkills : nullptr;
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
    view.AimTarget = {};
    _playerTransform = &view.GetTransform();
    _colliderId = view.GetDestroyColliderId();
    engine::Scene& scene = view.GetScene();
    _time = scene.HasEngine() ? &scene.GetEngine().GetTime() : nullptr;
    _regenerationSeconds = 0.0f;
    Subscribe();
    SetRunAnimationSpeed();
}

void PlayerController::Subscribe() {
    if (!_player) return;
    if (PlayerView* view = _player->PlayerView) {
        if (auto* near = view->NearColliderView) {
            near->OnNearColliderEnter.Add<&PlayerController::NearEnter>(this);
            near->OnNearColliderExit.Add<&PlayerController::NearExit>(this);
        }
        if (auto* midrange = view->MidrangeColliderView) {
            midrange->OnMidrangeColliderEnter.Add<&PlayerController::MidrangeEnter>(this);
            midrange->OnMidrangeColliderExit.Add<&PlayerController::MidrangeExit>(this);
        }
        if (auto* far = view->FarColliderView) {
            far->OnFarColliderEnter.Add<&PlayerController::FarEnter>(this);
            far->OnFarColliderExit.Add<&PlayerController::FarExit>(this);
        }
    }
    _player->OnBattleLevelUp.Add<&PlayerController::RelayLevelUp>(this);
    _player->OnExpChanged.Add<&PlayerController::RelayExp>(this);
    _player->OnHealthChanged.Add<&PlayerController::RelayHealth>(this);
    _player->OnPlayerDeath.Add<&PlayerController::RelayDeath>(this);
    _globalTimer.OnSecondTick.Add<&PlayerController::Regenerate>(this);
}

void PlayerController::Unsubscribe() {
    _globalTimer.OnSecondTick.Remove<&PlayerController::Regenerate>(this);
    if (!_player) return;
    _player->OnBattleLevelUp.Remove<&PlayerController::RelayLevelUp>(this);
    _player->OnExpChanged.Remove<&PlayerController::RelayExp>(this);
    _player->OnHealthChanged.Remove<&PlayerController::RelayHealth>(this);
    _player->OnPlayerDeath.Remove<&PlayerController::RelayDeath>(this);
    // The view may be gone already when the scene is torn down before the controller.
    PlayerView* view = _view.Get();
    if (!view) return;
    if (auto* near = view->NearColliderView) {
        near->OnNearColliderEnter.Remove<&PlayerController::NearEnter>(this);
        near->OnNearColliderExit.Remove<&PlayerController::NearExit>(this);
    }
    if (auto* midrange = view->MidrangeColliderView) {
        midrange->OnMidrangeColliderEnter.Remove<&PlayerController::MidrangeEnter>(this);
        midrange->OnMidrangeColliderExit.Remove<&PlayerController::MidrangeExit>(this);
    }
    if (auto* far = view->FarColliderView) {
        far->OnFarColliderEnter.Remove<&PlayerController::FarEnter>(this);
        far->OnFarColliderExit.Remove<&PlayerController::FarExit>(this);
    }
}

void PlayerController::QuitBattle() {
    if (!_player) return;
    Unsubscribe();
    ForEachSkill([this](skills::IPlayerSkill& skill) { _skillRunner->StopUsingSkill(skill); });
    if (PlayerView* view = _view.Get()) core::ObjectPoolExtensions::Recycle(view);
    _view = {};
    _retiredPlayer = std::move(_player);
    _playerSkills = nullptr;
    _playerTransform = nullptr;
    _time = nullptr;
    _playerID = 0;
    _colliderId = 0;
}

template <class Call>
void PlayerController::ForEachSkill(Call call) {
    if (!_player || !_skillRunner || !_playerSkills) return;
    // By index: a skill call may append to the live list.
    const std::vector<skills::IPlayerSkill*>& skills = *_playerSkills;
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (skills[i]) call(*skills[i]);
}

void PlayerController::StartUsingSkills() {
    ForEachSkill([this](skills::IPlayerSkill& skill) { _skillRunner->StartUsingSkill(skill); });
}

void PlayerController::PauseUsingSkills() {
    ForEachSkill([this](skills::IPlayerSkill& skill) { _skillRunner->PauseUsingSkill(skill); });
}

void PlayerController::ContinueUsingSkills() {
    ForEachSkill([this](skills::IPlayerSkill& skill) { _skillRunner->ContinueUsingSkill(skill); });
}

void PlayerController::SkillChosed() {
    if (_player) _player->SkillChosed();
}

void PlayerController::TakeExp(float exp) {
    if (_player) _player->AddExp(exp);
}

void PlayerController::MovePlayer() {
    if (!_player || !_player->PlayerView || !_time) return;
    PlayerView& view = *_player->PlayerView;
    const float h = view.Joystick ? view.Joystick->Horizontal() : 0.0f;
    const float v = view.Joystick ? view.Joystick->Vertical() : 0.0f;
    view.LastInput = {h, v};
    const float dt = _time->DeltaTime();
    const engine::Vector3 move{h * _player->Speed * dt, 0.0f, v * _player->Speed * dt};
    view.GetTransform().Translate(move);

    engine::Transform& body = view.Body ? *view.Body : view.GetTransform();
    if (engine::Transform* aim = view.AimTarget.Get()) {
        engine::Vector3 toTarget = aim->Position() - body.Position();
        if (toTarget.SqrMagnitude() > 1e-12f)
            body.SetRotation(LerpRotation(
                body.Rotation(), engine::Quaternion::LookRotation(toTarget), dt * TurnRate));
    } else if ((h != 0.0f || v != 0.0f) && move.SqrMagnitude() > 1e-12f) {
        body.SetRotation(
            SlerpRotation(body.Rotation(), engine::Quaternion::LookRotation(move), dt * TurnRate));
    }
    if (view.BodyAnimator)
        view.BodyAnimator->SetBool(PlayerView::WalkHash, move.SqrMagnitude() >= 1e-10f);
}

void PlayerController::RotatePlayer(engine::Transform* target) {
    if (_player && _player->PlayerView) _player->PlayerView->AimTarget = target;
}

void PlayerController::LaunchShootAnimation() {
    if (!_player || !_player->PlayerView) return;
    PlayerView& view = *_player->PlayerView;
    if (view.BodyAnimator) view.BodyAnimator->SetTrigger(PlayerView::ShotHash);
    if (view.BowAnimator) view.BowAnimator->SetTrigger(PlayerView::ShotHash);
}

void PlayerController::SetRunAnimationSpeed() {
    if (_player && _player->PlayerView && _player->PlayerView->BodyAnimator)
        _player->PlayerView->BodyAnimator->SetSpeed(_player->Speed / RunAnimationSpeedDivisor);
}

void PlayerController::RecieveDamage(const void* /*sender*/, float damage) {
    if (!_player) return;
    const float final = ArmorFactor(_player->Armor, damage) * damage * _magicShieldMultiplier;
    _player->RecieveDamage(final);
    // The hero may have been torn down by its own death event.
    if (_damageTexts && _player && _playerTransform)
        _damageTexts->SpawnDamageText(*_playerTransform, final);
    if (_magicShieldCharges > 0) OnDamageBlocked.Invoke(damage);
}

void PlayerController::SetMagicShieldCharges(int charges, float blockPower) {
    _magicShieldCharges = charges;
    _magicShieldMultiplier = 1.0f - static_cast<float>(charges) * blockPower / 100.0f;
}

void PlayerController::Regenerate() {
    if (!_player) return;
    if (_regenerationSeconds < RegenerationPeriod) {
        _regenerationSeconds += 1.0f;
        return;
    }
    _regenerationSeconds -= RegenerationPeriod;
    _player->RestoreHealth(static_cast<float>(_player->MaxHealth) * _player->HealthRegeneration /
                           100.0f);
}

void PlayerController::RestoreHealth(float health, bool fromFood) {
    if (!_player) return;
    _player->RestoreHealth(fromFood ? _player->FoodRestore : health);
}

void PlayerController::RestoreHealth(float healthThreshold) {
    if (!_player) return;
    const bool above = static_cast<float>(_player->MaxHealth) * healthThreshold / 100.0f <
                       static_cast<float>(_player->Health);
    _player->RestoreHealth(above ? _player->FoodRestore : 2.0f * _player->FoodRestore);
}

void PlayerController::RestoreHealthPercent(int percent) {
    if (_player) _player->RestoreHealthPercent(percent);
}

void PlayerController::ModifyPlayerParameter(ParameterType parameter, float value,
                                             StatModifyerType modifier) {
    _playerStatsController.SetMultiplierInGame(parameter, value, modifier);
    if (!_player) return;
    const PlayerStatsController& stats = _playerStatsController;
    switch (parameter) {
        case ParameterType::Damage:
            _player->Damage = stats.Damage();
            break;
        case ParameterType::ExpMultiplier:
            _player->ExpMultiplier = stats.Exp();
            break;
        case ParameterType::Armor:
            _player->Armor = stats.Armor();
            break;
        case ParameterType::FoodRestore:
            _player->FoodRestore = stats.FoodRestore();
            break;
        case ParameterType::Speed:
            _player->Speed = stats.Speed();
            SetRunAnimationSpeed();
            break;
        case ParameterType::MaxHealth: {
            const int old = _player->MaxHealth;
            _player->MaxHealth = stats.MaxHealth();
            OnPlayerMaxHealthChanged.Invoke(_player->MaxHealth);
            if (_player) _player->RestoreHealth(static_cast<float>(_player->MaxHealth - old));
            break;
        }
    }
}

float PlayerController::GetPlayerDamage() const {
    return _player ? _player->Damage : 0.0f;
}

int PlayerController::GetPlayerMaxHealth() const {
    return _player ? _player->MaxHealth : 0;
}

const std::vector<engine::Transform*>& PlayerController::GetMonsterSpawnPoints() const {
    return _player && _player->PlayerView ? _player->PlayerView->MonsterSpawnPoints : NoSpawnPoints;
}

void PlayerController::NearEnter(int id) {
    _targetProvider.AddToNearest(id);
}
void PlayerController::NearExit(int id) {
    _targetProvider.RemoveFromNear(id);
}
void PlayerController::MidrangeEnter(int id) {
    _targetProvider.AddToMidrange(id);
}
void PlayerController::MidrangeExit(int id) {
    _targetProvider.RemoveFromMidrange(id);
}
void PlayerController::FarEnter(int id) {
    _targetProvider.AddToFar(id);
}
void PlayerController::FarExit(int id) {
    _targetProvider.RemoveFromFar(id);
}

}  // namespace battle
