#pragma once
// The lobby's screens, as a button or a back press asks for them (see LobbyFlow).
namespace meta_screens {

enum class LobbyScreen { Camp, Dungeons, Rating, Shop, Character, Patrol, DailyReward, Settings };

}  // namespace meta_screens
