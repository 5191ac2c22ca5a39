#pragma once
// An on/off switch, optionally one of a ToggleGroup of mutually exclusive choices. The
// checkmark object, when set, is active exactly while the toggle is on. A copy made by
// Instantiate starts with no listeners and joins the copy of its group when the group was
// copied with it.
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle final : public ClonableComponent<Toggle, Selectable> {
  public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value really changes. In a group that does not allow
    // switching off, the last toggle on stays on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    // Flips the toggle when CanBeClicked().
    void Click();

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    GameObject* Checkmark() const { return _checkmark.Get(); }
    void SetCheckmark(GameObject* checkmark);

    Event<bool> OnValueChanged;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
    void Clicked(Vector2 /*canvasPoint*/) override { SetIsOn(!_isOn); }

  private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    // The group only counts while both it and this toggle are running.
    ToggleGroup* ActiveGroup() const;
    void UpdateCheckmark();

    bool _isOn = false;
    Handle<ToggleGroup> _group;
    Handle<GameObject> _checkmark;
};

}  // namespace engine
