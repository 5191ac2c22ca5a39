/*
 * Copies the save's health to the banner on each late tick, calling its setters only when the
 * reason or the visibility differs.
 */
#include "flow/SaveBanner.h"

#include "play/hud/SaveBannerView.h"
#include "save/SaveSystem.h"

namespace flow {

void SaveBanner::LateTick() {
    battle::SaveBannerView* banner = nullptr;
    if (!_engineObjects.TryGetObject(banner)) return;
    const save::SaveHealth& health = _saveSystem.Health();
    const bool failing = health.Failing();
    if (failing && banner->Reason() != health.Reason()) banner->SetReason(health.Reason());
    if (failing != banner->IsShown()) banner->SetShown(failing);
}

}  // namespace flow
