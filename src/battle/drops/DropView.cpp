/*
 * Carries a pickup view from its first contact to its return to the pool. A contact only raises
 * the picked event; the flight starts when FlyToHero is called. The tween handle is shared by the
 * methods here: killing it ends the flight, and the kill callback recycles the view, so a flying
 * view is not recycled directly.
 */
#include "battle/drops/DropView.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace battle {

void DropView::Touch() {
    if (!_isPicked) {
        // Set before the event, so a contact arriving while listeners run cannot pick the drop
        // twice.
        _isPicked = true;
        RaisePicked();
        return;
    }
    _moveTween.Kill();
}

void DropView::OnTriggerEnter(engine::Collider& /*other*/) {
    Touch();
}

engine::Promise<> DropView::FlyToHero(engine::Transform& hero) {
    _moveTween.Kill();
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) {
        ReturnToPool();
        return engine::Promise<>::Resolved();
    }
    _speed = FlightSpeed;
    engine::Tweener& tween = scene.GetEngine()
                                 .GetTweens()
                                 .Follow(GetTransform(), hero, _speed)
                                 .SetEase(engine::Ease::OutCubic)
                                 .OnUpdate([this] { Accelerate(); })
                                 .OnKill([self = engine::Handle<DropView>(this)] {
                                     // Gone already when the flight ended with the scene.
                                     core::ObjectPoolExtensions::Recycle(self.Get());
                                 });
    _moveTween = tween;
    return tween.AsPromise();
}

void DropView::Accelerate() {
    engine::Tweener* tween = _moveTween.Get();
    if (!tween) return;
    if (!GetGameObject().ActiveInHierarchy()) {
        tween->Kill();
        return;
    }
    // Growth is per update, not per second: 100 updates raise the speed from 5 to 6.
    _speed += FlightSpeedGrowth;
    tween->SetSpeed(_speed);
}

void DropView::ReturnToPool() {
    if (_moveTween.IsActive()) {
        _moveTween.Kill();  // its end recycles the view
        return;
    }
    core::ObjectPoolExtensions::Recycle(this);
}

}  // namespace battle
