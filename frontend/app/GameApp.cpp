/*
 * Runs the game in a window: it sets up SDL, OpenGL, ImGui and audio, builds the scene, then
 * repeats input, battle control, engine step, camera, drawing and buffer swap until _running is
 * cleared or the run reaches its goal. The game's services are cached by Connect once start-up is
 * over, so code that can run earlier tests those pointers for null. Play, replays, benchmarks and
 * scripted captures share this loop and branch on _options. Errors that end the run go through
 * Fail, whose exit code Run returns.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <nlohmann/json.hpp>

#include "app/BenchCrowd.h"
#include "app/DevPanel.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/chapters/MonsterKindSet.h"
#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/replay/Replay.h"
#include "battle/replay/ReplayCodec.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/localization/Localization.h"
#include "engine/log/CrashLog.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoragePaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiScreen.h"
#include "flow/BattleTapes.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/InitializeGameState.h"
#include "flow/MetaGameState.h"
#include "flow/UiNavigator.h"
#include "gl/GlApi.h"
#include "gl/Mat4.h"
#include "gl/WorldRenderer.h"
#include "model/CameraRig.h"
#include "model/CpuClock.h"
#include "model/DecorField.h"
#include "model/InstanceBatches.h"
#include "model/LookTable.h"
#include "model/PadScript.h"
#include "model/PngWriter.h"
#include "model/SceneCollector.h"
#include "model/SilhouetteMasks.h"
#include "platform/GameWindow.h"
#include "platform/InputRouter.h"
#include "platform/MixerAudioSink.h"
#include "platform/VirtualPad.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/devtools/ReplayPlayer.h"
#include "play/devtools/ScriptedStick.h"
#include "play/devtools/SimBot.h"
#include "save/SaveSystem.h"
#include "services/settings/ControlsController.h"
#include "services/settings/SettingsManager.h"
#include "services/tutorial/TutorialManager.h"
#include "states/GameStateMachine.h"
#include "ui/ScreenFit.h"
#include "ui/UiFonts.h"
#include "ui/UiRenderer.h"

namespace frontend {
namespace {

// Unattended runs advance the game by this much per frame whatever the real time was, so their
// course does not hang on the machine's speed.
constexpr float FixedFrameSeconds = 1.0f / 60.0f;
constexpr float CullRadius = 48.0f;
constexpr float DecorRadius = 42.0f;
constexpr int BenchWarmUpFrames = 60;
// World units from the hero within which an off-screen monster gets an arrow at the edge.
constexpr float IncomingReach = 16.0f;
constexpr int BenchFrames = 240;
// A played frame's time is kept in steps of 1/240 s: at a steady rate every frame gets the
// same value, which a replay stores once for the whole run.
constexpr double FrameTimeSteps = 240.0;

// Seventeen characters hold 16 hex digits and the closing null. Leading zeros are kept, so 255
// prints as 00000000000000ff and hashes have one width.
std::string HashText(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The counter starts at an arbitrary point, so only the difference between two results means
// anything.
double NowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Start-up is over: the lobby, or the battle that a new player's first lobby entry starts.
bool PastStartUp(const flow::EntryPoint& entry) {
    // A machine that is missing or not yet active counts as still starting, so Connect keeps
    // waiting.
    const olm::states::GameStateMachine* machine = entry.GetGameStateMachine();
    return machine && machine->IsActive() && !machine->IsActiveState<flow::InitializeGameState>();
}

}  // namespace

GameApp::GameApp(GameOptions options) : _options(std::move(options)) {}

// Run returns from several places without cleaning up, so the teardown hangs on the destructor,
// also after a failed Initialize or BuildGame.
GameApp::~GameApp() {
    Shutdown();
}

// Does not stop its caller: it records the exit code and clears _running, which Run, Frame and
// UpdateBattle test later. Code that must not go on has to return by itself. A second call
// replaces the exit code of the first.
void GameApp::Fail(const std::string& message, int exitCode) {
    std::fprintf(stderr, "grovewarden: %s\n", message.c_str());
    _exitCode = exitCode;
    _running = false;
}

int GameApp::Run() {
    std::string error;
    if (!Initialize(error) || !BuildGame(error)) {
        Fail(error);
        return _exitCode;
    }
    if (_options.silhouettes) return RunSilhouettes();
    // Taken after loading, so that the first frame's delta does not contain the start-up time.
    _lastFrameTicks = NowMs();
    while (_running && Frame()) {
    }
    return _exitCode;
}

// The order follows what each part needs: the window brings the GL context, which ImGui's backend,
// the fonts and the world renderer rely on. A failure returns at once and leaves what was already
// made to Shutdown, which copes with a partial set-up.
bool GameApp::Initialize(std::string& error) {
    // Without a display SDL may still start on a console or off-screen driver and show nothing.
    const auto set = [](const char* name) {
        // A variable that is set but empty counts as not set.
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error =
            "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "the headless game is grovewarden-sim";
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() +
                "); the headless game is grovewarden-sim";
        return false;
    }
    std::string settingsError;
    if (!FrontendSettings::Load(FrontendSettings::DefaultFile(), _settings, settingsError))
        engine::Log::Error(settingsError + " (using the default window settings)");
    const bool unattended = Unattended();
    _window = std::make_unique<GameWindow>();
    if (!_window->Open("Grovewarden", _options.width, _options.height,
                       _options.fullscreen || _settings.fullscreen,
                       !unattended && !_options.noVsync, error))
        return false;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui stores no window layout, so the developer panel's first-use
    // position and collapsed state apply again in every run.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 8.0f;
    style.FrameRounding = 6.0f;
    style.GrabRounding = 6.0f;
    ImGui_ImplSDL2_InitForOpenGL(_window->Handle(), _window->Context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Raised only after the context and both backends exist, because Shutdown uses it to decide
    // whether there is anything of ImGui's to tear down.
    _imguiReady = true;
    const engine::Vector2 size = _window->Size(), drawable = _window->DrawableSize();
    _fonts = std::make_unique<UiFonts>();
    // The scale is drawable pixels per window unit, never below 1: a drawable 2560 wide in a
    // window 1280 wide gives 2. A window without width falls back to 1.
    if (!_fonts->Load(size.x > 0 ? std::max(1.0f, drawable.x / size.x) : 1.0f, error)) return false;

    _world = std::make_unique<WorldRenderer>();
    if (!_world->Initialize(error)) return false;

    _audio = std::make_unique<MixerAudioSink>();
    std::string audioError;
    // Sound is optional: the sink is registered only if it opened, and a failure costs a warning,
    // not the run.
    if (_audio->Open(audioError))
        engine::AudioListener::SetSink(_audio.get());
    else
        engine::Log::Warning(audioError + "; the game stays silent");

    _input = std::make_unique<InputRouter>();
    if (!_options.virtualPad.empty()) {
        // The rate passed is 60, matching the fixed frame of unattended runs. A script that cannot
        // be parsed ends the start-up with the parser's message in `error`.
        auto script = PadScript::Parse(_options.virtualPad, 1.0f / FixedFrameSeconds, error);
        _pad = std::make_unique<VirtualPad>();
        if (!script || !_pad->Start(std::move(*script), error)) return false;
    }
    _rig = std::make_unique<CameraRig>();
    _rig->SetShakeEnabled(_settings.cameraShake);
    _panel = std::make_unique<DevPanel>();
    _crowd = std::make_unique<BenchCrowd>();
    return true;
}

// The seed, the save folders and the new player's fields are set before the engine and the scene
// exist, so whatever is built from them already sees the replay's values. On failure the reason is
// left in `error` and Run reports it.
bool GameApp::BuildGame(std::string& error) {
    if (!_options.replay.empty()) {
        _replay = std::make_unique<battle::Replay>();
        if (!battle::ReplayCodec::ReadFile(_options.replay, *_replay, error)) return false;
        // A profile of its own: showing a battle never touches the player's save.
        const auto home = std::filesystem::temp_directory_path() /
                          ("grovewarden-replay-" + std::to_string(::getpid()));
        std::error_code ignored;
        // The process id in the name keeps replays running side by side apart. A folder left by an
        // earlier process with the same id is emptied here, and errors of either step are ignored.
        std::filesystem::remove_all(home, ignored);
        std::filesystem::create_directories(home, ignored);
        _replayHome = home.string();
        // The last argument makes setenv replace a value the user already has, for this process
        // and its children only.
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        save::SaveSystem::SetNewPlayerFields(_replay->profile);
        engine::Random::InitState(_replay->seed);
    } else {
        engine::Random::InitState(_options.seed);
    }
    battle::DeveloperPanel::SetToolsShown(_options.dev);
    _engine = std::make_unique<engine::Engine>();
    engine::Scene& scene = _engine->GetScene();
    const auto content = content::GameScene::DefaultContentDirectory();
    content::GameSceneResult built = content::GameScene::Build(scene, content);
    // A missing entry point is the sign that the build failed; the reason is in built.error.
    if (!built.entryPoint) {
        error = built.error;
        return false;
    }
    _entryPoint = built.entryPoint;
    // Lobby pictures show the lobby past the tutorial, not its first battle.
    if (_options.lobby || _replay)
        if (auto* tutorial = _entryPoint->GetReferences().tutorialManager.Get())
            tutorial->FinishForNewProfile();

    engine::GameObject& cameraObject = scene.CreateGameObject("MainCamera");
    cameraObject.SetTag("MainCamera");
    _camera = &cameraObject.AddComponent<engine::Camera>();
    _camera->SetClipPlanes(0.5f, 160.0f);
    // _camera is a plain pointer used for the whole run, so its object has to outlive scene
    // changes.
    scene.DontDestroyOnLoad(cameraObject);

    // The monster looks follow the kinds' types, read from the same file the game reads.
    battle::MonsterKindSet kinds;
    content::ConfigReader reader = content::ConfigReader::FromFile(content / "MonsterKinds.json");
    if (!reader.Ok() || !battle::MonsterKindSet::Load(reader, kinds)) {
        error = reader.Error();
        return false;
    }
    _looks = std::make_unique<LookTable>(LookTable::Default());
    _looks->AddMonsterKinds(kinds);
    // The collector is constructed over the look table, so the table is made and given the monster
    // kinds first.
    _collector = std::make_unique<SceneCollector>(*_looks);
    _batches = std::make_unique<InstanceBatches>();
    _batches->Reserve(4096);
    _ui = std::make_unique<UiRenderer>(*_fonts);
    // The camera rests at the origin until UpdateBattle snaps it to the hero of the first battle.
    _rig->SnapTo({});
    return true;
}

// Takes the game down from its users to its owners: subscription, bot and recorder first, then the
// game's states and container, then the engine, and the window near the end. Each step tests or
// resets its member, so the call also works after a partial start and when made twice.
void GameApp::Shutdown() {
    // Unsubscribes while the container, which supplied the controller, has not been disposed yet;
    // the controller must not be left calling an object that is going away.
    if (_player) _player->OnPlayerHealthChanged.Remove<&GameApp::OnHeroHealth>(this);
    _player = nullptr;
    _bot.reset();
    // The order matters: KeepRecordedBattles comes after Stop and before the reset, so a battle
    // that Stop brings to an end can still reach the --record file. The crash note is emptied
    // because it speaks of a battle under way.
    if (_tapes) {
        _tapes->Stop();
        KeepRecordedBattles();
        engine::CrashLog::SetNote({});
    }
    _tapes.reset();
    _replayPlayer.reset();
    if (_entryPoint) {
        // Leave a running battle through its states first: its skills detach from the clock
        // before the container that owns the clock goes.
        if (_devModel && _devModel->IsInBattle())
            if (auto* machine = _entryPoint->GetGameStateMachine())
                machine->Enter<flow::MetaGameState>();
        // A closed window (SDL turns SIGINT and SIGTERM into the same quit) keeps the last
        // changes.
        _entryPoint->SaveNow();
        if (auto* container = _entryPoint->GetContainer()) container->Dispose();
        _entryPoint = nullptr;
    }
    _engine.reset();
    // Unregistered before the sink is destroyed, so the listener is not left with a dangling
    // pointer.
    engine::AudioListener::SetSink(nullptr);
    _audio.reset();
    _world.reset();
    // ImGui's OpenGL backend deletes its GL objects here and needs the context for that, so the
    // window is released only further down. The backends go before the ImGui context they are
    // attached to.
    if (_imguiReady) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        _imguiReady = false;
    }
    _pad.reset();
    _input.reset();
    _window.reset();
    SDL_Quit();
    // The temporary profile is removed last, after SaveNow had its chance to write into it.
    // Clearing the path makes a second call skip this block.
    if (!_replayHome.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_replayHome, ignored);
        save::SaveSystem::SetNewPlayerFields({});
        _replayHome.clear();
    }
}

void GameApp::SaveSettings() {
    std::string error;
    if (!_settings.Save(FrontendSettings::DefaultFile(), error)) engine::Log::Error(error);
}

// Called every frame, but it works only when the revision differs from the one last applied.
// Before Connect has found the settings there is nothing to apply, and the values from the window
// settings file stay in force.
void GameApp::ApplyPreferences() {
    if (!_preferences || _preferences->Revision() == _preferencesApplied) return;
    _preferencesApplied = _preferences->Revision();
    const services::PlayerSettings& p = _preferences->Preferences();
    _rig->SetShakeEnabled(p.screenShake);
    _hitFlash = p.hitFlash;
    _frameCap = p.frameCap;
    // The preference is a percentage: 125 becomes a factor of 1.25.
    _uiScale = static_cast<float>(p.uiScale) / 100.0f;
    // Unattended runs keep their window and their unthrottled rate.
    if (Unattended()) return;
    // The options of this run outrank the stored preferences: with _options.fullscreen the window
    // is left as it is, and with noVsync the preference is not applied.
    if (!_options.fullscreen) _window->SetFullscreen(p.fullscreen);
    if (!_options.noVsync && p.vsync != _window->HasVsync()) _window->SetVsync(p.vsync);
}

// The choice is kept twice: in the player's preferences, once these are connected, and in the
// window settings that Initialize reads before any game exists. Updating the preferences as well
// keeps a later ApplyPreferences from switching the window back.
void GameApp::ToggleFullscreen() {
    const bool next = !_window->IsFullscreen();
    if (_preferences) {
        services::PlayerSettings p = _preferences->Preferences();
        p.fullscreen = next;
        _preferences->SetPreferences(p);
    }
    _window->SetFullscreen(next);
    // Stores what the window reports, not `next`, so a switch that did not succeed is not saved as
    // if it had.
    _settings.fullscreen = _window->IsFullscreen();
    SaveSettings();
}

// Shakes the camera in proportion to the health lost. A _lastHealth below 0 means no battle
// baseline yet, so the first value only sets it, and healing merely moves it. Losing 10 of 100
// gives a share of 0.1 and a strength of 0.35 + 0.4 = 0.75; from 16.25 percent of the maximum on,
// the strength stays at 1. Without a known maximum the share is taken as 0.1.
void GameApp::OnHeroHealth(int health) {
    if (_lastHealth >= 0 && health < _lastHealth) {
        const battle::Player* hero = _player ? _player->GetPlayer() : nullptr;
        const float share = hero && hero->MaxHealth > 0 ? static_cast<float>(_lastHealth - health) /
                                                              static_cast<float>(hero->MaxHealth)
                                                        : 0.1f;
        _rig->Shake(std::clamp(0.35f + share * 4.0f, 0.35f, 1.0f));
        if (_hitFlash) _collector->FlashHero(_engine->GetTime().GameTime() + 0.15);
    }
    _lastHealth = health;
}

// Caches the services the frame loop uses and creates the bot and either the replay player or the
// recorder. It is called every frame; once _devModel is set, later calls return at the first test,
// so the health handler is not subscribed twice.
void GameApp::Connect() {
    auto* container = _entryPoint->GetContainer();
    if (_devModel || !container || !PastStartUp(*_entryPoint)) return;
    _devModel = container->Resolve<battle::DeveloperPanel>();
    if (_devModel) _chapters = _devModel->ChapterNumbers();
    _player = container->Resolve<battle::PlayerController>();
    _spawner = container->Resolve<battle::WaveSpawnController>();
    _preferences = container->Resolve<services::SettingsManager>();
    _input->Connect(_preferences, container->Resolve<services::ControlsController>());
    _ui->SetLocalization(container->Resolve<engine::Localization>());
    if (_player) _player->OnPlayerHealthChanged.Add<&GameApp::OnHeroHealth>(this);
    if (_options.bot)
        if (engine::Joystick* stick = _entryPoint->GetReferences().joystick.Get()) {
            _bot = std::make_unique<battle::SimBot>(*container, *stick);
            _bot->SetAcceptResults(true);
        }
    engine::Joystick* stick = _entryPoint->GetReferences().joystick.Get();
    if (!stick) return;
    // A replay is played, not recorded: this return keeps _tapes null, so a run has a replay
    // player or a recorder but not both.
    if (_replay) {
        _replayPlayer = std::make_unique<battle::ReplayPlayer>(*container, *_engine, *stick);
        return;
    }
    // Without a state folder the recorder is still made and gets the empty optional.
    std::optional<std::filesystem::path> folder = engine::StoragePaths::StateFolder();
    if (folder) *folder /= "replays";
    _tapes = std::make_unique<battle::BattleTapes>(*_entryPoint, *_engine, *stick, folder,
                                                   _options.seed);
    if (const auto current = _tapes->CurrentFile())
        engine::CrashLog::SetNote(
            "the battle under way, up to five seconds before this, plays "
            "again with: grovewarden --replay " +
            current->string());
}

// Called every frame of a replay run. True also means "not yet": it is returned before Connect has
// made the player, before the lobby state is active, and after the start. False comes only after
// Fail, when the recording was refused.
bool GameApp::StartReplay() {
    const olm::states::GameStateMachine* machine = _entryPoint->GetGameStateMachine();
    if (_replayStarted || !_replayPlayer || !machine ||
        !machine->IsActiveState<flow::MetaGameState>())
        return true;
    std::string error;
    if (!_replayPlayer->Start(*_replay, error)) {
        Fail(_options.replay + ": " + error);
        return false;
    }
    _replayStarted = true;
    // The zero point for the --seconds limit and for gameSeconds in the summary.
    _battleStartTime = _engine->GetTime().GameTime();
    return true;
}

// Prints the summary and the verdict as two JSON lines. The run counts as identical if no frame
// parted from the recording and the summary text matches the recorded one character for character;
// this alone sets the exit code, while the hashes are printed for information.
void GameApp::FinishReplay() {
    const battle::ReplayResult result = _replayPlayer->Finish();
    nlohmann::json line = result.summary.ToReproducibleJson();
    // Added before the text is compared, so the recorded summary has to contain the seed too. Its
    // place does not matter, because nlohmann::json writes object keys in sorted order.
    line["seed"] = _replay->seed;
    const std::string summary = line.dump();
    const bool same = result.partedAtFrame < 0 && summary == _replay->summary;
    nlohmann::json verdict = {{"identical", same},
                              {"summaryIdentical", summary == _replay->summary},
                              {"finalHash", HashText(result.finalHash)},
                              {"recordedHash", HashText(_replay->finalHash)},
                              {"frames", _replay->frames.size()}};
    if (result.partedAtFrame >= 0) verdict["partedAtFrame"] = result.partedAtFrame;
    std::printf("%s\n%s\n", summary.c_str(), verdict.dump().c_str());
    std::fflush(stdout);
    _exitCode = same ? 0 : 1;
}

// Polled after each recorded frame and once at shutdown; a changed FinishedCount is the sign of a
// new finished battle. The count is stored before the file is written, so a failed write is logged
// once and not repeated each frame. Every battle of the run goes to the same path.
void GameApp::KeepRecordedBattles() {
    if (!_tapes || _tapes->FinishedCount() == _recordedBattles) return;
    _recordedBattles = _tapes->FinishedCount();
    std::string error;
    if (!_options.record.empty() && _tapes->LastFinished() &&
        !battle::ReplayCodec::WriteFile(_options.record, *_tapes->LastFinished(), error))
        engine::Log::Error(error);
}

// The outcome, good or bad, lands in _replayNote, which the panel shows from its next draw on.
// File names count in whole seconds, so two saves within one second get the same name.
void GameApp::SaveReplayForReport() {
    std::optional<std::filesystem::path> folder = engine::StoragePaths::StateFolder();
    if (!_tapes || !folder) {
        _replayNote = "no folder to save a replay in";
        return;
    }
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const auto file = *folder / "replays" / ("report-" + std::to_string(stamp) + ".gwr");
    std::string error;
    _replayNote = _tapes->SaveCurrent(file, error) ? "saved " + file.string() : error;
    engine::Log::Info("developer panel: " + _replayNote);
}

// Works in two passes over the root canvases. The first arranges them and gathers their demands
// into one `need`; the second applies the single fit computed from it. Applying during the first
// pass would scale early canvases without knowing what later ones need.
void GameApp::FitScreens() {
    const engine::Vector2 size = _window->Size();
    // The canvases span the window; their scale keeps what the drawn windows pin on screen.
    battle::ScreenFit::Need need;
    for (engine::GameObject* root : _engine->GetScene().GetRootGameObjects())
        if (auto* canvas = root->GetComponent<engine::Canvas>()) {
            battle::ScreenFit::Arrange(*canvas, battle::ScreenFit::IsWide(size));
            battle::ScreenFit::Measure(*canvas, _ui->Screen().Visibility(), need);
        }
    const battle::ScreenFit::Fit fit = battle::ScreenFit::Compute(size, _uiScale, need);
    for (engine::GameObject* root : _engine->GetScene().GetRootGameObjects())
        if (auto* canvas = root->GetComponent<engine::Canvas>())
            battle::ScreenFit::Apply(*canvas, size, fit);
    // Given in window units, not drawable pixels, so the points the camera projects line up with
    // the interface, which is laid out in the same units.
    _camera->SetPixelSize(size);
    engine::Canvas* main = nullptr;
    // Climbs from the joystick to the nearest canvas above it. Without a joystick `main` stays
    // null and is passed on like that.
    if (const auto* stick = _entryPoint->GetReferences().joystick.Get())
        for (engine::Transform* t = &stick->GetTransform(); t && !main; t = t->Parent())
            main = t->GetGameObject().GetComponent<engine::Canvas>();
    _input->Begin(main, *_ui, size.y, 0.0f);
}

// ImGui sees every event first; the router then gets it along with whether the mouse or the
// keyboard belongs to ImGui. The router gathers actions while the queue is emptied, and they are
// carried out once afterwards.
void GameApp::HandleInput() {
    const ImGuiIO& io = ImGui::GetIO();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        // A replay plays its own inputs: the window only closes.
        if (_replay) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
                _running = false;
            continue;
        }
        bool panelMouse = io.WantCaptureMouse;
        // WantCaptureMouse dates from ImGui's last frame. A press is therefore also put to the
        // shield, which holds the rectangle the panel was last drawn in.
        if (event.type == SDL_MOUSEBUTTONDOWN)
            panelMouse = _panel->Shield().TakesPress(panelMouse, static_cast<float>(event.button.x),
                                                     static_cast<float>(event.button.y));
        _input->Process(event, panelMouse, io.WantCaptureKeyboard);
    }
    const InputRouter::Actions actions = _input->TakeActions();
    if (actions.quit) _running = false;
    if (actions.toggleFullscreen) ToggleFullscreen();
    MoveFocus(actions);
    if (actions.screenshot) TakeScreenshot("grovewarden-screenshot.png");
}

// Keys and the controller act on any window through the one focus model; in play, where the
// same keys steer the hero, focus moves wait (the navigator sees the pause button then).
void GameApp::MoveFocus(const InputRouter::Actions& actions) {
    engine::UiFocus& focus = _ui->Focus();
    // The focus ring goes when the pointer moves, unless a command arrived in the same frame: then
    // the keys win and the ring stays.
    if (actions.pointerMoved && actions.commandCount == 0) focus.SetRingShown(false);
    engine::UiScreen& screen = _ui->Screen();
    for (int i = 0; i < actions.commandCount; ++i) {
        const flow::UiCommand command = actions.commands[static_cast<std::size_t>(i)];
        flow::UiNavigator::Apply(screen, focus, _engine->GetScene(), command);
        // A text field pressed from the keys takes the typing that follows.
        if (command == flow::UiCommand::Confirm)
            if (auto* field = dynamic_cast<engine::InputField*>(focus.Focused());
                field && field->IsFocused())
                _input->TypeInto(field);
    }
}

namespace {

// The first object of that name below `t`, depth first, active ones before the others.
engine::GameObject* FindNamed(engine::Transform& t, std::string_view name, bool activeOnly) {
    // A child is tested before its own descendants, and among equal names the first one met wins.
    // With activeOnly an inactive child is passed over together with everything below it. The
    // starting object `t` itself is not compared.
    for (engine::Transform* child : t.Children()) {
        engine::GameObject& object = child->GetGameObject();
        if (activeOnly && !object.ActiveInHierarchy()) continue;
        if (object.GetName() == name) return &object;
        if (engine::GameObject* found = FindNamed(*child, name, activeOnly)) return found;
    }
    return nullptr;
}

// In every canvas of the scene.
engine::GameObject* FindInCanvases(engine::Scene& scene, std::string_view name, bool activeOnly) {
    // Roots without a canvas are skipped. A canvas root's own name never matches, since FindNamed
    // begins with its children.
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (!root->GetComponent<engine::Canvas>()) continue;
        if (engine::GameObject* found = FindNamed(root->GetTransform(), name, activeOnly))
            return found;
    }
    return nullptr;
}

}  // namespace

// --press: the named buttons, one every 0.6 s once the lobby is up, as a player would tap.
void GameApp::PressNextButton() {
    // Handles at most one name per call and does nothing while the interval after the last press
    // runs or the lobby is not the active state. That time does not count towards the wait for a
    // missing button.
    if (_pressedCount >= _options.press.size() || _frames < _nextPressFrame) return;
    const olm::states::GameStateMachine* machine = _entryPoint->GetGameStateMachine();
    if (!machine || !machine->IsActiveState<flow::MetaGameState>()) return;
    const std::string& name = _options.press[_pressedCount];
    engine::GameObject* found = FindInCanvases(_engine->GetScene(), name, true);
    engine::Button* button = found ? found->GetComponent<engine::Button>() : nullptr;
    // A switch (a language of the list) is tapped the same way.
    engine::Toggle* toggle = found ? found->GetComponent<engine::Toggle>() : nullptr;
    if (!button && !toggle) {
        // A button may need some frames to appear, for instance after the previous press, so a
        // missing name fails only after more than PressWaitFrames tries.
        if (++_pressWaitFrames > PressWaitFrames)
            Fail("--press " + name + ": no button of that name is on screen", 2);
        return;
    }
    if (button)
        button->Click();
    else
        toggle->Click();
    ++_pressedCount;
    _pressWaitFrames = 0;
    // Lets CaptureCanHappen measure its wait from the latest press.
    _captureWaitFrames = 0;
    _nextPressFrame = _frames + PressIntervalFrames;
}

// Keys come after the last press and only once the window to capture has been up for its opening
// time plus 0.15 s. Without a capture name CaptureShownSeconds gives -1, so no key is sent.
void GameApp::SendNextKey() {
    if (_keysSent >= _options.keys.size() || _frames < _nextKeyFrame) return;
    if (_pressedCount < _options.press.size()) return;
    if (CaptureShownSeconds() <= UiRenderer::ShowSeconds + 0.15) return;
    if (const auto command = flow::UiCommandFromName(_options.keys[_keysSent]))
        flow::UiNavigator::Apply(_ui->Screen(), _ui->Focus(), _engine->GetScene(), *command);
    // A name that stands for no command is passed over, but it still uses up its turn and its
    // interval.
    ++_keysSent;
    _nextKeyFrame = _frames + KeyIntervalFrames;
}

// The interval after the last key has to pass as well, which gives its effect time to be drawn
// before the picture is taken.
bool GameApp::KeysDone() const {
    return _keysSent >= _options.keys.size() && _frames >= _nextKeyFrame;
}

// Returns false only after calling Fail; true means shown already, or worth waiting for. The first
// search includes inactive objects, so a name that exists nowhere fails at once with code 2, while
// a window that is merely hidden gets its time.
bool GameApp::CaptureCanHappen() {
    if (_options.capture.empty() || !_devModel) return true;
    if (!FindInCanvases(_engine->GetScene(), _options.capture, false)) {
        Fail("--capture " + _options.capture + ": no window of that name", 2);
        return false;
    }
    if (CaptureShownSeconds() >= 0) return true;
    if (_options.lobby) {
        // In the lobby the wait is counted in frames and starts after the last press; in a battle,
        // further down, it is counted in game seconds from the battle's start.
        if (_pressedCount < _options.press.size()) return true;
        if (++_captureWaitFrames <= CaptureWaitFrames) return true;
        Fail(_options.capture + " did not show within " + std::to_string(CaptureWaitFrames / 60) +
             " seconds" +
             (_options.press.empty() ? std::string(" in the lobby") : " of the last press"));
        return false;
    }
    // With --seconds, the time limit says it.
    if (_options.seconds > 0 || _battleStartTime < 0) return true;
    if (_engine->GetTime().GameTime() - _battleStartTime <= BattleCaptureSeconds) return true;
    Fail(_options.capture + " did not show within " +
         std::to_string(static_cast<int>(BattleCaptureSeconds)) + " seconds of battle");
    return false;
}

// While the tutorial points at a lobby button, the bot presses it (once the window can take
// the press) as the player it stands in for would; true while it does.
bool GameApp::PressTutorialButton() {
    services::TutorialManager* tutorial = services::TutorialManager::Instance();
    if (!tutorial || !tutorial->IsMissionRunning()) return false;
    if (tutorial->TutorialStep() != _tutorialStepPressed) {
        // Presses are counted per tutorial step: a new step starts again from zero.
        _tutorialStepPressed = tutorial->TutorialStep();
        _tutorialPresses = 0;
    }
    // A press that does not take (a talent it cannot afford) stops being tried.
    constexpr int MaxPresses = 5;
    // False after five presses lets StartBattles go on without the tutorial. The true returned
    // while the interval runs does the opposite: it holds the battle back until the next press.
    if (_tutorialPresses >= MaxPresses) return false;
    if (_frames < _nextPressFrame) return true;
    auto* button = tutorial->CurrentButton()->GetComponent<engine::Button>();
    if (!button) return false;
    button->Click();
    ++_tutorialPresses;
    _nextPressFrame = _frames + PressIntervalFrames;
    return true;
}

// Called every frame until the wanted battle runs, and does whatever the active state allows:
// leave the wrong battle, answer the tutorial, or start the chapter.
void GameApp::StartBattles() {
    olm::states::GameStateMachine* machine = _entryPoint->GetGameStateMachine();
    // Tested before the state machine is looked at, so a start-up that never produces one also
    // ends in a failure instead of looping for ever.
    if (_battleStartTime < 0 && _frames > StartUpFrameLimit) {
        Fail("no battle started within " + std::to_string(StartUpFrameLimit) + " frames");
        return;
    }
    if (!machine || !_devModel) return;
    if (machine->IsActiveState<flow::CoreGameState>()) {
        // A new player's first lobby entry starts the tutorial's battle of the current
        // chapter: once the bot has answered its window, a battle of another chapter asked
        // for replaces it, as the pause window's home button would.
        const services::TutorialManager* tutorial = services::TutorialManager::Instance();
        const battle::Chapter* running = _spawner ? _spawner->GetCurrentChapter() : nullptr;
        if (running && running->ChapterNumber != _options.chapter &&
            (!tutorial || tutorial->TutorialStep() != 0))
            machine->Enter<flow::MetaGameState>();
        return;
    }
    if (!machine->IsActiveState<flow::MetaGameState>()) return;
    if (_bot && PressTutorialButton()) return;
    if (_options.bossAtStart) _devModel->SetBossAtStart(true);
    // A refused chapter is treated as a wrong argument and gives exit code 2.
    if (!_devModel->StartChapter(_options.chapter))
        Fail("cannot start a battle of chapter " + std::to_string(_options.chapter), 2);
}

// Controls the run before each engine step: connecting, preferences, scripted presses and keys,
// starting battles, then the stick and the bot. A replay leaves after StartReplay, so nothing here
// can add input to a recorded battle.
void GameApp::UpdateBattle() {
    Connect();
    ApplyPreferences();
    if (_replay) {
        StartReplay();
        return;
    }
    if (_options.lobby) PressNextButton();
    SendNextKey();
    if (!_running || !CaptureCanHappen()) return;
    // Only the bot plays on after a battle; an unattended run without it keeps its result.
    if (Unattended() && !_options.lobby && !_options.awaitStart && (_bot || _battleStartTime < 0))
        StartBattles();
    if (_options.awaitStart && _battleStartTime < 0 && _devModel) {
        // Said once, so that a script sending keys from outside knows when they count.
        if (_awaitedFrames++ == 0) engine::Log::Info("--await-start: the lobby waits for input");
        if (_awaitedFrames > AwaitStartFrames)
            Fail("no battle was started from the lobby within " +
                 std::to_string(AwaitStartFrames / 60) + " seconds (--await-start)");
    }
    // StartBattles or the --await-start limit may have called Fail just above.
    if (!_running) return;
    const bool inBattle = _devModel && _devModel->IsInBattle();
    // Keeps the start of the first battle for the rest of the run, while _battles counts every
    // entry into one.
    if (inBattle && _battleStartTime < 0) _battleStartTime = _engine->GetTime().GameTime();
    if (inBattle && !_wasInBattle) ++_battles;
    _wasInBattle = inBattle;
    // Repeated until the hero exists, which need not be so in a battle's first frame. The camera
    // snaps along with setting the baseline, once per battle, and does not glide over from where
    // the last battle left it.
    if (inBattle && _lastHealth < 0 && _player && _player->GetPlayer()) {
        _lastHealth = _player->GetPlayer()->Health;
        if (const engine::Transform* t = _player->GetPlayerPosition()) _rig->SnapTo(t->Position());
    }
    if (!inBattle) _lastHealth = -1;

    engine::Joystick* stick = _entryPoint->GetReferences().joystick.Get();
    const bool botSteers = _bot && inBattle;
    // The router is called even while the bot steers and is told so by the flag.
    _input->UpdateStick(stick, botSteers);
    // The window to capture stays up: the bot would answer it at once.
    if (botSteers && stick && !stick->IsPressed() && CaptureShownSeconds() < 0) {
        _bot->Frame();
        // Comes after the bot, so where both move the stick the script has the last word. Its
        // input is the number of battle frames, not a time, and starts at 0 in each battle.
        if (_options.scripted) battle::ScriptedStick::Steer(*stick, _battleFrames);
    }
    _battleFrames = inBattle ? _battleFrames + 1 : 0;
}

// Draws the 3D world first, then labels, edge markers, the game's interface and the stick into
// ImGui's background list, so the developer panel, an ordinary ImGui window, lies above them all.
// With `measure` the collecting and total times are added to the statistics.
void GameApp::Render(bool measure) {
    const double start = NowMs();
    const engine::Vector2 drawable = _window->DrawableSize();
    const engine::Vector2 size = _window->Size();
    // The viewport is in drawable pixels, whereas the interface code below gets the window's own
    // units; on a high-density display the two differ.
    glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
    const battle::Chapter* chapter = _spawner ? _spawner->GetCurrentChapter() : nullptr;
    // Before the spawner is connected, or when it has no chapter, the place looks like chapter 1.
    const ChapterLook place = ChapterLook::For(chapter ? chapter->ChapterNumber : 1);
    _collector->SetPlace(place);
    _world->SetPlace(place);
    glClearColor(place.fog.r, place.fog.g, place.fog.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const engine::Vector3 center = _rig->Target();
    const engine::Transform& cam = _camera->GetTransform();
    const Mat4 view = Mat4::View(cam.Position(), cam.Rotation());
    const Mat4 projection =
        Mat4::Perspective(_camera->FieldOfView(), drawable.y > 0 ? drawable.x / drawable.y : 1.0f,
                          _camera->NearClip(), _camera->FarClip());
    const ViewFrustum frustum((projection * view).m);
    _batches->Clear();
    _collector->SetView(frustum);
    _collector->Collect(_engine->GetScene(), _engine->GetTime().GameTime(), center, CullRadius,
                        *_batches);
    if (_collector->Stats().worldDecor == 0)
        DecorField::Fill(center, DecorRadius, *_batches, &frustum);
    if (measure) _collectTimes.Add(NowMs() - start);
    _world->Render(*_batches, view, projection, cam.Position(), center);

    // The background list belongs to the ImGui frame, so the frame has to be opened before any
    // label or marker is drawn.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    _ui->DrawWorldLabels(*_batches, *_camera, size.y, list);
    if (_devModel && _devModel->IsInBattle()) {
        MarkIncoming(size);
        _ui->DrawEdgeMarkers(_edgeMarkers, size.y, list);
    }
    _ui->Draw(_engine->GetScene(), _engine->GetTime().UnscaledTime(), list);
    if (const engine::Joystick* stick = _entryPoint->GetReferences().joystick.Get())
        for (const engine::Transform* t = &stick->GetTransform(); t; t = t->Parent())
            if (const auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>()) {
                _ui->DrawStick(*stick, *canvas, size.y, list);
                break;
            }
    DrawOverlay();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (measure) {
        // Waits until the GPU is done, so the time covers its work and not just the submitting of
        // commands. Frame passes true for `measure` outside benchmarks as well.
        glFinish();
        _renderTimes.Add(NowMs() - start);
    }
}

void GameApp::DrawOverlay() {
    // Cleared before the early return; otherwise a hidden panel would go on catching presses at
    // its old place.
    _panel->Shield().Clear();
    if (!_options.dev || Unattended() || !_panel->IsOpen()) return;
    DevPanel::View view;
    view.ready = _devModel != nullptr;
    if (_devModel) {
        view.chapters = &_chapters;
        view.inBattle = _devModel->IsInBattle();
        view.wave = _devModel->CurrentWave();
        view.liveMonsters = _devModel->LiveMonsters();
        view.monstersEnabled = _devModel->MonstersEnabled();
        view.bossAtStart = _devModel->BossAtStart();
    }
    // Depends on view.inBattle, which is filled in just above; outside a battle the health figures
    // stay 0.
    if (const battle::Player* hero = _player && view.inBattle ? _player->GetPlayer() : nullptr) {
        view.heroHealth = hero->Health;
        view.heroMaxHealth = hero->MaxHealth;
    }
    view.drawnMonsters = _collector->Stats().monsters;
    view.frameMs = _frameTimes.Median();
    view.renderMs = _renderTimes.Median();
    view.drawCalls = _world->DrawCalls();
    view.instances = _world->InstancesDrawn();
    view.cameraShake = _rig->IsShakeEnabled();
    view.fullscreen = _window->IsFullscreen();
    view.recording = _tapes && _tapes->IsRecording();
    view.replayNote = &_replayNote;
    // Draw only reports what was clicked. The requests are carried out below, after the panel is
    // drawn, so their effect shows from the next frame on.
    const DevPanel::Requests r = _panel->Draw(view);
    std::string error;
    if (_devModel) {
        if (r.startChapter != 0) _devModel->StartChapter(r.startChapter);
        if (r.toggleMonsters) _devModel->SetMonstersEnabled(!_devModel->MonstersEnabled());
        if (r.toggleBossAtStart) _devModel->SetBossAtStart(!_devModel->BossAtStart());
        if (r.changeWave > 0) {
            // The action is put on the tape before it is tried, even if the change is then
            // refused. A granted skill is taped the same way, and its name is added once the grant
            // has succeeded.
            if (_tapes)
                _tapes->Action(battle::ReplayEvent::Kind::ChangeWave,
                               static_cast<std::uint32_t>(r.changeWave));
            if (!_devModel->ChangeWave(r.changeWave, error)) engine::Log::Warning(error);
        }
        if (r.grantSkill) {
            if (_tapes)
                _tapes->Action(battle::ReplayEvent::Kind::GrantSkill,
                               static_cast<std::uint32_t>(r.skill));
            if (_devModel->GrantSkill(r.skill, error)) {
                if (_tapes) _tapes->Granted(std::string(skills::ToString(r.skill)));
            } else {
                engine::Log::Warning(error);
            }
        }
    }
    if (r.saveReplay) SaveReplayForReport();
    if (r.toggleShake) {
        _rig->SetShakeEnabled(!_rig->IsShakeEnabled());
        // Kept in the window settings and in the preferences, as ToggleFullscreen does, so that
        // applying the preferences later does not undo it.
        _settings.cameraShake = _rig->IsShakeEnabled();
        SaveSettings();
        if (_preferences) {
            services::PlayerSettings p = _preferences->Preferences();
            p.screenShake = _rig->IsShakeEnabled();
            _preferences->SetPreferences(p);
        }
    }
    if (r.toggleFullscreen) ToggleFullscreen();
}

// Returns -1 both when no capture was asked for and when the window is not active, so a caller
// that tests for 0 or more needs no further check.
double GameApp::CaptureShownSeconds() const {
    if (_options.capture.empty()) return -1.0;
    engine::GameObject* found = FindInCanvases(_engine->GetScene(), _options.capture, true);
    return found ? _ui->ShownSeconds(*found) : -1.0;
}

bool GameApp::OnScreen(engine::Vector3 world) const {
    const engine::Vector3 p = _camera->WorldToScreenPoint(world);
    const engine::Vector2 size = _camera->PixelSize();
    // A point behind the camera can still project inside the window, hence the test of z. The
    // right and upper limits are exclusive: in a window 800 wide, 799.9 is inside and 800 is not.
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

int GameApp::MonstersOnScreen() const {
    auto* container = _entryPoint->GetContainer();
    auto* monsters = container ? container->Resolve<battle::MonstersController>() : nullptr;
    if (!monsters) return 0;
    int count = 0;
    // Judged by a monster's position alone: one whose body reaches into the picture from outside
    // is not counted. Empty entries and monsters without a view are skipped.
    for (const battle::IMonster* monster : monsters->GetSpawnedMonstersBase().Monsters())
        if (const battle::MonsterView* view = monster ? monster->GetMonsterView() : nullptr)
            if (view->GetGameObject().ActiveInHierarchy() &&
                OnScreen(view->GetTransform().Position()))
                ++count;
    return count;
}

void GameApp::MarkIncoming(engine::Vector2 size) {
    const engine::Transform* hero = _player ? _player->GetPlayerPosition() : nullptr;
    auto* container = _entryPoint->GetContainer();
    auto* monsters = container ? container->Resolve<battle::MonstersController>() : nullptr;
    const engine::Vector3 centre = hero ? _camera->WorldToScreenPoint(hero->Position())
                                        : engine::Vector3{size.x * 0.5f, size.y * 0.5f, 1};
    // Begin runs even when there is no hero or no monsters, because Render draws the markers right
    // after this call. The margin grows with the window's height: 26 at 960, 39 at 1440.
    _edgeMarkers.Begin(size, {centre.x, centre.y}, 26.0f * size.y / 960.0f);
    if (!hero || !monsters) return;
    const engine::Vector3 from = hero->Position();
    for (const battle::IMonster* monster : monsters->GetSpawnedMonstersBase().Monsters())
        if (const battle::MonsterView* view = monster ? monster->GetMonsterView() : nullptr)
            if (view->GetGameObject().ActiveInHierarchy()) {
                const engine::Vector3 p = view->GetTransform().Position();
                const float d = engine::Vector3::Distance(p, from);
                _edgeMarkers.Offer(_camera->WorldToScreenPoint(p), d, IncomingReach);
            }
}

bool GameApp::HeroOnScreen() const {
    const engine::Transform* hero = _player ? _player->GetPlayerPosition() : nullptr;
    return hero && OnScreen(hero->Position());
}

// Reads the frame back, turns it the right way up, counts its colours and writes a PNG. False
// means the file could not be written; the reason is logged here, and the caller decides whether
// that ends the run.
bool GameApp::TakeScreenshot(const std::string& file) {
    const engine::Vector2 drawable = _window->DrawableSize();
    const int w = static_cast<int>(drawable.x), h = static_cast<int>(drawable.y);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // By default GL pads each row to a multiple of four bytes. A width of 101 makes rows of 303
    // bytes, which would be written as 304 and run past the end of the tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; PNG rows top-down.
    const size_t row = static_cast<size_t>(w) * 3;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(
            pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(h - 1 - y)), row,
            flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    // Distinct colours at 5 bits a channel: a blank or single-colour frame counts few.
    std::vector<bool> seen(1 << 15, false);
    _screenshotColours = 0;
    for (size_t i = 0; i + 2 < flipped.size(); i += 3) {
        // Packs the top five bits of red, green and blue into one index below 32768: pure red
        // (255, 0, 0) gives 31 << 10 = 31744.
        const size_t key = (static_cast<size_t>(flipped[i] >> 3) << 10) |
                           (static_cast<size_t>(flipped[i + 1] >> 3) << 5) |
                           static_cast<size_t>(flipped[i + 2] >> 3);
        if (!seen[key]) {
            seen[key] = true;
            ++_screenshotColours;
        }
    }
    std::string error;
    if (!PngWriter::Write(file, flipped, w, h, 3, error)) {
        engine::Log::Error(error);
        return false;
    }
    engine::Log::Info("screenshot written: " + file);
    return true;
}

// Draws every monster type alone on black, hands the full-size picture to the masks and copies a
// reduced one into the sheet. The areas and the closest pair are printed as one JSON line. It uses
// the set-up of Run but neither steps the engine nor swaps the window.
int GameApp::RunSilhouettes() {
    const engine::Vector2 drawable = _window->DrawableSize();
    const int w = static_cast<int>(drawable.x), h = static_cast<int>(drawable.y);
    // As the battle camera sees a monster coming at the hero, from close up, a little turned.
    const engine::Vector3 middle{0, 0.5f, 0};
    const engine::Vector3 eye = middle + CameraRig::Offset * 0.14f;
    const Mat4 view = Mat4::View(eye, engine::Quaternion::LookRotation(middle - eye));
    const Mat4 projection =
        Mat4::Perspective(CameraRig::FieldOfView, h > 0 ? drawable.x / drawable.y : 1.0f, 0.1f, 50);
    // Has to equal the clear colour used below, because the masks are told that this is the
    // background.
    const std::uint8_t background[3] = {0, 0, 0};
    SilhouetteMasks masks;
    InstanceBatches batches;
    std::vector<std::uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // The sheet: every picture at a quarter size, five a row.
    constexpr int Shrink = 4, PerRow = 5;
    // Division rounds down, so up to three edge pixels are dropped and sampling every fourth pixel
    // stays inside the picture: for a height of 723, 180 rows are read and the last is 716.
    const int cellW = w / Shrink, cellH = h / Shrink;
    // Rounds up, so an unfinished row still gets its space: 12 types need (12 + 4) / 5 = 3 rows.
    // Cells left over stay black from the zero fill.
    const int rows = (battle::MonsterTypeCount + PerRow - 1) / PerRow;
    std::vector<std::uint8_t> sheet(static_cast<size_t>(cellW * PerRow * cellH * rows) * 3, 0);
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(210, engine::Vector3::Up());
    for (int t = 0; t < battle::MonsterTypeCount; ++t) {
        batches.Clear();
        const Look look = LookTable::MonsterLook(static_cast<battle::MonsterType>(t),
                                                 battle::MonsterSpeedType::Normal, false, false);
        for (int i = 0; i < look.partCount; ++i) {
            const LookPart& part = look.parts[static_cast<size_t>(i)];
            // The part's offset is turned as well as the part itself; otherwise the parts would
            // spin in place and the body would come apart.
            batches.Add(part.shape, turn * part.offset, turn, part.scale, part.color);
        }
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _world->Render(batches, view, projection, eye, middle, false);
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        masks.Add(rgb, w, h, background);
        // Type 7 lands in column 2 of row 1, both counted from 0.
        const int ox = (t % PerRow) * cellW, oy = (t / PerRow) * cellH;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x)
                for (int c = 0; c < 3; ++c)
                    // GL rows run bottom-up.
                    sheet[(static_cast<size_t>((oy + y) * cellW * PerRow + ox + x)) * 3 +
                          static_cast<size_t>(c)] =
                        rgb[(static_cast<size_t>((h - 1 - y * Shrink) * w + x * Shrink)) * 3 +
                            static_cast<size_t>(c)];
    }
    nlohmann::json areas = nlohmann::json::array();
    for (int t = 0; t < masks.Count(); ++t) areas.push_back(masks.Area(t));
    const SilhouetteMasks::Closest closest = masks.ClosestPair();
    auto name = [](int t) {
        return std::string(battle::ToString(static_cast<battle::MonsterType>(t)));
    };
    const nlohmann::json figures = {{"silhouettes", masks.Count()},
                                    {"areas", areas},
                                    {"closestPair", {name(closest.a), name(closest.b)}},
                                    {"minDifference", closest.difference}};
    std::printf("%s\n", figures.dump().c_str());
    std::string error;
    if (!_options.screenshot.empty() &&
        !PngWriter::Write(_options.screenshot, sheet, cellW * PerRow, cellH * rows, 3, error)) {
        Fail(error);
        return _exitCode;
    }
    return 0;
}

// Writes one JSON line to standard output. The drawing figures are those of the last Render, and
// screenshotColours is set by TakeScreenshot, so the picture has to be taken before this call.
void GameApp::PrintSummary() {
    const nlohmann::json summary = {
        {"gameSeconds", _engine->GetTime().GameTime() - _battleStartTime},
        {"battles", _battles},
        {"frames", _frames},
        {"monstersDrawn", _collector->Stats().monsters},
        {"liveMonsters", _devModel ? _devModel->LiveMonsters() : 0},
        {"wave", _devModel ? _devModel->CurrentWave() : 0},
        {"drawCalls", _world->DrawCalls()},
        {"medianFrameMs", _frameTimes.Median()},
        {"monstersOnScreen", MonstersOnScreen()},
        {"heroOnScreen", HeroOnScreen()},
        {"screenshotColours", _screenshotColours},
        {"errors", engine::Log::ErrorCount()}};
    std::printf("%s\n", summary.dump().c_str());
}

// One turn of the loop; false ends it. Input and battle control come before the engine step, so
// they act in the same frame, and camera and drawing come after it, so the picture shows the state
// just computed.
bool GameApp::Frame() {
    const double frameStart = NowMs();
    const double realDelta = (frameStart - _lastFrameTicks) / 1000.0;
    _lastFrameTicks = frameStart;
    if (_pad) _pad->Frame();
    HandleInput();
    if (!_running) return false;
    FitScreens();
    UpdateBattle();
    if (!_running) return false;

    const bool unattended = Unattended();
    // Real time is capped at 0.1 s and rounded to steps of 1/240 s, with at least one step. 17 ms
    // is 4.08 steps and becomes 4, or 16.7 ms; a stall of half a second becomes 24 steps, or 0.1
    // s.
    float delta = unattended
                      ? FixedFrameSeconds
                      : static_cast<float>(
                            std::max(1.0, std::round(std::min(realDelta, 0.1) * FrameTimeSteps)) /
                            FrameTimeSteps);
    // Taken before the step, because Done can turn true in AfterFrame and the last frame still has
    // to be finished as part of the replay.
    const bool replaying = _replayStarted && !_replayPlayer->Done();
    if (replaying) {
        _replayPlayer->BeforeFrame();
        // The recorded frame time replaces the measured one for both the engine and the camera.
        delta = _replayPlayer->FrameSeconds();
    } else if (_tapes) {
        // BeforeFrame and AfterFrame bracket the engine step and have to stay in pairs around it.
        _tapes->BeforeFrame(delta);
    }
    _engine->RunFrame(delta);
    ++_frames;
    bool replayOver = false;
    if (replaying) {
        _replayPlayer->AfterFrame();
        if (_replayPlayer->Done()) {
            FinishReplay();
            replayOver = true;
        }
    } else if (_tapes) {
        _tapes->AfterFrame();
        KeepRecordedBattles();
    }

    // Asked again here, since the engine step may have started or ended a battle.
    const bool inBattle = _devModel && _devModel->IsInBattle();
    const engine::Transform* hero = _player ? _player->GetPlayerPosition() : nullptr;
    if (inBattle && hero) {
        _rig->Follow(hero->Position(), delta);
    } else {
        // Following its own target holds the camera where it is while still passing time to the
        // rig.
        _rig->Follow(_rig->Target(), delta);
    }
    _rig->Apply(*_camera);

    // Frame-time figures: once the battle runs, the crowd grows to each size in turn, then
    // frames are measured after a warm-up.
    bool measure = true;
    const std::vector<int>& sizes = _options.benchMonsters;
    if (!sizes.empty() && inBattle) {
        const double battleTime = _engine->GetTime().GameTime() - _battleStartTime;
        if (_benchFramesLeft <= 0 && _benchStep < sizes.size() && battleTime > 1.0) {
            // Living battle monsters count towards the size: for 300 with 100 crowd views and 40
            // live monsters, 160 are added. The crowd never shrinks, so a size smaller than the
            // present number adds nothing.
            const int missing = sizes[_benchStep] - _crowd->Count() - _devModel->LiveMonsters();
            if (missing > 0) _crowd->Spawn(_engine->GetScene(), missing);
            // 300 frames in all: the counter runs from 300 to 241 during the warm-up and from 240
            // to 1 while measuring.
            _benchFramesLeft = BenchWarmUpFrames + BenchFrames;
        }
        if (_crowd->Count() > 0) _crowd->Update(_rig->Target(), _engine->GetTime().GameTime());
        // The first measured frame: what the warm-up gathered is thrown away and the CPU clocks
        // are read as starting points.
        if (_benchFramesLeft == BenchFrames) {
            _renderTimes.Clear();
            _frameTimes.Clear();
            _collectTimes.Clear();
            _benchCpuStart = CpuClock::ProcessMs();
            _benchMainCpuStart = CpuClock::ThreadMs();
        }
        measure = _benchFramesLeft <= BenchFrames;
    }
    Render(measure);

    bool done = false;
    if (_benchFramesLeft > 0 && --_benchFramesLeft == 0) {
        // An average over the 240 measured frames. The process figure adds up all threads and can
        // exceed the time a frame takes; the second covers the calling thread alone.
        const double cpuMs = (CpuClock::ProcessMs() - _benchCpuStart) / BenchFrames;
        const double mainCpuMs = (CpuClock::ThreadMs() - _benchMainCpuStart) / BenchFrames;
        const nlohmann::json figures = {{"crowd", sizes[_benchStep]},
                                        {"monstersDrawn", _collector->Stats().monsters},
                                        {"liveBattleMonsters", _devModel->LiveMonsters()},
                                        {"benchViews", _crowd->Count()},
                                        {"medianRenderMs", _renderTimes.Median()},
                                        {"p99RenderMs", _renderTimes.Percentile(99)},
                                        {"medianCollectMs", _collectTimes.Median()},
                                        {"medianFrameMs", _frameTimes.Median()},
                                        {"p99FrameMs", _frameTimes.Percentile(99)},
                                        {"cpuMsPerFrame", cpuMs},
                                        {"mainCpuMsPerFrame", mainCpuMs},
                                        {"drawCalls", _world->DrawCalls()},
                                        {"instances", _world->InstancesDrawn()},
                                        {"width", static_cast<int>(_window->DrawableSize().x)},
                                        {"height", static_cast<int>(_window->DrawableSize().y)}};
        std::printf("%s\n", figures.dump().c_str());
        std::fflush(stdout);
        // With the counter back at 0, the next frame in battle sets up the following size; after
        // the last one the run ends.
        done = ++_benchStep >= sizes.size();
    }
    const bool timeUp = _options.seconds > 0 && _battleStartTime >= 0 &&
                        _engine->GetTime().GameTime() - _battleStartTime >= _options.seconds;
    // The window animates in over UiRenderer::ShowSeconds; the picture waits a little longer.
    const bool captured = _pressedCount >= _options.press.size() && KeysDone() &&
                          CaptureShownSeconds() > UiRenderer::ShowSeconds + 0.15;
    // Running out of time is a normal end only if no capture was asked for. Without a capture name
    // `captured` stays false, so such a run ends by its time limit.
    if (!_options.capture.empty() && timeUp && !captured) {
        Fail(_options.capture + " did not show within " + std::to_string(_options.seconds) +
             " seconds of battle");
        return false;
    }
    if (timeUp || captured) {
        if (!_options.screenshot.empty() && !TakeScreenshot(_options.screenshot)) {
            Fail("cannot write the screenshot " + _options.screenshot);
            return false;
        }
        PrintSummary();
        done = true;
    }
    // Comes after the screenshot above, which reads the back buffer; its content is undefined once
    // swapped.
    _window->Swap();
    // Includes the swap, and so any wait for vsync, but not the delay below that holds the frame
    // cap.
    _frameTimes.Add(NowMs() - frameStart);
    if (done || replayOver) return false;

    // Without vsync the loop holds the player's frame cap (else the engine's target) itself.
    if (!unattended && !_window->HasVsync()) {
        // A cap of 60 gives a budget of 16.7 ms; after 10 ms of work the delay is 6 ms, as the
        // cast drops the fraction. A frame over its budget is not delayed.
        const double rate = _frameCap > 0 ? _frameCap : _engine->GetTime().TargetFrameRate();
        const double budget = 1000.0 / rate;
        const double spent = NowMs() - frameStart;
        if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
    }
    return true;
}

}  // namespace frontend
