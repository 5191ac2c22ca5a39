#pragma once
// Feeds the hero's near, midrange and far volumes to the targeting: a monster entering or
// leaving one is added to or removed from that range's list. Attached to the hero's view.
namespace battle {

class PlayerView;
class TargetProvider;

class HeroRangeFeeds {
  public:
    explicit HeroRangeFeeds(TargetProvider& targetProvider) : _targetProvider(targetProvider) {}

    void Attach(PlayerView& view);
    // `view` may be gone already when the scene is torn down before the controller.
    void Detach(PlayerView* view);

  private:
    void NearEnter(int id);
    void NearExit(int id);
    void MidrangeEnter(int id);
    void MidrangeExit(int id);
    void FarEnter(int id);
    void FarExit(int id);

    TargetProvider& _targetProvider;
};

}  // namespace battle
