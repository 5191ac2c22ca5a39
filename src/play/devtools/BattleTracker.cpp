/*
 * Gathers a battle's figures from two sides: event handlers keep the level, experience, bosses and
 * skills as the game announces them, while BeforeFrame and AfterFrame count frames and the
 * live-monster peak. Begin clears the state and subscribes; Finish fills in the outcome and hands
 * over to FinishInto, which unsubscribes and joins the kept figures with totals read from the
 * controllers at that moment. The handlers are registered with this object's address, so the
 * container must outlive a tracker that is still subscribed.
 */
#include "play/devtools/BattleTracker.h"

#include <algorithm>
#include <cmath>

#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "play/chests/ChestRewardMediator.h"
#include "play/pause/PauseMediator.h"
#include "play/rewards/RewardController.h"
#include "play/states/BattleState.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/BossBattleState.h"
#include "play/states/RewardCoreState.h"
#include "play/states/WaveBattleState.h"
#include "skills/registry/IPlayerSkill.h"
#include "states/CoreStateMachine.h"

namespace battle {

BattleTracker::BattleTracker(olm::quillon::Container& container, engine::Engine& engine)
    : _container(container), _engine(engine) {}

BattleTracker::~BattleTracker() {
    Unsubscribe();
}

void BattleTracker::Begin() {
    // Drops the handlers of a battle that was begun but never summed up, so that they are not
    // added a second time.
    Unsubscribe();
    _battleLevel = 0;
    _experience = 0.0;
    _bossesKilled = 0;
    _bossWaves.clear();
    _granted.clear();
    _taken.clear();
    // Below zero means play has not begun yet; BeforeFrame and Finish test the sign.
    _gameStart = -1.0;
    _frames = 0;
    _peak = 0;
    _container.Resolve<PlayerController>()->OnBattleLevelUp.Add<&BattleTracker::TrackLevel>(this);
    _container.Resolve<PlayerController>()->OnChangedExpPlayer.Add<&BattleTracker::TrackExp>(this);
    _container.Resolve<BattleStateMachine>()
        ->OnStateChanged.Add<&BattleTracker::BattleStateChanged>(this);
    if (auto* pause = _container.Resolve<skills::PauseMediator>())
        pause->OnSkillChoosed.Add<&BattleTracker::SkillChoosed>(this);
    if (auto* chests = _container.Resolve<ChestRewardMediator>())
        chests->OnSkillsGranted.Add<&BattleTracker::ChestSkills>(this);
    // A baseline for FinishInto, which reports only the growth: 3 errors here and 5 at the end
    // give 2.
    _errorsBefore = engine::Log::ErrorCount();
    _tracking = true;
}

void BattleTracker::Unsubscribe() {
    // Makes a repeated call harmless, since Begin, FinishInto and the destructor all come through
    // here. Each Add in Begin needs its matching Remove below.
    if (!_tracking) return;
    _tracking = false;
    _container.Resolve<PlayerController>()->OnBattleLevelUp.Remove<&BattleTracker::TrackLevel>(
        this);
    _container.Resolve<PlayerController>()->OnChangedExpPlayer.Remove<&BattleTracker::TrackExp>(
        this);
    _container.Resolve<BattleStateMachine>()
        ->OnStateChanged.Remove<&BattleTracker::BattleStateChanged>(this);
    if (auto* pause = _container.Resolve<skills::PauseMediator>())
        pause->OnSkillChoosed.Remove<&BattleTracker::SkillChoosed>(this);
    if (auto* chests = _container.Resolve<ChestRewardMediator>())
        chests->OnSkillsGranted.Remove<&BattleTracker::ChestSkills>(this);
}

void BattleTracker::TrackExp(float min, float max, float current) {
    (void)min;
    (void)max;
    // The latest value replaces the one before it: 30 and then 45 leaves 45, not 75.
    _experience = current;
}

void BattleTracker::BattleStateChanged(olm::quillon::Type from, olm::quillon::Type to) {
    if (to == olm::quillon::Type::Of<BossBattleState>()) {
        // The schedule's numbering: the endless chapter's first boss comes at wave 10.
        auto* spawner = _container.Resolve<WaveSpawnController>();
        _bossWaves.push_back(spawner->GetWaveClock().Wave());
    }
    // Only a step from the boss state back to the waves counts as a kill; leaving it for another
    // state adds nothing here.
    if (from == olm::quillon::Type::Of<BossBattleState>() &&
        to == olm::quillon::Type::Of<WaveBattleState>())
        ++_bossesKilled;
}

void BattleTracker::SkillChoosed(skills::IPlayerSkill* skill) {
    if (skill) _taken.emplace_back(skills::ToString(skill->PlayerSkillKey()));
}

void BattleTracker::ChestSkills(const std::vector<skills::IPlayerSkill*>& rewarded) {
    for (skills::IPlayerSkill* skill : rewarded)
        if (skill) _taken.emplace_back(skills::ToString(skill->PlayerSkillKey()));
}

bool BattleTracker::InPlay() const {
    const auto* battle = _container.Resolve<BattleState>();
    const auto* core = _container.Resolve<olm::states::CoreStateMachine>();
    return battle && battle->IsReadyToPlay() && !core->IsActiveState<RewardCoreState>();
}

void BattleTracker::BeforeFrame() {
    // Decided once before the frame and reused after it, so the frame in which the battle ends
    // still counts, and one in which it only becomes ready does not.
    _inPlayThisFrame = _tracking && InPlay();
    // Set on the first frame in play, before the engine runs it, so that frame's own time is part
    // of the battle's.
    if (_inPlayThisFrame && _gameStart < 0) _gameStart = _engine.GetTime().GameTime();
}

void BattleTracker::AfterFrame() {
    if (!_inPlayThisFrame) return;
    ++_frames;
    // Sampled once per counted frame, after it ran: 40, 55 and 50 monsters leave a peak of 55.
    _peak =
        std::max(_peak, _container.Resolve<MonstersController>()->GetSpawnedMonstersBase().Count());
}

BattleSummary BattleTracker::Finish(int chapter, const std::string& fallback) {
    BattleSummary summary;
    summary.chapter = chapter;
    auto& core = *_container.Resolve<olm::states::CoreStateMachine>();
    if (core.IsActiveState<RewardCoreState>()) {
        summary.outcome = _container.Resolve<RewardCoreState>()->IsWin() ? "victory" : "defeat";
    } else {
        summary.outcome = fallback;
    }
    // A battle that never came into play has no start, so the present time stands in and its
    // length comes out as zero.
    FinishInto(summary, _gameStart < 0 ? _engine.GetTime().GameTime() : _gameStart, _frames, _peak);
    return summary;
}

// Needs summary.outcome filled in beforehand: the reward figures and the boss count both depend on
// it. The caller's chapter and outcome are left as they are.
void BattleTracker::FinishInto(BattleSummary& summary, double gameStart, int frames, int peak) {
    auto& monsters = *_container.Resolve<MonstersController>();
    auto& spawner = *_container.Resolve<WaveSpawnController>();
    auto& bank = *_container.Resolve<economy::BankController>();
    Unsubscribe();
    summary.wave = spawner.GetCurrentWave();
    summary.kills = monsters.GetFrags();
    summary.battleLevel = _battleLevel;
    summary.skills = _granted;
    // Granted skills come first as a block, whenever they were granted; the order within each list
    // is kept.
    summary.skills.insert(summary.skills.end(), _taken.begin(), _taken.end());
    auto& rewards = *_container.Resolve<RewardController>();
    // The reward totals are read only for a decided battle. Any other outcome, such as "stopped",
    // reports zero for both, while the gold and experience gathered in the battle are still given.
    const bool ended = summary.outcome == "victory" || summary.outcome == "defeat";
    summary.gold = ended ? rewards.BattleGoldValue() : 0.0;
    summary.experience = ended ? rewards.BattleExpValue() : 0.0;
    summary.battleGold = bank.PlayerBattleGold();
    summary.battleExperience = _experience;
    // A won battle ends on its last boss, which leaves no boss state to count it by.
    summary.bossesKilled = _bossesKilled + (summary.outcome == "victory" ? 1 : 0);
    summary.bossWaves = _bossWaves;
    summary.simulatedSeconds = _engine.GetTime().GameTime() - gameStart;
    summary.frames = frames;
    summary.liveMonsterPeak = peak;
    summary.errors = engine::Log::ErrorCount() - _errorsBefore;
    // Entries are appended, so the summary should arrive with this list empty. Points are rounded
    // to the nearest whole number, halves away from zero: 12.5 becomes 13.
    for (const auto& [key, points] : monsters.GetDamageBySkill().Sorted())
        summary.damageBySkill.emplace_back(std::string(skills::ToString(key)),
                                           std::llround(points));
}

}  // namespace battle
