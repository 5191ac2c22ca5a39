#pragma once
// Base of the pooled chest views: the first touch opens the chest once, the opening plays on the
// view's animator, and the view goes back to the pool 3 real seconds later (or at once).
#include <functional>

#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
}

namespace battle {

class ChestView : public engine::Component {
  public:
    static constexpr float ReturnDelay = 3.0f;  // real seconds the opening is shown
    static constexpr const char* OpenTrigger = "Open";

    bool IsOpened() const { return _isOpened; }
    // Closed again for a new placement: a reused pool copy keeps its old flag otherwise.
    void ResetOpened() {
        _isOpened = false;
        ++_placement;
    }
    // Counts placements, so a chest can tell its view from a later chest's reuse of the copy.
    int Placement() const { return _placement; }

    // A contact with the view's trigger; only the first one counts.
    void Touch();
    // To the pool now, cancelling a pending return.
    void Destroy();

    engine::Event<> OnChestOpened;

  protected:
    ChestView() { SetReceivesFrameCallbacks(false); }
    // A copy starts closed, without listeners or a pending return.
    ChestView(const ChestView& other) : engine::Component(other) {
        SetReceivesFrameCallbacks(false);
    }

    void OnTriggerEnter(engine::Collider& other) override;

    // Fires "Open" on the view's animator.
    void PlayOpen();
    // After ReturnDelay real seconds `beforeReturn` runs and the view goes to the pool; both at
    // once without an engine.
    void ReturnLater(std::function<void()> beforeReturn);

  private:
    engine::TweenerHandle _returnCall;
    bool _isOpened = false;
    int _placement = 0;
};

}  // namespace battle
