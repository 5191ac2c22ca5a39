#pragma once
// Brings the bot's battle to its result, so the result window can be pictured (--finish): the
// skills fight for a few seconds, then every second the field is bombed and the boss struck;
// a won battle is first moved to its chapter's last wave with the hero past any hit's reach,
// and in a lost one the hero falls.
namespace olm::quillon {
class Container;
}

namespace frontend {

class BattleFinisher {
  public:
    static constexpr double FightSeconds = 15.0;  // battle seconds of real damage first
    static constexpr int HardyHealth = 1 << 30;   // the hero of a battle brought to a win

    BattleFinisher(olm::quillon::Container& container, bool win)
        : _container(container), _win(win) {}

    // Each frame of a battle, with the battle seconds since it began.
    void Frame(double battleSeconds);

  private:
    olm::quillon::Container& _container;
    bool _win;
    bool _moved = false;
    double _nextBlow = FightSeconds;
};

}  // namespace frontend
