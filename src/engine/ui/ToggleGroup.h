#pragma once
// Keeps at most one of its toggles on; unless switching off is allowed, also at least one
// once any has been turned on. Toggles join while they are running.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup final : public ClonableComponent<ToggleGroup> {
  public:
    ToggleGroup() { SetReceivesFrameCallbacks(false); }
    // Members are not copied: copied toggles join the copy when they start running.
    ToggleGroup(const ToggleGroup& other)
        : ClonableComponent(other), _allowSwitchOff(other._allowSwitchOff) {}

    bool IsAllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    int ToggleCount() const;

  private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // Turns every other member off.
    void NotifyToggleOn(const Toggle& toggle, bool notify);

    std::vector<Handle<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace engine
