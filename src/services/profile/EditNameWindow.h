#pragma once
// The profile's small rename dialog: a text input, the price of the rename (white when the
// emeralds cover it, red otherwise) and an apply button usable only when the emeralds cover the
// price and the typed name is allowed.
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace services {

class EditNameWindow final : public battle::CanvasGroupWindow {
  public:
    static constexpr engine::Color AffordableColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color UnaffordableColor{1.0f, 0.2f, 0.2f, 1.0f};
    // The apply button's face while it cannot rename (white labels stay at 5:1); it still takes
    // the press, which the profile window answers with the reason.
    static constexpr engine::Color ApplyOffColor{0.36f, 0.38f, 0.37f, 1.0f};

    struct Widgets {
        engine::Button* closeButton = nullptr;
        engine::InputField* inputField = nullptr;
        engine::Button* buttonApply = nullptr;
        engine::Text* priceText = nullptr;
        engine::RectTransform* rect = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

    // 100 when the name was changed before, else 0.
    void SetPrice(bool nameWasChanged);
    int Price() const { return _price; }
    bool EnoughEmeralds() const { return _enoughEmeralds; }
    // A valid name typed and the price covered.
    bool CanApply() const;

    engine::InputField* InputField() const { return _inputField.Get(); }
    engine::Button* ButtonApply() const { return _buttonApply.Get(); }
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    engine::Text* PriceText() const { return _priceText.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void CloseClicked() { Hide(); }
    void TextChanged(const std::string& text);
    void RefreshApply();

    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::InputField> _inputField;
    engine::Handle<engine::Button> _buttonApply;
    engine::Handle<engine::Text> _priceText;
    engine::Handle<engine::RectTransform> rect;
    int _price = 0;
    bool _enoughEmeralds = false;
    engine::Color _applyColor{0, 0, 0, 0};  // the face as built
};

}  // namespace services
