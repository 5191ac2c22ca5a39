/*
 * Subscribes one handler to each enter and exit event of the view's three range volumes; a handler
 * passes the collider's object id straight on to the target provider. Attach and Detach mirror
 * each other: a handler is removed from the same event and with the same instance it was added
 * with. No record of the attached view is kept here, so the caller must give Detach the view it
 * gave Attach.
 */
#include "battle/player/HeroRangeFeeds.h"

#include "battle/player/PlayerView.h"
#include "battle/player/RangeColliderViews.h"
#include "battle/targeting/TargetProvider.h"

namespace battle {

void HeroRangeFeeds::Attach(PlayerView& view) {
    // A view without this volume is skipped, and the other bands still feed the targeting.
    if (auto* near = view.NearColliderView) {
        near->OnNearColliderEnter.Add<&HeroRangeFeeds::NearEnter>(this);
        near->OnNearColliderExit.Add<&HeroRangeFeeds::NearExit>(this);
    }
    if (auto* midrange = view.MidrangeColliderView) {
        midrange->OnMidrangeColliderEnter.Add<&HeroRangeFeeds::MidrangeEnter>(this);
        midrange->OnMidrangeColliderExit.Add<&HeroRangeFeeds::MidrangeExit>(this);
    }
    if (auto* far = view.FarColliderView) {
        far->OnFarColliderEnter.Add<&HeroRangeFeeds::FarEnter>(this);
        far->OnFarColliderExit.Add<&HeroRangeFeeds::FarExit>(this);
    }
}

void HeroRangeFeeds::Detach(PlayerView* view) {
    // Without a view there is no path to the volumes' events, so nothing can be unsubscribed.
    if (!view) return;
    if (auto* near = view->NearColliderView) {
        near->OnNearColliderEnter.Remove<&HeroRangeFeeds::NearEnter>(this);
        near->OnNearColliderExit.Remove<&HeroRangeFeeds::NearExit>(this);
    }
    if (auto* midrange = view->MidrangeColliderView) {
        midrange->OnMidrangeColliderEnter.Remove<&HeroRangeFeeds::MidrangeEnter>(this);
        midrange->OnMidrangeColliderExit.Remove<&HeroRangeFeeds::MidrangeExit>(this);
    }
    if (auto* far = view->FarColliderView) {
        far->OnFarColliderEnter.Remove<&HeroRangeFeeds::FarEnter>(this);
        far->OnFarColliderExit.Remove<&HeroRangeFeeds::FarExit>(this);
    }
}

void HeroRangeFeeds::NearEnter(int id) {
    _targetProvider.AddToNearest(id);
}
void HeroRangeFeeds::NearExit(int id) {
    _targetProvider.RemoveFromNear(id);
}
void HeroRangeFeeds::MidrangeEnter(int id) {
    _targetProvider.AddToMidrange(id);
}
void HeroRangeFeeds::MidrangeExit(int id) {
    _targetProvider.RemoveFromMidrange(id);
}
void HeroRangeFeeds::FarEnter(int id) {
    _targetProvider.AddToFar(id);
}
void HeroRangeFeeds::FarExit(int id) {
    _targetProvider.RemoveFromFar(id);
}

}  // namespace battle
