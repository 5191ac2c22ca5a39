#pragma once
// A one-line text entry. Text arrives as UTF-8 from the frontend (typing) or from code; the
// character limit counts characters, not bytes, and never cuts one in half. The shown Text
// and the placeholder object, when set, follow the text. A copy made by Instantiate starts
// with no listeners.
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

enum class InputContentType { Standard, IntegerNumber };

class InputField final : public ClonableComponent<InputField, Selectable> {
  public:
    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return _text; }
    // Filters by content type, then applies the limit; OnValueChanged when the result differs.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    // Typing while focused: appends what the content type accepts, up to the limit.
    void AppendText(std::string_view typed);
    // Removes the last character while focused.
    void Backspace();

    // 0 means no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends editing and raises OnEndEdit with the text, when focused.
    void DeactivateInputField();

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    GameObject* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(GameObject* placeholder);

    // Characters (UTF-8 code points) in the text.
    static int CountCharacters(std::string_view utf8);

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

  protected:
    // Focus is dropped quietly: no OnEndEdit while the window is being torn down.
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
    void Clicked(Vector2 /*canvasPoint*/) override { ActivateInputField(); }

  private:
    void Set(std::string_view text, bool notify);
    // `text` filtered and limited as if typed after `prefix`.
    std::string Accept(std::string_view prefix, std::string_view text) const;
    void Apply(std::string next, bool notify);
    void UpdateVisuals();

    std::string _text;
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    bool _focused = false;
    Handle<Text> _textComponent;
    Handle<GameObject> _placeholder;
};

}  // namespace engine
