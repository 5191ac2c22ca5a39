/*
 * Applies damage and healing to the hero's whole-number health and reports each change.
 */
#include "battle/player/Player.h"

#include <algorithm>

#include "core/WholeNumber.h"

namespace battle {

void Player::RecieveDamage(float damage) {
    // Health 10 minus 2.5 gives 7.5 and is kept as 7; health 1 minus 0.5 becomes 0 and is a death.
    Health = core::ToWholeNumber(static_cast<double>(Health) - static_cast<double>(damage));
    if (Health <= 0) {
        Health = 0;
        _isPlayerDead = true;
        OnPlayerDeath.Invoke();
    }
    OnHealthChanged.Invoke(Health);
}

void Player::RestoreHealth(float health) {
    const double raised = static_cast<double>(Health) + static_cast<double>(health);
    Health = std::min(MaxHealth, core::ToWholeNumber(raised));
    OnHealthChanged.Invoke(Health);
}

void Player::RestoreHealthPercent(int percent) {
    RestoreHealth(static_cast<float>(MaxHealth) * static_cast<float>(percent) / 100.0f);
}

}  // namespace battle
