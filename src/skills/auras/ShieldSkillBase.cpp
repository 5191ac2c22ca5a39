/*
 * Keeps a shield's charge count and keeps the hero, the bubble and the tick event in step with it.
 * BeginUsing grants the first charge and attaches ChargeTimer, which adds the later ones. A
 * blocked hit comes back through the hero's event to the subclass, which spends a charge with
 * LoseCharge and decides when to hide the shield. Initialize has to run before BeginUsing, because
 * it resolves the hero and the clocks.
 */
#include "skills/auras/ShieldSkillBase.h"

#include "battle/player/HeroLookup.h"
#include "battle/player/IHero.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "core/GlobalTimer.h"
#include "core/IDeltaTimeSource.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Transform.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

ShieldSkillBase::~ShieldSkillBase() {
    // The tick event is bound to this object, so the binding must go before the object does.
    DetachChargeTimer();
}

void ShieldSkillBase::Initialize(olm::quillon::Container& container,
                                 olm::quillon::EngineObjectContainer& /*objectContainer*/,
                                 int skillLevel) {
    // The instance is reused from battle to battle: nothing of the last one may remain.
    DetachChargeTimer();
    // Must run while _hero still points at the last battle's hero, since HideShield unsubscribes
    // from that one.
    if (_shown) HideShield();
    _chargesAmount = 0;
    _elapsedTime = 0.0f;
    _hero = battle::ResolveHero(container);
    _globalTimer = container.Resolve<core::GlobalTimer>();
    _deltaTime = container.Resolve<core::IDeltaTimeSource>();
    _skillLevel = skillLevel;
}

void ShieldSkillBase::LoadView(const content::ConfigNode& node) {
    const content::ConfigNode view = node.Optional("playerSkillView");
    if (!view.Exists()) return;
    _viewRadius =
        SkillValueReader::OptionalFloat(view, "radius", ShieldPlayerSkillView::DefaultRadius);
}

void ShieldSkillBase::CheckBlock(const content::ConfigNode& node, int maxCharges,
                                 float blockPower) {
    // Three charges of 25 give 75 and pass; four give 100 and are reported.
    if (static_cast<float>(maxCharges) * blockPower >= 100.0f)
        node.Fail("a block power that, times the most charges, stays below 100");
}

void ShieldSkillBase::SetValues(float chargeTime, int maxChargesAmount, float blockPower) {
    _chargeTime = chargeTime;
    _maxChargesAmount = maxChargesAmount;
    _blockPower = blockPower;
}

void ShieldSkillBase::BeginUsing(ShieldPlayerSkillView* prefab) {
    _prefab = prefab;
    _chargesAmount = 1;
    ShowShield();
    PassCharges();
    AttachChargeTimer();
}

void ShieldSkillBase::EndUsing() {
    DetachChargeTimer();
    _chargesAmount = 0;
    PassCharges();
    HideShield();
}

void ShieldSkillBase::AttachChargeTimer() {
    if (!_globalTimer) return;
    _globalTimer->OnEveryTick.Add<&ShieldSkillBase::ChargeTimer>(this);
    _attached = true;
}

void ShieldSkillBase::DetachChargeTimer() {
    // The flag makes repeated detaching harmless.
    if (_attached && _globalTimer)
        _globalTimer->OnEveryTick.Remove<&ShieldSkillBase::ChargeTimer>(this);
    _attached = false;
}

bool ShieldSkillBase::LoseCharge() {
    if (_chargesAmount <= 0) return false;
    --_chargesAmount;
    PassCharges();
    return true;
}

void ShieldSkillBase::ShowShield() {
    if (_hero) _hero->DamageBlocked().Add<&ShieldSkillBase::OnDamageBlocked>(this);
    // Set even when no bubble can be spawned, so that Initialize still undoes the subscription.
    _shown = true;
    engine::Transform* hero = _hero ? _hero->Position() : nullptr;
    if (!_prefab || !hero || _shieldView) return;
    core::ObjectPoolExtensions::CreatePool(*_prefab, 1);
    if (ShieldPlayerSkillView* view = core::ObjectPoolExtensions::Spawn(*_prefab, hero)) {
        _shieldView = view;
        ViewShown(*view);
    }
}

void ShieldSkillBase::HideShield() {
    if (_hero) _hero->DamageBlocked().Remove<&ShieldSkillBase::OnDamageBlocked>(this);
    _shown = false;
    if (ShieldPlayerSkillView* view = _shieldView.Get()) {
        // The subclass lets go of the view before it returns to the pool.
        ViewHidden(*view);
        view->DestroyShield();
    }
    _shieldView = {};
}

void ShieldSkillBase::ChargeTimer() {
    if (_chargesAmount >= _maxChargesAmount) return;
    // The charge comes on the tick after the time is full: with a charge time of 1 s and ticks of
    // 0.25 s, four ticks count and the fifth grants it. Any overshoot is dropped.
    if (_elapsedTime < _chargeTime) {
        _elapsedTime += _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
        return;
    }
    _elapsedTime = 0.0f;
    // Read before the increment, because the bubble has to be shown again only when the count
    // rises from zero.
    const bool wasBroken = _chargesAmount == 0;
    ++_chargesAmount;
    if (wasBroken) ShowShield();
    PassCharges();
}

void ShieldSkillBase::PassCharges() {
    if (_hero) _hero->SetShieldCharges(_chargesAmount, _blockPower);
}

}  // namespace skills
