#pragma once
// Plays a Replay into a game standing in its lobby: puts back the recorded start (profile
// fields aside, which go in before boot), enters the chapter, and around each engine frame
// presses the recorded buttons, takes the recorded developer actions and sets the stick, then
// checks the world's hash against the recorded one. The driver runs the frames with
// FrameSeconds(), headless or in the window.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/replay/Replay.h"
#include "battle/replay/WorldHash.h"
#include "play/devtools/BattleSummary.h"

namespace engine {
class Engine;
class Joystick;
}  // namespace engine
namespace olm::quillon {
class Container;
}

namespace battle {

class BattleTracker;

// A replay played again: its summary, the world's hash at the end, and where it parted from
// the recording (-1: nowhere).
struct ReplayResult {
    BattleSummary summary;
    std::uint64_t finalHash = 0;
    int partedAtFrame = -1;  // the first frame whose world hash differs from the recorded one
    std::string error;       // a replay this game cannot play (other content, no such chapter)
};

class ReplayPlayer {
  public:
    ReplayPlayer(olm::quillon::Container& container, engine::Engine& engine,
                 engine::Joystick& joystick);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // `replay` must outlive the playback. False with the reason when it cannot start.
    bool Start(const Replay& replay, std::string& error);
    bool Done() const { return !_replay || _next >= _replay->frames.size(); }
    int Frame() const { return static_cast<int>(_next); }
    int PartedAtFrame() const { return _partedAt; }

    void BeforeFrame();
    float FrameSeconds() const;
    void AfterFrame();
    ReplayResult Finish();

  private:
    olm::quillon::Container& _container;
    engine::Engine& _engine;
    engine::Joystick& _joystick;
    WorldHash _hash;
    std::unique_ptr<BattleTracker> _tracker;
    const Replay* _replay = nullptr;
    std::size_t _next = 0;  // the frame about to run
    std::size_t _nextEvent = 0;
    int _partedAt = -1;
};

}  // namespace battle
