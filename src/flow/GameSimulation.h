#pragma once
// The whole game without a display, driven by fixed simulated frames: builds the scene from
// content, runs start-up to the lobby, and plays battles through the game state machine as
// the window does, with the bot on the stick. Used by the simulator, its tests and the
// window's bot mode. The save lives where the environment says (XDG_DATA_HOME): callers that
// want a fresh profile point it at a folder of their own first.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/replay/Replay.h"
#include "container/Type.h"
#include "engine/core/Engine.h"
#include "model/PlayerSkillKey.h"
#include "play/devtools/BattleSummary.h"
#include "play/devtools/ReplayPlayer.h"

namespace engine {
class Joystick;
}
namespace flow {
class EntryPoint;
}
namespace olm::quillon {
class Container;
}

namespace battle {

class BattleRecorder;
class BattleTracker;
class GameSimulation;
class SimBot;

struct SimulationOptions {
    int chapter = 1;
    double maxGameSeconds = 2.0 * 3600.0;  // a battle still running then ends as "timeout"
    bool monstersEnabled = true;
    bool bossAtStart = false;
    int startWave = 0;  // 1-based; 0 keeps the authored start
    std::vector<skills::PlayerSkillKey> grantSkills;
    // Checked after every frame of play; true ends the battle's run as "stopped".
    std::function<bool(GameSimulation&)> stopWhen;
    // Scripted input: given the stick and the battle's frame number after the bot has had its
    // turn, so that it steers instead (the bot still answers the windows).
    std::function<void(engine::Joystick&, int frame)> steer;
};

class GameSimulation {
  public:
    explicit GameSimulation(std::filesystem::path contentDir, float framesPerSecond = 60.0f);
    ~GameSimulation();
    GameSimulation(const GameSimulation&) = delete;
    GameSimulation& operator=(const GameSimulation&) = delete;

    // Builds the scene and runs start-up until the lobby shows. False with the reason.
    bool Boot(std::string& error);
    // From the lobby: presses the chapter's button, lets the bot play until the result
    // window (or a stop), and returns to the lobby when asked for another battle.
    BattleSummary PlayBattle(const SimulationOptions& options);

    // Records every battle PlayBattle plays from now on; TakeReplay hands over the last one.
    // `seed` is kept in the replay for the record.
    void SetRecording(bool on, std::uint64_t seed = 0);
    std::optional<Replay> TakeReplay();
    // From the lobby: starts the replay's battle from its recorded start and feeds its frames.
    // The profile must be in place before Boot (save::SaveSystem::SetNewPlayerFields).
    ReplayResult PlayReplay(const Replay& replay);

    void RunFrame();
    engine::Engine& GetEngine() { return _engine; }
    olm::quillon::Container& GetContainer() { return *_container; }
    flow::EntryPoint& GetEntryPoint() { return *_entryPoint; }
    SimBot& Bot() { return *_bot; }
    float FrameSeconds() const { return _frameSeconds; }

  private:
    bool ReturnToLobby();

    std::filesystem::path _contentDir;
    float _frameSeconds;
    engine::Engine _engine;
    flow::EntryPoint* _entryPoint = nullptr;
    olm::quillon::Container* _container = nullptr;
    std::unique_ptr<SimBot> _bot;
    std::unique_ptr<BattleTracker> _tracker;
    std::unique_ptr<BattleRecorder> _recorder;
    bool _recording = false;
    std::uint64_t _seed = 0;
    std::optional<Replay> _lastReplay;
};

}  // namespace battle
