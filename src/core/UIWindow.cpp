/*
 * Runs a window's show and hide sequences. The plain forms fire the trigger and call the hooks in
 * the same call; the promise forms fire the trigger at once but leave Initialize and Subscribe, or
 * OnDispose, to a delayed callback. Both ways of hiding unsubscribe first, before the animation
 * starts.
 */
#include "core/UIWindow.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace core {
namespace {
constexpr const char* ShowTrigger = "Show";
constexpr const char* HideTrigger = "Hide";

// A function-local static is built on first use, so the order of static initialisation does not
// matter.
std::function<void()>& TutorialStepHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void UIWindow::SetTutorialStepHandler(std::function<void()> handler) {
    TutorialStepHandler() = std::move(handler);
}

void UIWindow::Tutorial() {
    if (auto& handler = TutorialStepHandler()) handler();
}

engine::Animator* UIWindow::GetAnimator() {
    // A failed lookup is not remembered, so an Animator added later is still found.
    if (!_animator) _animator = GetGameObject().GetComponent<engine::Animator>();
    return _animator;
}

void UIWindow::SetTrigger(const char* name) {
    if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(name);
}

void UIWindow::AfterAnimation(std::function<void()> done) {
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) {
        done();
        return;
    }
    scene.GetEngine().GetTweens().DelayedCall(AnimationSeconds, std::move(done), true);
}

void UIWindow::Show() {
    SetTrigger(ShowTrigger);
    Initialize();
    Subscribe();
}

void UIWindow::Hide() {
    Unsubscribe();
    SetTrigger(HideTrigger);
    OnDispose();
}

engine::Promise<> UIWindow::ShowWithPromise() {
    engine::Promise<> promise;
    SetTrigger(ShowTrigger);
    // The window may be destroyed during the wait. The weak handle then gives null, the hooks are
    // skipped and the promise still resolves, so no caller is left waiting.
    engine::Handle<UIWindow> self(this);
    AfterAnimation([self, promise] {
        if (UIWindow* window = self.Get()) {
            window->Initialize();
            window->Subscribe();
        }
        promise.Resolve();
    });
    return promise;
}

engine::Promise<> UIWindow::HideWithPromise() {
    engine::Promise<> promise;
    Unsubscribe();
    SetTrigger(HideTrigger);
    engine::Handle<UIWindow> self(this);
    AfterAnimation([self, promise] {
        if (UIWindow* window = self.Get()) window->OnDispose();
        promise.Resolve();
    });
    return promise;
}

}  // namespace core
