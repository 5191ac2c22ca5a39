#pragma once
// The rating table: the top ten rows, the player's own row (covered until it is known), a line
// on the player's latest rating entry and the close button.
#include <array>
#include <string>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class GameObject;
class LayoutGroup;
class Text;
}  // namespace engine

namespace services {

class RaitingElementWindow;

class RaitingWindow final : public battle::CanvasGroupWindow {
  public:
    static constexpr int RowCount = 10;

    struct Widgets {
        engine::Button* closeButton = nullptr;
        std::array<RaitingElementWindow*, RowCount> raitingElements{};
        RaitingElementWindow* playerElement = nullptr;
        engine::LayoutGroup* rect = nullptr;
        engine::LayoutGroup* rectPlayer = nullptr;
        engine::GameObject* blocked = nullptr;
        engine::Text* entryStatus = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

    engine::Event<> OnCloseClicked;

    // Row `number` (1 to RowCount; others are ignored) with the number shown as text.
    void SetRaitingData(int number, std::string name, std::string wave, bool isSpecialFrame,
                        std::string icon, std::string frame);
    // Uncovers and fills the player's row.
    void SetPlayerData(int number, std::string name, std::string wave, bool isSpecialFrame,
                       std::string icon, std::string frame);
    // Hides every row and covers the player's row again, before a new table is shown.
    void ClearRows();
    // How the verification of the player's latest entry went; empty hides the line.
    void SetEntryStatus(std::string line);
    const std::string& EntryStatus() const;

    RaitingElementWindow* Row(int number) const;
    RaitingElementWindow* PlayerElement() const { return _playerElement.Get(); }
    bool IsPlayerCovered() const;
    engine::Button* CloseButton() const { return _closeButton.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void CloseClicked() { OnCloseClicked.Invoke(); }
    void RebuildLayouts();

    engine::Handle<engine::Button> _closeButton;
    std::array<engine::Handle<RaitingElementWindow>, RowCount> _raitingElements;
    engine::Handle<RaitingElementWindow> _playerElement;
    engine::Handle<engine::LayoutGroup> _rect;
    engine::Handle<engine::LayoutGroup> _rectPlayer;
    engine::Handle<engine::GameObject> _blocked;
    engine::Handle<engine::Text> _entryStatus;
};

}  // namespace services
