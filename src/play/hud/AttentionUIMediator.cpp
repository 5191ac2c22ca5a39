#include "play/hud/AttentionUIMediator.h"

#include "container/EngineObjectContainer.h"
#include "play/hud/AttentionMessageWindow.h"

namespace battle {

AttentionMessageWindow* AttentionUIMediator::Window() {
    if (AttentionMessageWindow* window = _window.Get()) return window;
    AttentionMessageWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _window = found;
    return found;
}

void AttentionUIMediator::Show() {
    if (AttentionMessageWindow* window = Window()) window->Show();
}

void AttentionUIMediator::SetAttentionInfo(bool isBoss) {
    if (AttentionMessageWindow* window = Window()) window->SetAttention(isBoss);
}

// Only a shown banner is hidden, so a hide timer that outlives a battle does nothing.
void AttentionUIMediator::Hide() {
    if (AttentionMessageWindow* window = Window(); window && window->IsShown()) window->Hide();
}

}  // namespace battle
