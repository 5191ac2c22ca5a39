/*
 * Switches an on/off state and lets a running group overrule a switch-off. Set stores the new
 * state first, asks the group, and only then updates the checkmark and raises the event.
 * Membership follows enabling and disabling, while the group handle itself is kept.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle(const Toggle& other)
    : ClonableComponent(other),
      _isOn(other._isOn),
      _group(other._group),
      _checkmark(other._checkmark) {}

void Toggle::Click() {
    if (CanBeClicked()) SetIsOn(!_isOn);
}

ToggleGroup* Toggle::ActiveGroup() const {
    ToggleGroup* group = _group.Get();
    return group && group->IsActiveAndEnabled() && IsActiveAndEnabled() ? group : nullptr;
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    // Stored before asking the group, so AnyTogglesOn does not count this toggle when it goes off,
    // and the others see one on when it goes on.
    _isOn = on;
    if (ToggleGroup* group = ActiveGroup()) {
        if (_isOn || (!group->AnyTogglesOn() && !group->IsAllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    if (_isOn != on && _isOn) return;  // the group kept it on: nothing changed
    UpdateCheckmark();
    if (notify) OnValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = group;
    // A toggle that is not running yet registers later, in OnEnable.
    if (group && IsActiveAndEnabled()) group->Register(*this);
}

void Toggle::SetCheckmark(GameObject* checkmark) {
    _checkmark = checkmark;
    UpdateCheckmark();
}

void Toggle::UpdateCheckmark() {
    if (GameObject* mark = _checkmark.Get()) mark->SetActive(_isOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = _group.Get()) group->Register(*this);
    UpdateCheckmark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

void Toggle::RemapReferences(const CloneMap& map) {
    _group = map.Remap(_group);
    _checkmark = map.Remap(_checkmark);
}

}  // namespace engine
