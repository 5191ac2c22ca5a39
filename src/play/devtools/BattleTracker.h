#pragma once
// Follows one battle for its summary: the battle level and experience, the bosses met and
// beaten, the skills granted and taken (in order), and around each frame whether the battle
// was in play (its frames, time and live-monster peak count only then). The simulator, a
// replay's playback and the window all sum a battle up through it, so their summaries agree.
#include <string>
#include <vector>

#include "container/Type.h"
#include "play/devtools/BattleSummary.h"

namespace engine {
class Engine;
}
namespace olm::quillon {
class Container;
}
namespace skills {
class IPlayerSkill;
}

namespace battle {

class BattleTracker {
  public:
    BattleTracker(olm::quillon::Container& container, engine::Engine& engine);
    ~BattleTracker();
    BattleTracker(const BattleTracker&) = delete;
    BattleTracker& operator=(const BattleTracker&) = delete;

    void Begin();
    bool IsTracking() const { return _tracking; }
    void Granted(std::string skill) { _granted.push_back(std::move(skill)); }
    // Whether the battle is in play now: ready, and not yet on its result.
    bool InPlay() const;
    // Around each engine frame.
    void BeforeFrame();
    void AfterFrame();
    // Sums the battle up. The outcome is the result window's when it shows, else `fallback`
    // (a battle left or cut short). Frames, time and peak are the ones counted in play.
    BattleSummary Finish(int chapter, const std::string& fallback);
    // For a driver that counts its own frames: the summary's frames, time and peak from it.
    void FinishInto(BattleSummary& summary, double gameStart, int frames, int peak);

  private:
    void TrackLevel(int level) { _battleLevel = level; }
    void TrackExp(float min, float max, float current);
    void BattleStateChanged(olm::quillon::Type from, olm::quillon::Type to);
    void SkillChoosed(skills::IPlayerSkill* skill);
    void ChestClosed();
    void Unsubscribe();

    olm::quillon::Container& _container;
    engine::Engine& _engine;
    bool _tracking = false;
    int _battleLevel = 0;
    double _experience = 0.0;
    int _bossesKilled = 0;
    std::vector<int> _bossWaves;
    std::vector<std::string> _granted;
    std::vector<std::string> _taken;
    int _errorsBefore = 0;
    bool _inPlayThisFrame = false;
    double _gameStart = -1.0;
    int _frames = 0;
    int _peak = 0;
};

}  // namespace battle
