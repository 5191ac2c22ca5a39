/*
 * Keeps the text of an entry field within its content type and character limit, and keeps the
 * shown objects and listeners in step. New text passes through Accept, which filters it, and then
 * Apply, which stores it, refreshes the visuals and raises the event only on a real change. Typing
 * and Backspace need focus; setting text from code does not.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Byte length of the code point starting at `at`: the lead byte and its continuation bytes.
// Malformed input still advances, so no read passes the end.
std::size_t CodePointLength(std::string_view s, std::size_t at) {
    // Starting one past `at` guarantees progress even on a stray continuation byte; `at` must lie
    // inside `s`.
    std::size_t end = at + 1;
    while (end < s.size() && IsContinuationByte(s[end])) ++end;
    return end - at;
}

}  // namespace

InputField::InputField(const InputField& other)
    : ClonableComponent(other),
      _text(other._text),
      _characterLimit(other._characterLimit),
      _contentType(other._contentType),
      _textComponent(other._textComponent),
      _placeholder(other._placeholder) {}

int InputField::CountCharacters(std::string_view utf8) {
    int count = 0;
    for (char c : utf8)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

std::string InputField::Accept(std::string_view prefix, std::string_view text) const {
    std::string out(prefix);
    int characters = CountCharacters(prefix);
    // Rejected characters do not use up the limit. As an integer with limit 3, "1-2a3" gives
    // "123": the '-' is dropped because `out` is no longer empty, and 'a' is skipped without being
    // counted.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CodePointLength(text, i);
        const std::string_view cp = text.substr(i, length);
        i += length;
        if (_characterLimit > 0 && characters >= _characterLimit) break;
        if (_contentType == InputContentType::IntegerNumber) {
            const char c = cp[0];
            const bool digit = length == 1 && c >= '0' && c <= '9';
            const bool sign = length == 1 && c == '-' && out.empty();
            if (!digit && !sign) continue;
        }
        out.append(cp);
        ++characters;
    }
    return out;
}

void InputField::Set(std::string_view text, bool notify) {
    Apply(Accept({}, text), notify);
}

void InputField::AppendText(std::string_view typed) {
    if (!_focused) return;
    Apply(Accept(_text, typed), true);
}

void InputField::Backspace() {
    if (!_focused || _text.empty()) return;
    // Steps back from the last byte to the lead byte of the last character. For 'a' plus a
    // two-byte character the size is 3, so cut goes from 2 to 1 and "a" remains.
    std::size_t cut = _text.size() - 1;
    while (cut > 0 && IsContinuationByte(_text[cut])) --cut;
    Apply(_text.substr(0, cut), true);
}

void InputField::Apply(std::string next, bool notify) {
    if (next == _text) return;
    _text = std::move(next);
    // The visuals come before the event, so listeners find the Text and placeholder already
    // matching the new text.
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit > 0 ? limit : 0;
    // Runs the current text through the filter again, so a lower limit cuts it at once and
    // notifies. Passing _text as a view works because Accept builds a new string before Apply
    // replaces the old one.
    Set(_text, true);
}

void InputField::SetContentType(InputContentType type) {
    _contentType = type;
    Set(_text, true);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled()) return;
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Focus is cleared before the event, so a listener that calls this again returns early, and
    // one that reactivates the field keeps its focus.
    _focused = false;
    OnEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    _focused = false;
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    UpdateVisuals();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    _placeholder = placeholder;
    UpdateVisuals();
}

void InputField::UpdateVisuals() {
    if (Text* shown = _textComponent.Get()) shown->SetText(_text);
    if (GameObject* placeholder = _placeholder.Get()) placeholder->SetActive(_text.empty());
}

void InputField::RemapReferences(const CloneMap& map) {
    _textComponent = map.Remap(_textComponent);
    _placeholder = map.Remap(_placeholder);
}

}  // namespace engine
