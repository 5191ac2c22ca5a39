#pragma once
// Base of every window: "Show" and "Hide" animation triggers around the set-up and tear-down
// hooks. The promise forms wait half a second of real time for the animation, so they work
// while the game's time scale is 0, and buttons do not react while the window animates in.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/promise/Promise.h"
#include "engine/scene/Component.h"

namespace core {

class UIWindow : public engine::Component {
  public:
    // Real seconds the promise forms wait for the show or hide animation.
    static constexpr float AnimationSeconds = 0.5f;

    virtual void Show();
    virtual void Hide();
    virtual engine::Promise<> ShowWithPromise();
    virtual engine::Promise<> HideWithPromise();
    virtual void SubscribeTutorial() {}
    virtual void UnsubscribeTutorial() {}

    // Where Tutorial() reports a finished step; installed by the tutorial manager.
    static void SetTutorialStepHandler(std::function<void()> handler);

  protected:
    UIWindow() { SetReceivesFrameCallbacks(false); }

    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void Initialize() {}
    virtual void OnDispose() {}
    // The player pressed the button that the current tutorial step points at.
    void Tutorial();

    // The animation controller on this window's object; null when the window has none.
    engine::Animator* GetAnimator();

  private:
    void SetTrigger(const char* name);
    // A delayed call on real time; with no engine (a bare scene) it runs at once.
    void AfterAnimation(std::function<void()> done);

    engine::Animator* _animator = nullptr;
};

}  // namespace core
