/*
 * Turns the battles of a run into replays. BeforeFrame and AfterFrame must bracket each engine
 * frame: the first closes a recording whose battle was left and opens one for a new battle, the
 * second closes it when the reward state is active, writes checkpoints and saves the random state
 * and clocks from which the next recording starts. Those endings and Stop go through Finish, which
 * joins the recorder's replay with the tracker's summary, stores it and arms the tracker again.
 */
#include "flow/BattleTapes.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/chapters/Chapter.h"
#include "battle/replay/ContentVersion.h"
#include "battle/replay/ReplayCodec.h"
#include "container/Container.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "meta_screens/dungeons/DungeonsUIMediator.h"
#include "play/devtools/BattleRecorder.h"
#include "play/devtools/BattleTracker.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/states/RewardCoreState.h"
#include "services/rating/RatingEntrySender.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"

namespace battle {

BattleTapes::BattleTapes(flow::EntryPoint& entryPoint, engine::Engine& engine,
                         engine::Joystick& joystick, std::optional<std::filesystem::path> folder,
                         std::uint64_t seed)
    : _entryPoint(entryPoint), _engine(engine), _folder(std::move(folder)) {
    auto& container = *entryPoint.GetContainer();
    _recorder = std::make_unique<BattleRecorder>(
        container, engine, joystick,
        ContentVersion::Of(content::GameScene::DefaultContentDirectory()), seed);
    _tracker = std::make_unique<BattleTracker>(container, engine);
    // Armed before any battle: what entering one raises (its first level) is counted.
    _tracker->Begin();
    if (_folder) {
        // With the error code a failure does not throw: the folder is dropped, and each later file
        // step that depends on it is skipped.
        std::error_code ec;
        std::filesystem::create_directories(*_folder, ec);
        if (ec) {
            engine::Log::Warning("replays: cannot make " + _folder->string() + " (" + ec.message() +
                                 "); battles are kept in memory only");
            _folder.reset();
        }
    }
    // Nothing is being recorded yet, so this only saves the random state and clocks, giving a
    // battle entered before the first frame a start to use.
    AfterFrame();
}

// Defined here because the header only declares the recorder and tracker, and unique_ptr needs
// their full types to delete them.
BattleTapes::~BattleTapes() = default;

// Without a state machine the answer is no.
bool BattleTapes::InBattle() const {
    const auto* machine = _entryPoint.GetGameStateMachine();
    return machine && machine->IsActiveState<flow::CoreGameState>();
}

bool BattleTapes::IsRecording() const {
    return _recorder->IsRecording();
}

void BattleTapes::BeforeFrame(float deltaSeconds) {
    const bool inBattle = InBattle();
    if (_recorder->IsRecording() && !inBattle) Finish("stopped");
    // Cleared only outside a battle: while the result still shows, the game counts as in battle,
    // and without _done a second recording would begin.
    if (!inBattle) _done = false;
    if (inBattle && !_done && !_recorder->IsRecording()) {
        const auto* core = _entryPoint.GetContainer()->Resolve<flow::CoreGameState>();
        const Chapter* chapter = core ? core->CurrentChapter() : nullptr;
        const auto* panel = _entryPoint.GetContainer()->Resolve<DeveloperPanel>();
        // Falls back to chapter 0 without a chapter, and to monsters on and no boss at the start
        // without a panel.
        Replay header = _recorder->Snapshot(chapter ? chapter->ChapterNumber : 0,
                                            panel ? panel->MonstersEnabled() : true,
                                            panel ? panel->BossAtStart() : false);
        // These are the values saved by the last AfterFrame, not the present ones, because
        // entering the battle may already have drawn random numbers or moved the clocks.
        header.random = _random;
        header.fixedAccumulator = _accumulator;
        header.timerSecond = _timerSecond;
        header.timerSecondsInMinute = _timerMinute;
        _recorder->Begin(std::move(header));
    }
    // Not an else branch: a recording begun just above takes in this very frame.
    if (_recorder->IsRecording()) {
        _tracker->BeforeFrame();
        _recorder->BeforeFrame(deltaSeconds);
    }
}

void BattleTapes::AfterFrame() {
    if (_recorder->IsRecording()) {
        // Both take the frame in before the result is checked, so the frame that brings up the
        // reward state is part of the replay.
        _recorder->AfterFrame();
        _tracker->AfterFrame();
        const auto* core = _entryPoint.GetContainer()->Resolve<olm::states::CoreStateMachine>();
        if (core && core->IsActiveState<RewardCoreState>()) {
            Finish("stopped");
            _done = true;
        } else if (_folder && _recorder->FrameCount() % CheckpointFrames == 0) {
            Write(*_folder / CurrentFileName, _recorder->Current());
        }
    }
    // Saved on every frame, recording or not, since a battle can be entered before the next
    // BeforeFrame. Without a timer its two values keep what they had.
    _random = engine::Random::GetState();
    _accumulator = _engine.FixedAccumulator();
    if (const auto* timer = _entryPoint.GetContainer()->Resolve<core::GlobalTimer>()) {
        _timerSecond = timer->GetPhase().second;
        _timerMinute = timer->GetPhase().secondsInMinute;
    }
}

void BattleTapes::Stop() {
    if (_recorder->IsRecording()) Finish("stopped");
}

void BattleTapes::Action(ReplayEvent::Kind kind, std::uint32_t value) {
    _recorder->Action(kind, value);
}

void BattleTapes::Granted(std::string skill) {
    // A skill granted while nothing is being recorded is dropped.
    if (_recorder->IsRecording()) _tracker->Granted(std::move(skill));
}

// Closes the recorder first, because the tracker's summary needs the chapter from the replay. The
// summary, with the seed added, is stored in the replay as JSON text before anything is written or
// offered.
void BattleTapes::Finish(const std::string& fallback) {
    Replay replay = _recorder->Finish({});
    BattleSummary summary = _tracker->Finish(replay.chapter, fallback);
    nlohmann::json line = summary.ToReproducibleJson();
    line["seed"] = replay.seed;
    replay.summary = line.dump();
    // Armed again at once, so that what entering the next battle raises is counted before its
    // recording begins.
    _tracker->Begin();
    if (_folder) {
        std::error_code ignored;
        // A battle shorter than CheckpointFrames has no such file, and removing a missing file is
        // no error.
        std::filesystem::remove(*_folder / CurrentFileName, ignored);
        // Named by the wall clock, so that runs do not write over each other's battles.
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        // The running number keeps apart two battles that finish within the same second.
        const auto file = *_folder / ("battle-" + std::to_string(stamp) + "-" +
                                      std::to_string(++_written) + ".gwr");
        Write(file, replay);
        _lastWritten = file;
        Prune();
    }
    // An endless battle's replay is what makes its rating entry count.
    if (replay.chapter == meta_screens::DungeonsUIMediator::EndlessChapterNumber)
        if (auto* entries = _entryPoint.GetContainer()->Resolve<services::RatingEntrySender>())
            entries->Offer(ReplayCodec::Encode(replay), summary.wave);
    // Moved from last, after the file and the rating entry have used the replay.
    _last = std::move(replay);
    ++_finished;
}

void BattleTapes::Write(const std::filesystem::path& file, const Replay& replay) {
    // Whole or not at all: a crash mid-write leaves the previous copy.
    const auto partial = file.string() + ".part";
    std::string error;
    std::error_code ec;
    // The rename runs only after a complete write. `error` holds a failed write and `ec` a failed
    // rename; either one is logged and play goes on.
    if (ReplayCodec::WriteFile(partial, replay, error)) std::filesystem::rename(partial, file, ec);
    if (!error.empty() || ec)
        engine::Log::Warning("replays: " + (error.empty() ? ec.message() : error));
}

void BattleTapes::Prune() {
    std::vector<std::filesystem::path> battles;
    std::error_code ec;
    // The error-code forms keep a folder that cannot be read from throwing; the walk ends at the
    // first error with the names found so far.
    for (auto it = std::filesystem::directory_iterator(*_folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The prefix and extension leave out the checkpoint and unfinished .part files, so neither
        // is counted or deleted.
        if (name.rfind("battle-", 0) == 0 && it->path().extension() == ".gwr")
            battles.push_back(it->path());
    }
    if (battles.size() <= static_cast<std::size_t>(Keep)) return;
    // Oldest first by write time. Sorting by name would put number 10 before number 2 within one
    // second.
    std::sort(battles.begin(), battles.end(), [](const auto& a, const auto& b) {
        std::error_code e1, e2;
        return std::filesystem::last_write_time(a, e1) < std::filesystem::last_write_time(b, e2);
    });
    // With 23 battles and Keep at 20, indices 0 to 2 are removed. Adding Keep to i avoids an
    // unsigned subtraction.
    for (std::size_t i = 0; i + Keep < battles.size(); ++i) std::filesystem::remove(battles[i], ec);
}

// A battle being recorded is saved as it stands, without ending its recording.
bool BattleTapes::SaveCurrent(const std::filesystem::path& file, std::string& error) const {
    if (_recorder->IsRecording())
        return ReplayCodec::WriteFile(file.string(), _recorder->Current(), error);
    if (_last) return ReplayCodec::WriteFile(file.string(), *_last, error);
    error = "no battle has been played yet";
    return false;
}

// Gives the path whether or not a checkpoint has been written there; empty when battles are kept
// in memory only.
std::optional<std::filesystem::path> BattleTapes::CurrentFile() const {
    if (!_folder) return std::nullopt;
    return *_folder / CurrentFileName;
}

}  // namespace battle
