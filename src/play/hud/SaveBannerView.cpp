/*
 * Switches the banner's object on and off and passes the reason to a text held by handle.
 */
#include "play/hud/SaveBannerView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace battle {

void SaveBannerView::SetReasonText(engine::Text* reason) {
    _reason = reason;
}

void SaveBannerView::SetReason(std::string reason) {
    if (engine::Text* text = _reason.Get()) text->SetText(std::move(reason));
}

const std::string& SaveBannerView::Reason() const {
    // A static empty string, so the returned reference stays valid when there is no text.
    static const std::string none;
    const engine::Text* text = _reason.Get();
    return text ? text->GetText() : none;
}

bool SaveBannerView::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void SaveBannerView::SetShown(bool shown) {
    GetGameObject().SetActive(shown);
}

}  // namespace battle
