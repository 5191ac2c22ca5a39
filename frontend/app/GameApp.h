#pragma once
// The game in a window: builds the scene through the game's own start-up, then runs frames —
// input, the engine frame, the camera, the world and the UI — until the window closes, or,
// unattended (--bot / --seconds), until the battle has run its time and the screenshot is
// written.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "model/EdgeMarkers.h"
#include "model/FrameTimes.h"
#include "model/FrontendSettings.h"
#include "model/GameOptions.h"
#include "platform/InputRouter.h"

namespace battle {
class BattleTapes;
class DeveloperPanel;
class ReplayPlayer;
struct Replay;
class PlayerController;
class SimBot;
class WaveSpawnController;
}  // namespace battle
namespace services {
class SettingsManager;
}
namespace engine {
class Camera;
class Engine;
}  // namespace engine
namespace flow {
class EntryPoint;
}

namespace frontend {

class BenchCrowd;
class DevPanel;
class GameWindow;
class InputRouter;
class InstanceBatches;
class LookTable;
class MixerAudioSink;
class SceneCollector;
class UiFonts;
class UiRenderer;
class VirtualPad;
class WorldRenderer;
class CameraRig;

class GameApp {
  public:
    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The process exit code: 0 on a normal end, 1 on a failure, 2 on a command line naming
    // what is not there (both printed to stderr).
    int Run();

    // Unattended runs give up when no battle starts within this many frames.
    static constexpr int StartUpFrameLimit = 600;
    // --await-start gives up when the input has not started a battle within this many.
    static constexpr int AwaitStartFrames = 900;
    // Frames between two presses: a window's buttons wait for it to animate in.
    static constexpr int PressIntervalFrames = 36;
    static constexpr int KeyIntervalFrames = 20;  // a key every third of a second
    // --press gives up on a button not on screen after this many frames in the lobby.
    static constexpr int PressWaitFrames = 180;
    // --capture gives up on a window not shown this many frames after the last press.
    static constexpr int CaptureWaitFrames = 240;
    // In battle without --seconds, the captured window has this many battle seconds to show.
    static constexpr double BattleCaptureSeconds = 30.0;

  private:
    bool Initialize(std::string& error);
    bool BuildGame(std::string& error);
    void Shutdown();
    // One frame; false when the run is over.
    bool Frame();
    // --silhouettes: draws each monster type alone, compares the outlines, prints the figures.
    int RunSilhouettes();
    void HandleInput();
    void MoveFocus(const InputRouter::Actions& actions);
    void UpdateBattle();
    // Unattended battles: starts the asked chapter from the lobby, again after each battle
    // that ends before its time, with the tutorial's lobby steps done as a player does them.
    void StartBattles();
    bool PressTutorialButton();
    void PressNextButton();
    // Ends the run when the --capture window cannot show.
    bool CaptureCanHappen();
    void Render(bool measure);
    void DrawOverlay();
    bool TakeScreenshot(const std::string& file);
    bool OnScreen(engine::Vector3 world) const;
    int MonstersOnScreen() const;
    bool HeroOnScreen() const;
    // The edge arrows toward the monsters closing in from off screen.
    void MarkIncoming(engine::Vector2 size);
    void FitScreens();
    void OnHeroHealth(int health);
    // Once start-up is over: the developer panel's model, the bot, the hero's health.
    void Connect();
    bool Unattended() const {
        return _options.bot || _options.seconds > 0 || !_options.benchMonsters.empty() ||
               !_options.capture.empty();
    }
    // Seconds the --capture window has been on screen; -1 while it is not.
    double CaptureShownSeconds() const;
    void PrintSummary();
    // --replay: the recorded battle starts once the lobby is up; false when it cannot.
    bool StartReplay();
    void FinishReplay();
    // Every battle recorded; --record gets each finished one.
    void KeepRecordedBattles();
    void SaveReplayForReport();
    void Fail(const std::string& message, int exitCode = 1);
    void SaveSettings();
    // --key: the next UI command, once the captured window is up and the last one has settled.
    void SendNextKey();
    bool KeysDone() const;
    // The player's preferences from the settings window, once each time they change.
    void ApplyPreferences();
    // F11, Alt+Enter and the developer panel change the stored preference when there is one.
    void ToggleFullscreen();

    GameOptions _options;
    FrontendSettings _settings;
    std::unique_ptr<GameWindow> _window;
    std::unique_ptr<engine::Engine> _engine;
    flow::EntryPoint* _entryPoint = nullptr;
    engine::Camera* _camera = nullptr;
    std::unique_ptr<LookTable> _looks;
    std::unique_ptr<SceneCollector> _collector;
    std::unique_ptr<InstanceBatches> _batches;
    std::unique_ptr<WorldRenderer> _world;
    std::unique_ptr<UiFonts> _fonts;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<InputRouter> _input;
    std::unique_ptr<VirtualPad> _pad;  // --virtual-pad
    int _awaitedFrames = 0;            // --await-start: frames in the lobby so far
    std::unique_ptr<MixerAudioSink> _audio;
    std::unique_ptr<CameraRig> _rig;
    std::unique_ptr<DevPanel> _panel;
    battle::DeveloperPanel* _devModel = nullptr;
    std::vector<int> _chapters;  // read once: the panel lists them every frame
    battle::PlayerController* _player = nullptr;
    services::SettingsManager* _preferences = nullptr;
    int _preferencesApplied = -1;  // the revision last applied
    bool _hitFlash = true;
    std::size_t _keysSent = 0;
    int _nextKeyFrame = 0;
    int _frameCap = 0;      // frames a second without vsync; 0: the engine's target rate
    float _uiScale = 1.0f;  // the player's, 1 is the window's own size
    std::unique_ptr<battle::SimBot> _bot;
    battle::WaveSpawnController* _spawner = nullptr;
    std::size_t _pressedCount = 0;  // of --press, clicked so far
    int _nextPressFrame = 0;
    int _pressWaitFrames = 0;    // in the lobby without finding the next --press button
    int _captureWaitFrames = 0;  // since the last press, without the --capture window
    int _tutorialPresses = 0;    // of the tutorial's current step, by the bot
    int _tutorialStepPressed = 0;
    std::unique_ptr<BenchCrowd> _crowd;
    std::unique_ptr<battle::BattleTapes> _tapes;
    int _recordedBattles = 0;  // of the tapes, written to --record so far
    std::string _replayNote;   // the developer panel's last save, for the panel to show
    std::unique_ptr<battle::Replay> _replay;
    std::unique_ptr<battle::ReplayPlayer> _replayPlayer;
    std::string _replayHome;  // the replay's own profile folder, removed at the end
    int _battleFrames = 0;    // of the battle under way, for --scripted
    bool _replayStarted = false;
    EdgeMarkers _edgeMarkers;
    FrameTimes _frameTimes;
    FrameTimes _renderTimes;
    FrameTimes _collectTimes;  // of the render: the scene walk that fills the batches
    bool _imguiReady = false;
    bool _running = true;
    int _exitCode = 0;
    int _frames = 0;
    int _lastHealth = -1;
    double _battleStartTime = -1.0;  // of the first battle
    int _battles = 0;                // begun so far
    bool _wasInBattle = false;
    double _lastFrameTicks = 0.0;
    int _benchFramesLeft = 0;
    std::size_t _benchStep = 0;  // of --bench-monsters, the crowd size measured now
    double _benchCpuStart = 0.0, _benchMainCpuStart = 0.0;  // ms, as the measured frames began
    int _screenshotColours = 0;
};

}  // namespace frontend
