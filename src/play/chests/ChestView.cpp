/*
 * Takes a pooled chest view from its first touch to its return to the pool. Touch raises the
 * opened event once per placement, and ReturnLater and Destroy share one pending call, so either
 * of them cancels an earlier return. ResetOpened has to run on reuse, or the view ignores touches.
 */
#include "play/chests/ChestView.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenService.h"

namespace battle {

void ChestView::OnTriggerEnter(engine::Collider& /*other*/) {
    Touch();
}

void ChestView::Touch() {
    if (_isOpened) return;
    // Set before the event, so a listener that causes another touch cannot open the chest again.
    _isOpened = true;
    OnChestOpened.Invoke();
}

void ChestView::PlayOpen() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(OpenTrigger);
}

void ChestView::ReturnLater(std::function<void()> beforeReturn) {
    _returnCall.Kill();
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) {
        if (beforeReturn) beforeReturn();
        core::ObjectPoolExtensions::Recycle(this);
        return;
    }
    // A handle is captured instead of a raw pointer: if the view is destroyed during the wait,
    // beforeReturn is skipped too.
    _returnCall = scene.GetEngine().GetTweens().DelayedCall(
        ReturnDelay,
        [self = engine::Handle<ChestView>(this), beforeReturn = std::move(beforeReturn)] {
            ChestView* view = self.Get();
            if (!view) return;
            if (beforeReturn) beforeReturn();
            core::ObjectPoolExtensions::Recycle(view);
        },
        true);
}

void ChestView::Destroy() {
    _returnCall.Kill();
    core::ObjectPoolExtensions::Recycle(this);
}

}  // namespace battle
