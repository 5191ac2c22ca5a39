#pragma once
// The simulated player's purchases between battles, by the policy's rules: each round the
// first rule that can buy something buys it, until no rule can. Buys through the same
// controllers the hero's screens call, so prices and stat effects are the game's.
#include <nlohmann/json.hpp>

#include "CareerPolicy.h"

namespace battle {
class GameSimulation;
}

// What was bought, in order: {"what": "talent"|"upgrade"|"enchant"|"shop"|"patrolGold", and
// as they apply "name", "level", "amount", "hours", "gold", "emeralds", "parts", "scrolls",
// "paid"}.
nlohmann::json Spend(const CareerPolicy& policy, battle::GameSimulation& game);
