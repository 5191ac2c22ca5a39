/*
 * Keeps the table of keys per action so that a key sits in at most one slot: Bind checks a single
 * change, Parse a whole stored table. Parse fills a scratch table that starts from the defaults
 * and copies it out at the very end, so a failure leaves the defaults in the output. ToJson writes
 * the members under the names Parse looks up.
 */
#include "services/settings/KeyBindings.h"

#include <nlohmann/json.hpp>

#include "engine/json/OutsideJson.h"

namespace services {
namespace {

using engine::Key;

std::size_t ActionIndex(KeyAction action) {
    return static_cast<std::size_t>(action);
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < KeyBindings::SlotCount;
}

}  // namespace

// The rows follow the order of KeyAction, as does KeyActionNames; a change to the enum has to be
// made in all three.
KeyBindings::KeyBindings()
    : _keys{{{Key::W, Key::Up},
             {Key::S, Key::Down},
             {Key::A, Key::Left},
             {Key::D, Key::Right},
             {Key::P, Key::None},
             {Key::B, Key::None},
             {Key::M, Key::None},
             {Key::Return, Key::Space},
             {Key::Escape, Key::Backspace}}} {}

Key KeyBindings::Get(KeyAction action, int slot) const {
    return ValidSlot(slot) ? _keys[ActionIndex(action)][static_cast<std::size_t>(slot)] : Key::None;
}

const KeyBindings::Slots& KeyBindings::KeysOf(KeyAction action) const {
    return _keys[ActionIndex(action)];
}

std::optional<KeyAction> KeyBindings::ActionOf(Key key) const {
    // None fills every empty slot, so without this check the default table would answer Pause for
    // it.
    if (key == Key::None) return std::nullopt;
    for (std::size_t i = 0; i < KeyActionCount; ++i)
        for (Key bound : _keys[i])
            if (bound == key) return static_cast<KeyAction>(i);
    return std::nullopt;
}

KeyBindings::BindResult KeyBindings::Bind(KeyAction action, int slot, Key key) {
    // Refused without a holder, which leaves the caller no action to name.
    if (!ValidSlot(slot) || key >= Key::Count) return {};
    Slots& slots = _keys[ActionIndex(action)];
    if (key != Key::None) {
        if (const auto holder = ActionOf(key); holder && *holder != action) return {false, holder};
        // With Up on W and the up arrow, binding W to slot 1 first empties slot 0, then replaces
        // the arrow: the result is None and W.
        for (Key& other : slots)
            if (other == key) other = Key::None;
    }
    slots[static_cast<std::size_t>(slot)] = key;
    return {true, std::nullopt};
}

bool KeyBindings::Parse(std::string_view text, KeyBindings& out, std::string& error) {
    out = {};
    if (text.empty()) return true;
    const engine::OutsideJson::Result parsed = engine::OutsideJson::Parse(text);
    if (!parsed.Ok() || !parsed.Value.is_object()) {
        error = "the stored key bindings are not a JSON object; the default keys are used";
        return false;
    }
    KeyBindings read;
    for (std::size_t i = 0; i < KeyActionCount; ++i) {
        const auto it = parsed.Value.find(KeyActionNames[i]);
        // The default kept here can still clash: a table giving W to Down without listing Up fails
        // the check below.
        if (it == parsed.Value.end()) continue;
        const std::string bad = "the stored keys of \"" + std::string(KeyActionNames[i]) + "\"";
        if (!it->is_array() || it->size() != SlotCount) {
            error = bad + " are not a list of two; the default keys are used";
            return false;
        }
        for (std::size_t slot = 0; slot < SlotCount; ++slot) {
            const nlohmann::json& name = (*it)[slot];
            const std::optional<Key> key =
                name.is_string() ? engine::KeyFromName(name.get<std::string>()) : std::nullopt;
            // An empty string means an empty slot; other unknown names and values that are not
            // strings reject the table.
            if (!key && !(name.is_string() && name.get<std::string>().empty())) {
                error = bad + " name an unknown key; the default keys are used";
                return false;
            }
            read._keys[i][slot] = key.value_or(Key::None);
        }
    }
    // Each bound key once over the whole table.
    for (std::size_t i = 0; i < KeyActionCount; ++i)
        for (std::size_t slot = 0; slot < SlotCount; ++slot) {
            const Key key = read._keys[i][slot];
            if (key == Key::None) continue;
            // ActionOf finds the first holder, so a key on both Up and Down is noticed at Down,
            // where the holder is 0 and i is 1. The same key twice within one action passes that
            // test and is caught by `other`. The holder always has a value, since the key was just
            // read from this table.
            const auto holder = read.ActionOf(key);
            const bool other = slot == 1 && read._keys[i][0] == key;
            if (ActionIndex(*holder) != i || other) {
                error = "the stored key bindings put " + std::string(engine::KeyName(key)) +
                        " on two actions; the default keys are used";
                return false;
            }
        }
    out = read;
    return true;
}

std::string KeyBindings::ToJson() const {
    nlohmann::json o = nlohmann::json::object();
    for (std::size_t i = 0; i < KeyActionCount; ++i) {
        nlohmann::json slots = nlohmann::json::array();
        for (Key key : _keys[i]) slots.push_back(std::string(engine::KeyName(key)));
        o[std::string(KeyActionNames[i])] = std::move(slots);
    }
    return o.dump();
}

}  // namespace services
