#pragma once
// The hero's events on an object that outlives him: each battle's hero is new, so his level,
// experience, health and death are raised again here, and listeners subscribe once.
#include "engine/event/Event.h"

namespace battle {

class Player;

class HeroEventRelays {
  public:
    HeroEventRelays() = default;
    HeroEventRelays(const HeroEventRelays&) = delete;
    HeroEventRelays& operator=(const HeroEventRelays&) = delete;

    engine::Event<int> OnBattleLevelUp;
    engine::Event<float, float, float> OnChangedExpPlayer;  // bar start, bar end, current
    engine::Event<int> OnPlayerHealthChanged;
    engine::Event<> OnPlayerDeath;

    void Attach(Player& player);
    void Detach(Player& player);

  private:
    void RelayLevelUp(int level) { OnBattleLevelUp.Invoke(level); }
    void RelayExp(float min, float max, float current) {
        OnChangedExpPlayer.Invoke(min, max, current);
    }
    void RelayHealth(int health) { OnPlayerHealthChanged.Invoke(health); }
    void RelayDeath() { OnPlayerDeath.Invoke(); }
};

}  // namespace battle
