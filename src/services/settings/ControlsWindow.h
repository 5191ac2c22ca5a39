#pragma once
// The controls list over the settings window: a row per keyboard action with its caption and
// a button for each of its two keys, a message line, "Reset to defaults" and the close button.
// A key button reports its action and slot; the controller sets what the labels read.
#include <array>
#include <string>

#include "engine/event/Event.h"
#include "services/settings/KeyBindings.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

class ControlsWindow final : public battle::CanvasGroupWindow {
  public:
    struct Row {
        std::array<engine::Button*, KeyBindings::SlotCount> keys{};
        std::array<engine::Text*, KeyBindings::SlotCount> labels{};
    };
    struct Widgets {
        std::array<Row, KeyActionCount> rows{};
        engine::Text* message = nullptr;
        engine::Button* resetButton = nullptr;
        engine::Button* closeButton = nullptr;
    };

    void Bind(const Widgets& widgets) { _w = widgets; }
    const Widgets& GetWidgets() const { return _w; }
    engine::Button* KeyButton(KeyAction action, int slot) const;

    void SetKeyLabel(KeyAction action, int slot, std::string text);
    void SetMessage(std::string text);

    engine::Event<KeyAction, int> OnKeyClicked;
    engine::Event<> OnResetClicked;
    engine::Event<> OnCloseClicked;

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void ResetClicked() { OnResetClicked.Invoke(); }
    void CloseClicked() { OnCloseClicked.Invoke(); }

    Widgets _w;
    std::array<engine::Event<>::Token, KeyActionCount * KeyBindings::SlotCount> _tokens{};
};

}  // namespace services
