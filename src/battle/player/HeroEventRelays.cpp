/*
 * Forwards each hero's events to listeners that stay subscribed across battles.
 */
#include "battle/player/HeroEventRelays.h"

#include "battle/player/Player.h"

namespace battle {

void HeroEventRelays::Attach(Player& player) {
    player.OnBattleLevelUp.Add<&HeroEventRelays::RelayLevelUp>(this);
    player.OnExpChanged.Add<&HeroEventRelays::RelayExp>(this);
    player.OnHealthChanged.Add<&HeroEventRelays::RelayHealth>(this);
    player.OnPlayerDeath.Add<&HeroEventRelays::RelayDeath>(this);
}

// Mirrors Attach pair by pair: an event added there needs its removal here, and the player passed
// must be the one attached, since this object keeps no pointer to him.
void HeroEventRelays::Detach(Player& player) {
    player.OnBattleLevelUp.Remove<&HeroEventRelays::RelayLevelUp>(this);
    player.OnExpChanged.Remove<&HeroEventRelays::RelayExp>(this);
    player.OnHealthChanged.Remove<&HeroEventRelays::RelayHealth>(this);
    player.OnPlayerDeath.Remove<&HeroEventRelays::RelayDeath>(this);
}

}  // namespace battle
