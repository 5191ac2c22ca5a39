/*
 * Tracks the running toggles through handles and enforces the exclusive choice by calling back
 * into Toggle::Set. A toggle that turns on calls NotifyToggleOn, which switches the others off one
 * by one.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    // Joining twice changes nothing, so SetGroup and OnEnable may both register the same toggle.
    for (const auto& h : _toggles)
        if (h.Get() == &toggle) return;
    std::erase_if(_toggles, [](const Handle<Toggle>& h) { return h.Get() == nullptr; });
    _toggles.emplace_back(&toggle);
    // A member that joins already on wins over the others.
    if (toggle.IsOn() && IsActiveAndEnabled()) NotifyToggleOn(toggle, true);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(_toggles, [&](const Handle<Toggle>& h) {
        Toggle* t = h.Get();
        return t == nullptr || t == &toggle;
    });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    // Indices: a listener may add toggles to the group.
    for (size_t i = 0; i < _toggles.size(); ++i) {
        Toggle* other = _toggles[i].Get();
        // The given toggle must already be on; otherwise, in a group without switch-off, the last
        // member would turn itself back on.
        if (other && other != &toggle) other->Set(false, notify);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (const auto& h : _toggles)
        if (Toggle* t = h.Get(); t && t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = _allowSwitchOff;
    // Without this, Toggle::Set would put the last toggle back on; the old setting returns after
    // the loop.
    _allowSwitchOff = true;
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (Toggle* t = _toggles[i].Get()) t->Set(false, notify);
    _allowSwitchOff = allow;
}

int ToggleGroup::ToggleCount() const {
    return static_cast<int>(
        std::count_if(_toggles.begin(), _toggles.end(),
                      [](const Handle<Toggle>& h) { return h.Get() != nullptr; }));
}

}  // namespace engine
