/*
 * Places pooled damage numbers above units, with one shared Spawn behind both colours; Initialize
 * has to find the template first.
 */
#include "play/hud/DamageTextMediator.h"

#include "container/EngineObjectContainer.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Transform.h"
#include "play/hud/DamageTextView.h"

namespace battle {

void DamageTextMediator::Initialize() {
    DamageTextView* found = nullptr;
    // A failed lookup clears the template, so a repeated Initialize never keeps an old one.
    _template = _engineObjects.TryGetObject(found) ? found : nullptr;
    if (found) core::ObjectPoolExtensions::CreatePool(*found, InitialPoolSize);
}

void DamageTextMediator::SpawnDamageText(engine::Transform& position, float number) {
    Spawn(position, number, MonsterDamageColor);
}

void DamageTextMediator::SpawnPlayerDamageText(engine::Transform& position, float number) {
    Spawn(position, number, PlayerDamageColor);
}

void DamageTextMediator::Spawn(engine::Transform& position, float number, engine::Color color) {
    DamageTextView* prefab = _template.Get();
    if (!prefab) return;
    // A unit at height 1 gets its number at height 3.
    const engine::Vector3 at =
        position.Position() + engine::Vector3(0.0f, DamageTextView::HeightAboveUnit, 0.0f);
    // The pool may return null, in which case no number is played.
    if (DamageTextView* view = core::ObjectPoolExtensions::Spawn(*prefab, nullptr, at))
        view->Play(number, color);
}

}  // namespace battle
