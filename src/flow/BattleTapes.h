#pragma once
// Records every battle a driver plays (the window's): a recording begins on the first frame in
// a battle and ends when its result shows or it is left; each is written to the replay folder
// as battle-<unix time>-<n>.gwr, the last Keep kept. The battle under way is written there too, as
// current.gwr every CheckpointFrames frames, so that a crash report can point at it (a signal
// handler cannot write one). The start is taken from the frame before the battle was entered:
// whatever entered it (a lobby button, the developer panel) is played again by the replay.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "battle/replay/Replay.h"

namespace engine {
class Engine;
class Joystick;
}  // namespace engine
namespace flow {
class EntryPoint;
}

namespace battle {

class BattleRecorder;
class BattleTracker;

class BattleTapes {
  public:
    static constexpr int Keep = 20;
    static constexpr int CheckpointFrames = 300;  // five seconds of 60 Hz play
    static constexpr const char* CurrentFileName = "current.gwr";

    // No folder: battles are recorded in memory only (SaveCurrent still works).
    BattleTapes(flow::EntryPoint& entryPoint, engine::Engine& engine, engine::Joystick& joystick,
                std::optional<std::filesystem::path> folder, std::uint64_t seed);
    ~BattleTapes();
    BattleTapes(const BattleTapes&) = delete;
    BattleTapes& operator=(const BattleTapes&) = delete;

    void BeforeFrame(float deltaSeconds);
    void AfterFrame();
    // A developer action between frames (a skill granted, a wave jumped to).
    void Action(ReplayEvent::Kind kind, std::uint32_t value);
    void Granted(std::string skill);

    bool IsRecording() const;
    // Ends the battle under way's recording now, as "stopped" (the run is closing).
    void Stop();
    int FinishedCount() const { return _finished; }
    // The battle under way, else the last one finished; false with the reason without either.
    bool SaveCurrent(const std::filesystem::path& file, std::string& error) const;
    const std::optional<Replay>& LastFinished() const { return _last; }
    // Where the last finished battle was written; empty before one is.
    const std::filesystem::path& LastWritten() const { return _lastWritten; }
    std::optional<std::filesystem::path> CurrentFile() const;

  private:
    bool InBattle() const;
    void Finish(const std::string& fallback);
    void Write(const std::filesystem::path& file, const Replay& replay);
    void Prune();

    flow::EntryPoint& _entryPoint;
    engine::Engine& _engine;
    std::unique_ptr<BattleRecorder> _recorder;
    std::unique_ptr<BattleTracker> _tracker;
    std::optional<std::filesystem::path> _folder;
    // The clocks as the last frame left them: a battle entered between frames starts there.
    engine::RandomState _random;
    double _accumulator = 0.0;
    float _timerSecond = 0.0f;
    float _timerMinute = 0.0f;
    bool _done = false;  // the battle ended and its result is still showing
    int _written = 0;
    int _finished = 0;
    std::optional<Replay> _last;
    std::filesystem::path _lastWritten;
};

}  // namespace battle
