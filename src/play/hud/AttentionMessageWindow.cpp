/*
 * Holds handles to two banners and switches them in opposite directions; a banner whose handle
 * yields null is skipped, and the other still switches.
 */
#include "play/hud/AttentionMessageWindow.h"

#include "engine/scene/GameObject.h"

namespace battle {

void AttentionMessageWindow::SetBanners(engine::GameObject* bossBanner,
                                        engine::GameObject* invasionBanner) {
    _bossBanner = bossBanner;
    _invasionBanner = invasionBanner;
}

void AttentionMessageWindow::SetAttention(bool isBoss) {
    if (engine::GameObject* banner = _bossBanner.Get()) banner->SetActive(isBoss);
    if (engine::GameObject* banner = _invasionBanner.Get()) banner->SetActive(!isBoss);
}

}  // namespace battle
