/*
 * Decides whether a recorded battle supports the wave claimed for it by playing it again and
 * comparing the outcome. Check goes from cheap to costly: size, decoding, content version and
 * CheckShape come before the simulation, which starts from the replay's own profile and seed.
 * Refuse is used when the replay is at fault, Fail when the server itself cannot do the check.
 */
#include "server/verify/ReplayVerifier.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "battle/replay/ContentVersion.h"
#include "battle/replay/ReplayCodec.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "meta_screens/dungeons/DungeonsUIMediator.h"
#include "save/SaveSystem.h"
#include "server/verify/ScratchHome.h"

namespace server {
namespace {

constexpr int EndlessChapter = meta_screens::DungeonsUIMediator::EndlessChapterNumber;
// The window's frames are capped at a quarter second; a longer one is no frame it recorded.
constexpr float MaxFrameSeconds = 0.25f;
// The stick's reading is a direction of at most unit length (a little slack for rounding).
constexpr float MaxStick = 1.001f;

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminator; 255 gives "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

const char* EventName(battle::ReplayEvent::Kind kind) {
    switch (kind) {
        case battle::ReplayEvent::Kind::GrantSkill:
            return "a granted skill";
        case battle::ReplayEvent::Kind::ChangeWave:
            return "a wave change";
        case battle::ReplayEvent::Kind::Click:
            break;
    }
    return "a click";
}

// The reason a decoded replay cannot be a rating entry; empty when it may be played.
std::string CheckShape(const battle::Replay& replay, const VerifyLimits& limits) {
    if (replay.chapter != EndlessChapter)
        return "not the endless chapter: the replay plays chapter " +
               std::to_string(replay.chapter);
    if (!replay.monstersEnabled || replay.bossAtStart)
        return "the replay was played with the developer's battle settings";
    // Clicks are the only events let through; one event of another kind refuses the whole replay.
    for (const battle::ReplayEvent& event : replay.events)
        if (event.kind != battle::ReplayEvent::Kind::Click)
            return std::string("the replay holds a developer action (") + EventName(event.kind) +
                   " before frame " + std::to_string(event.frame) + ")";
    if (replay.frames.empty()) return "the replay has no frames";
    // Checked before the loop below, so the walk over the frames is bounded too.
    if (replay.frames.size() > static_cast<std::size_t>(limits.MaxFrames))
        return "the replay has " + std::to_string(replay.frames.size()) + " frames; at most " +
               std::to_string(limits.MaxFrames) + " are played";
    // Summed as a double, so that rounding does not pile up over many short frames.
    double seconds = 0.0;
    for (std::size_t i = 0; i < replay.frames.size(); ++i) {
        const battle::ReplayFrame& frame = replay.frames[i];
        // NaN is false in both comparisons and would slip past them, hence the isfinite test. A
        // zero or negative length is refused, so the sum below only grows.
        if (!std::isfinite(frame.deltaSeconds) || frame.deltaSeconds <= 0.0f ||
            frame.deltaSeconds > MaxFrameSeconds)
            return "frame " + std::to_string(i) + " lasts " + std::to_string(frame.deltaSeconds) +
                   " s, not a frame the game plays";
        if (!std::isfinite(frame.stick.x) || !std::isfinite(frame.stick.y) ||
            std::fabs(frame.stick.x) > MaxStick || std::fabs(frame.stick.y) > MaxStick)
            return "frame " + std::to_string(i) + " has a stick reading out of range";
        seconds += frame.deltaSeconds;
    }
    // The frame count alone does not bound the time: 10000 frames may last 10 s at 0.001 s each or
    // 2500 s at 0.25 s each.
    if (seconds > limits.MaxSimulatedSeconds)
        return "the replay lasts " + std::to_string(static_cast<long long>(seconds)) +
               " s of battle; at most " +
               std::to_string(static_cast<long long>(limits.MaxSimulatedSeconds)) + " are played";
    // An empty string means no objection; Check tests for exactly that.
    return {};
}

}  // namespace

// An empty path selects the game's default content folder.
ReplayVerifier::ReplayVerifier(std::filesystem::path contentDir, VerifyLimits limits)
    : _contentDir(contentDir.empty() ? content::GameScene::DefaultContentDirectory()
                                     : std::move(contentDir)),
      _limits(limits) {}

// The returns ahead of the simulation leave the wave, frame count and timings unset by this
// method; they are filled in only once the battle has been played.
ReplayVerdict ReplayVerifier::Check(std::string_view replayBytes, int claimedWave) const {
    const auto wallStart = std::chrono::steady_clock::now();
    // Tested before decoding, so an oversized upload costs no unpacking.
    if (replayBytes.size() > _limits.MaxReplayBytes)
        return ReplayVerdict::Refuse("the replay is " + std::to_string(replayBytes.size()) +
                                     " bytes; at most " + std::to_string(_limits.MaxReplayBytes) +
                                     " are accepted");
    battle::Replay replay;
    std::string error;
    try {
        if (!battle::ReplayCodec::Decode(replayBytes, replay, error))
            return ReplayVerdict::Refuse("replay does not parse: " + error);
    } catch (const std::bad_alloc&) {
        // A small input can unpack to a large one, so running out of memory here is put down to
        // the replay and does not escape as an exception.
        return ReplayVerdict::Refuse("replay does not parse: it unpacks to more than fits");
    }
    const std::uint64_t content = battle::ContentVersion::Of(_contentDir);
    // Zero means the folder could not be read. It is tested before the comparison, which would
    // otherwise blame the replay for the server's trouble.
    if (content == 0) return ReplayVerdict::Fail("the server's content folder cannot be read");
    // Replaying inputs gives the same battle only on the same content, so a mismatch is refused
    // here with a clear reason instead of showing up later as a battle that parts from its
    // recording.
    if (replay.contentVersion != content)
        return ReplayVerdict::Refuse("content version " + Hex(replay.contentVersion) +
                                     " is not this server's " + Hex(content));
    if (std::string why = CheckShape(replay, _limits); !why.empty())
        return ReplayVerdict::Refuse(why);

    // Declared before the simulation, so it is destroyed after it and the folder outlasts the
    // battle.
    ScratchHome home;
    if (!home.Ready()) return ReplayVerdict::Fail("no scratch folder for the battle's save");
    // Profile and seed both come from the replay and are set before the simulation is built, so
    // that the battle starts from the recorded state.
    save::SaveSystem::SetNewPlayerFields(replay.profile);
    engine::Random::InitState(replay.seed);
    battle::GameSimulation simulation(_contentDir);
    if (!simulation.Boot(error)) return ReplayVerdict::Fail("the game does not start: " + error);
    const battle::ReplayResult result = simulation.PlayReplay(replay);
    ReplayVerdict verdict;
    // The order picks the most telling reason: a playing error first, then the frame where the
    // battles part, then a differing end, and the claimed wave last.
    if (!result.error.empty()) {
        verdict = ReplayVerdict::Refuse("the replay cannot be played: " + result.error);
    } else if (result.partedAtFrame >= 0) {
        // A negative frame number means that no parting was found, so frame 0 counts as one.
        verdict = ReplayVerdict::Refuse("the replay parts from its recording at frame " +
                                        std::to_string(result.partedAtFrame) + " of " +
                                        std::to_string(replay.frames.size()) +
                                        ": its inputs do not give the battle it records");
    } else if (result.finalHash != replay.finalHash) {
        verdict = ReplayVerdict::Refuse("the replay's final world is not the one it records");
    } else if (result.summary.wave < claimedWave) {
        // A claim may be lower than the result: with 12 waves played, a claim of 10 passes and a
        // claim of 13 is refused.
        verdict =
            ReplayVerdict::Refuse("the replay ends at wave " + std::to_string(result.summary.wave) +
                                  ", not " + std::to_string(claimedWave));
    } else {
        // The accepted wave is the one the simulation reached, not the claimed one.
        verdict = ReplayVerdict::Accept(result.summary.wave);
    }
    // Set after the branches, so a refused replay also reports how far it got and what it cost.
    verdict.Wave = result.summary.wave;
    verdict.Frames = static_cast<int>(replay.frames.size());
    verdict.SimulatedSeconds = result.summary.simulatedSeconds;
    // Counted from the top of Check, so decoding and starting the game are included, not just the
    // battle.
    verdict.WallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return verdict;
}

}  // namespace server
