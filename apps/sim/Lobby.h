#pragma once
// The lobby's buttons as a player presses them, for the simulated player's sessions: the
// start of the current chapter (paid with energy), the daily calendar's reward and the
// patrol's claim. Each waits a bounded number of frames for the window it opens.
#include <functional>

namespace battle {
class GameSimulation;
}

class Lobby {
  public:
    explicit Lobby(battle::GameSimulation& game) : _game(game) {}

    // Presses START; false when it did not begin a battle (not enough energy).
    bool StartBattle();
    // Takes today's calendar reward when it is offered; true if one was taken.
    bool ClaimCalendar();
    // Claims the patrol's hours when there is enough to claim; true if it paid.
    bool ClaimPatrol();

  private:
    // Runs frames until `done` (true) or the wait is over (false).
    bool Await(const std::function<bool()>& done);
    bool InLobby();

    battle::GameSimulation& _game;
};
