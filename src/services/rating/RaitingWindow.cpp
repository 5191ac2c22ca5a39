/*
 * Puts ranked rows, the player's own row and a status line on screen through handles to widgets
 * that may be missing, so each use checks its handle first. A new table starts with ClearRows,
 * which hides the rows and covers the player's row; SetRaitingData and SetPlayerData then bring
 * back only what has data. Each of these three ends by rebuilding the layouts.
 */
#include "services/rating/RaitingWindow.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "services/rating/RaitingElementWindow.h"

namespace services {

void RaitingWindow::SetWidgets(const Widgets& widgets) {
    _closeButton = widgets.closeButton;
    for (int i = 0; i < RowCount; ++i)
        _raitingElements[static_cast<std::size_t>(i)] =
            widgets.raitingElements[static_cast<std::size_t>(i)];
    _playerElement = widgets.playerElement;
    _rect = widgets.rect;
    _rectPlayer = widgets.rectPlayer;
    _blocked = widgets.blocked;
    _entryStatus = widgets.entryStatus;
}

void RaitingWindow::SetEntryStatus(std::string line) {
    if (engine::Text* text = _entryStatus.Get()) text->SetText(std::move(line));
}

// Returns a reference, so a missing text widget needs an empty string that outlives the call;
// hence the static.
const std::string& RaitingWindow::EntryStatus() const {
    static const std::string none;
    const engine::Text* text = _entryStatus.Get();
    return text ? text->GetText() : none;
}

RaitingElementWindow* RaitingWindow::Row(int number) const {
    // Rows are numbered from 1 and stored from 0: number 1 reads index 0 and number 10 index 9,
    // while 0 and 11 give null.
    if (number < 1 || number > RowCount) return nullptr;
    return _raitingElements[static_cast<std::size_t>(number - 1)].Get();
}

bool RaitingWindow::IsPlayerCovered() const {
    const engine::GameObject* blocked = _blocked.Get();
    return blocked && blocked->ActiveSelf();
}

void RaitingWindow::SetRaitingData(int number, std::string name, std::string wave,
                                   bool isSpecialFrame, std::string icon, std::string frame) {
    RaitingElementWindow* row = Row(number);
    if (!row) return;
    // ClearRows deactivated the row, so it has to be switched on again; rows that get no data stay
    // hidden.
    row->GetGameObject().SetActive(true);
    row->SetData(std::to_string(number), std::move(name), std::move(wave), isSpecialFrame,
                 std::move(icon), std::move(frame));
    RebuildLayouts();
}

void RaitingWindow::SetPlayerData(int number, std::string name, std::string wave,
                                  bool isSpecialFrame, std::string icon, std::string frame) {
    // The cover goes even if the player's row widget is missing, and IsPlayerCovered then answers
    // false.
    if (engine::GameObject* blocked = _blocked.Get()) blocked->SetActive(false);
    if (RaitingElementWindow* row = _playerElement.Get())
        row->SetData(std::to_string(number), std::move(name), std::move(wave), isSpecialFrame,
                     std::move(icon), std::move(frame));
    RebuildLayouts();
}

void RaitingWindow::ClearRows() {
    for (const auto& handle : _raitingElements)
        if (RaitingElementWindow* row = handle.Get()) row->GetGameObject().SetActive(false);
    if (engine::GameObject* blocked = _blocked.Get()) blocked->SetActive(true);
    RebuildLayouts();
}

void RaitingWindow::RebuildLayouts() {
    if (engine::LayoutGroup* rect = _rect.Get()) rect->Rebuild();
    if (engine::LayoutGroup* rectPlayer = _rectPlayer.Get()) rectPlayer->Rebuild();
}

void RaitingWindow::Subscribe() {
    if (engine::Button* close = _closeButton.Get()) {
        // Removing first keeps a single subscription when Subscribe runs twice; otherwise one
        // click would raise OnCloseClicked twice.
        close->OnClick.Remove<&RaitingWindow::CloseClicked>(this);
        close->OnClick.Add<&RaitingWindow::CloseClicked>(this);
    }
}

void RaitingWindow::Unsubscribe() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick.Remove<&RaitingWindow::CloseClicked>(this);
}

}  // namespace services
