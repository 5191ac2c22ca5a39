/*
 * Replays a recording with two cursors: `_next` is the frame about to run and `_nextEvent` the
 * first event not yet applied. After Start, the driver calls BeforeFrame, runs the engine for
 * FrameSeconds and calls AfterFrame, until Done; Finish then gives the result. Playback goes on
 * after the world parts from the recording, and only the first such frame is kept.
 */
#include "play/devtools/ReplayPlayer.h"

#include <nlohmann/json.hpp>

#include "battle/replay/ButtonPath.h"
#include "container/Container.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "model/PlayerSkillKey.h"
#include "play/devtools/BattleTracker.h"
#include "play/devtools/DeveloperPanel.h"

namespace battle {

ReplayPlayer::ReplayPlayer(olm::quillon::Container& container, engine::Engine& engine,
                           engine::Joystick& joystick)
    : _container(container),
      _engine(engine),
      _joystick(joystick),
      _hash(container),
      _tracker(std::make_unique<BattleTracker>(container, engine)) {}

// Defined here because the unique_ptr needs the complete BattleTracker to delete it, and the
// header only declares that class.
ReplayPlayer::~ReplayPlayer() = default;

bool ReplayPlayer::Start(const Replay& replay, std::string& error) {
    auto& panel = *_container.Resolve<DeveloperPanel>();
    panel.SetMonstersEnabled(replay.monstersEnabled);
    panel.SetBossAtStart(replay.bossAtStart);
    // The tracker listens, and the random state and clocks are put back, before the chapter is
    // entered, so whatever its start announces, draws or times already falls under the recorded
    // conditions.
    _tracker->Begin();
    engine::Random::SetState(replay.random);
    _engine.SetFixedAccumulator(replay.fixedAccumulator);
    _container.Resolve<core::GlobalTimer>()->SetPhase(
        {replay.timerSecond, replay.timerSecondsInMinute});
    if (!panel.StartChapter(replay.chapter)) {
        error = "there is no chapter " + std::to_string(replay.chapter);
        return false;
    }
    // Set only once the chapter has started: after a failed first Start, Done stays true and
    // Finish reports that nothing was played.
    _replay = &replay;
    _next = 0;
    _nextEvent = 0;
    _partedAt = -1;
    return true;
}

void ReplayPlayer::BeforeFrame() {
    if (Done()) return;
    const Replay& r = *_replay;
    auto& panel = *_container.Resolve<DeveloperPanel>();
    std::string why;
    // Takes every event due by now in list order, so the list must be sorted by frame. Events at
    // frames 0, 5 and 5 mean one applied before frame 0 and two before frame 5.
    for (; _nextEvent < r.events.size() && r.events[_nextEvent].frame <= static_cast<int>(_next);
         ++_nextEvent) {
        const ReplayEvent& e = r.events[_nextEvent];
        if (e.kind == ReplayEvent::Kind::Click) {
            engine::Button* button = ButtonPath::Find(_engine.GetScene(), r.buttonPaths[e.value]);
            // A button that is not there is already a different battle.
            if (button)
                button->Click();
            else if (_partedAt < 0)
                _partedAt = static_cast<int>(_next);
        } else if (e.kind == ReplayEvent::Kind::GrantSkill) {
            const auto key = static_cast<skills::PlayerSkillKey>(e.value);
            // Only a grant the panel accepted is listed in the summary; the reason for a refusal
            // is dropped.
            if (panel.GrantSkill(key, why)) _tracker->Granted(std::string(skills::ToString(key)));
        } else if (e.kind == ReplayEvent::Kind::ChangeWave) {
            panel.ChangeWave(static_cast<int>(e.value), why);
        }
    }
    _joystick.RestoreDirection(r.frames[_next].stick);
    // Comes after the events, so a click that brings the battle into play or out of it already
    // counts for this frame.
    _tracker->BeforeFrame();
}

// Read this between BeforeFrame and AfterFrame, since AfterFrame moves on to the next frame.
float ReplayPlayer::FrameSeconds() const {
    return Done() ? 0.0f : _replay->frames[_next].deltaSeconds;
}

void ReplayPlayer::AfterFrame() {
    if (Done()) return;
    _tracker->AfterFrame();
    // Once a difference is found, or where no hash was recorded for the frame, the world is not
    // hashed again. The recorded frame hashes are folded, so the computed one is folded before
    // comparing.
    if (_partedAt < 0 && _next < _replay->frameHashes.size() &&
        WorldHash::Fold(_hash.Compute()) != _replay->frameHashes[_next])
        _partedAt = static_cast<int>(_next);
    ++_next;
}

ReplayResult ReplayPlayer::Finish() {
    ReplayResult result;
    if (!_replay) {
        result.error = "no replay was started";
        return result;
    }
    // A battle the recording run cut short (its time limit, a stop, leaving it) ends the same
    // way here: that came from the run, not from the world.
    const auto recorded = nlohmann::json::parse(_replay->summary, nullptr, false);
    const std::string fallback =
        recorded.is_object() && recorded.contains("outcome") && recorded["outcome"].is_string()
            ? recorded["outcome"].get<std::string>()
            : "stopped";
    result.summary = _tracker->Finish(_replay->chapter, fallback);
    result.finalHash = _hash.Compute();
    result.partedAtFrame = _partedAt;
    // The full hash can show a difference the frame checks did not. It is then put on the last
    // frame: 599 for a recording of 600.
    if (result.partedAtFrame < 0 && result.finalHash != _replay->finalHash)
        result.partedAtFrame = static_cast<int>(_replay->frames.size()) - 1;
    return result;
}

}  // namespace battle
