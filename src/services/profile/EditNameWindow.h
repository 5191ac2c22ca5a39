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
};

}  // namespace services
