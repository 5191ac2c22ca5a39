/*
 * Captures a battle as a replay that pairs each frame's input with a folded hash of the world
 * after it. The in-frame flag decides what happens to clicks and actions: between frames they are
 * stored with the number of frames recorded so far, inside a frame they are dropped. Snapshot only
 * builds a header, Begin takes one in and starts recording, and Finish moves the result out.
 */
#include "play/devtools/BattleRecorder.h"

#include "battle/replay/ButtonPath.h"
#include "container/Container.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/random/Random.h"
#include "save/SaveSystem.h"

namespace battle {
namespace {
// An hour at 60 frames a second: 60 * 60 * 60 = 216000 entries.
constexpr std::size_t ReservedFrames = 60 * 60 * 60;
}

BattleRecorder::BattleRecorder(olm::quillon::Container& container, engine::Engine& engine,
                               engine::Joystick& joystick, std::uint64_t contentVersion,
                               std::uint64_t seed)
    : _container(container),
      _engine(engine),
      _joystick(joystick),
      _hash(container),
      _contentVersion(contentVersion),
      _seed(seed) {
    engine::Button::SetClickObserver(this);
}

BattleRecorder::~BattleRecorder() {
    // Cleared only while this recorder is still the observer, so one installed later stays in
    // place.
    if (engine::Button::CurrentClickObserver() == this) engine::Button::SetClickObserver(nullptr);
}

Replay BattleRecorder::Snapshot(int chapter, bool monstersEnabled, bool bossAtStart) const {
    Replay r;
    r.contentVersion = _contentVersion;
    r.seed = _seed;
    r.chapter = chapter;
    r.monstersEnabled = monstersEnabled;
    r.bossAtStart = bossAtStart;
    // Without a save system the profile stays empty; fields that are absent or empty are left out
    // as well.
    if (const auto* saves = _container.Resolve<save::SaveSystem>()) {
        const auto& fields = saves->GetSaveData().saveFields;
        for (const char* name : ProfileFields) {
            const auto found = fields.find(name);
            if (found != fields.end() && !found->second.empty())
                r.profile.emplace(name, found->second);
        }
    }
    r.random = engine::Random::GetState();
    r.fixedAccumulator = _engine.FixedAccumulator();
    if (const auto* timer = _container.Resolve<core::GlobalTimer>()) {
        r.timerSecond = timer->GetPhase().second;
        r.timerSecondsInMinute = timer->GetPhase().secondsInMinute;
    }
    return r;
}

void BattleRecorder::Begin(Replay header) {
    _replay = std::move(header);
    _replay.frames.reserve(ReservedFrames);
    _replay.frameHashes.reserve(ReservedFrames);
    _replay.events.reserve(1024);
    _recording = true;
    _inFrame = false;
    // Hash of the starting world, so a recording finished before its first frame still has a final
    // hash.
    _lastHash = _hash.Compute();
}

void BattleRecorder::BeforeFrame(float deltaSeconds) {
    if (!_recording) return;
    _replay.frames.push_back({deltaSeconds, _joystick.Direction()});
    _inFrame = true;
}

void BattleRecorder::AfterFrame() {
    // Needs a preceding BeforeFrame. A stray call adds no hash, which keeps frames and frameHashes
    // matched by index.
    if (!_recording || !_inFrame) return;
    _inFrame = false;
    _lastHash = _hash.Compute();
    _replay.frameHashes.push_back(WorldHash::Fold(_lastHash));
}

void BattleRecorder::Action(ReplayEvent::Kind kind, std::uint32_t value) {
    // The stored count is the index of the next frame: after 120 recorded frames the event gets
    // 120 and belongs before frame 120.
    if (_recording && !_inFrame) _replay.events.push_back({FrameCount(), kind, value});
}

void BattleRecorder::ButtonClicked(engine::Button& button) {
    // A click inside a frame is the game's own doing, which the replay plays again anyway.
    if (!_recording || _inFrame) return;
    const std::string path = ButtonPath::Of(button);
    // Each distinct path is stored once and clicks refer to it by index: clicking A, B, A stores
    // the paths A and B and the values 0, 1, 0.
    std::uint32_t index = 0;
    while (index < _replay.buttonPaths.size() && _replay.buttonPaths[index] != path) ++index;
    if (index == _replay.buttonPaths.size()) _replay.buttonPaths.push_back(path);
    _replay.events.push_back({FrameCount(), ReplayEvent::Kind::Click, index});
}

Replay BattleRecorder::Current() const {
    Replay copy = _replay;
    copy.frames.shrink_to_fit();
    copy.frameHashes.shrink_to_fit();
    copy.finalHash = _lastHash;
    return copy;
}

Replay BattleRecorder::Finish(std::string summary) {
    _replay.finalHash = _lastHash;
    _replay.summary = std::move(summary);
    _recording = false;
    Replay done = std::move(_replay);
    // A moved-from replay has unspecified contents, so a fresh one replaces it and FrameCount is 0
    // again.
    _replay = Replay();
    return done;
}

}  // namespace battle
