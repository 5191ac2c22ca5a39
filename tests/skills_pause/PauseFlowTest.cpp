// The pause machine inside a real battle: level-up chains, the pause button, a chest reward,
// the battle tutorial, and an offer that runs out of skills.
#include <gtest/gtest.h>

#include <vector>

#include "battle/player/IPlayerSkillRunner.h"
#include "battle/player/PlayerController.h"
#include "battle_states/GameFixture.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "play/chests/IChest.h"
#include "play/hud/BattleHUD.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/ChestRewardPauseState.h"
#include "play/pause/IBattleTutorial.h"
#include "play/pause/LevelUpPauseState.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseStateMachine.h"
#include "play/pause/PauseWindow.h"
#include "play/pause/PlayPauseState.h"
#include "play/pause/TutorialPauseState.h"
#include "play/states/BattleState.h"
#include "skills/registry/PlayerSkillRunner.h"
#include "skills/registry/PlayerSkillsController.h"

namespace battle::test {
namespace {

// Counts what the hero asks of its skills, then does it.
class CountingRunner final : public IPlayerSkillRunner {
  public:
    // Both counters start at zero for each test, as gtest builds a new fixture, and so a new
    // runner, every time.
    int pauses = 0;
    int continues = 0;
    void StartUsingSkill(skills::IPlayerSkill& s) override { _real.StartUsingSkill(s); }
    void PauseUsingSkill(skills::IPlayerSkill& s) override {
        ++pauses;
        _real.PauseUsingSkill(s);
    }
    void ContinueUsingSkill(skills::IPlayerSkill& s) override {
        ++continues;
        _real.ContinueUsingSkill(s);
    }
    void StopUsingSkill(skills::IPlayerSkill& s) override { _real.StopUsingSkill(s); }

  private:
    skills::PlayerSkillRunner _real;
};

// An inert chest: the pause state needs an object to work with, and the calls that would change
// the world do nothing.
class ChestStub final : public IChest {
  public:
    ChestType GetChestType() const override { return ChestType::MiniBossChest; }
    void Initialize(engine::Transform&, engine::Vector3) override {}
    void ApplyChest(int) override {}
    void DestroyChest() override {}
    engine::Vector3 GetPosition() const override { return {}; }
};

// Counts the steps reported to it, so a test can tell that the button completed exactly one.
class TutorialStub final : public skills::IBattleTutorial {
  public:
    int step = 0;
    int TutorialStep() const override { return step; }
    void MissionCompleteStepUp() override { ++step; }
};

class PauseFlow : public GameFixture {
  protected:
    CountingRunner runner;

    void UseCountingRunner() { Get<PlayerController>().SetSkillRunner(&runner); }
    // Puts the container's own runner back before the base teardown, so the hero no longer points
    // at a fixture member that is about to be destroyed. This is done even when a test never
    // swapped the runner.
    void TearDown() override {
        Get<PlayerController>().SetSkillRunner(&Get<skills::PlayerSkillRunner>());
        GameFixture::TearDown();
    }
    skills::PauseStateMachine& Pause() { return Get<skills::PauseStateMachine>(); }
    bool Playing() { return Pause().IsActiveState<skills::PlayPauseState>(); }
    int OwnedSkills() {
        return static_cast<int>(Get<skills::PlayerSkillsController>().PlayerSkills().size());
    }
    // Shows the offer, takes its first skill and waits for the hide.
    void ChooseFirstOffer() {
        // The wait is in real time because the pause sets the time scale to zero and game time
        // stands still. It also outlasts the show, before which clicks are ignored.
        RealSeconds(0.6f);
        auto* window = Window<skills::LevelUpWindow>();
        // A failing ASSERT leaves this helper only; the calling test goes on with its next line.
        ASSERT_TRUE(window->IsShown());
        for (int i = 0; i < skills::LevelUpWindow::SlotCount; ++i) {
            // A short offer can leave slots empty, so the first slot that holds a skill is
            // clicked, not simply slot 0.
            if (!window->OfferedSkill(i)) continue;
            window->Slot(i).SkillButton->Click();
            break;
        }
        RealSeconds(0.6f);
    }
};

TEST_F(PauseFlow, ConsecutiveLevelUpsChainBeforeAnyPlay) {
    StartBattle(1);
    auto& hero = Get<PlayerController>();
    auto& time = game->GetEngine().GetTime();
    hero.TakeExp(200.0f);
    ASSERT_TRUE(Pause().IsActiveState<skills::LevelUpPauseState>());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_TRUE(Get<core::GlobalTimer>().IsPaused());
    const double gameTime = time.GameTime();
    int offers = 0;
    // The limit of 30 ends the test with a failure instead of a hang if the state is never left.
    while (Pause().IsActiveState<skills::LevelUpPauseState>() && offers < 30) {
        ChooseFirstOffer();
        ++offers;
        // Game time is compared only while another offer is open. After the last choice play has
        // resumed, and time may rightly move on.
        if (Pause().IsActiveState<skills::LevelUpPauseState>()) {
            EXPECT_EQ(time.GameTime(), gameTime) << "no play between two offers";
        }
    }
    EXPECT_GE(offers, 2) << "one gain covered several levels";
    EXPECT_TRUE(Playing());
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_FALSE(Get<core::GlobalTimer>().IsPaused());
}

TEST_F(PauseFlow, ContinueAfterThePauseButtonResumesNothingThatWasNotPaused) {
    StartBattle(1);
    UseCountingRunner();
    Window<BattleHUD>()->PauseButton()->Click();
    ASSERT_TRUE(Get<core::GlobalTimer>().IsPaused());
    EXPECT_EQ(game->GetEngine().GetTime().TimeScale(), 0.0f);
    auto* pause = Window<skills::PauseWindow>();
    pause->ContinueButton()->Click();
    // This click comes before the show has finished and must have no effect, so the same click is
    // repeated after the wait.
    EXPECT_FALSE(Playing()) << "the buttons listen only once the show has finished";
    RealSeconds(0.6f);
    pause->ContinueButton()->Click();
    ASSERT_TRUE(Playing());
    EXPECT_FALSE(pause->IsShown());
    EXPECT_FALSE(Get<core::GlobalTimer>().IsPaused());
    EXPECT_EQ(game->GetEngine().GetTime().TimeScale(), 1.0f);
    // The pause button stops play through the global timer and the time scale without pausing
    // skills one by one. Continuing must match that, or skills would be resumed that were never
    // paused.
    EXPECT_EQ(runner.pauses, 0);
    EXPECT_EQ(runner.continues, 0);
}

TEST_F(PauseFlow, AfterAChestRewardEverySkillContinues) {
    StartBattle(1);
    UseCountingRunner();
    ChestStub chest;
    // The state is entered directly with the chest as its payload, so no monster has to drop one.
    // The chest is a local and lives until the test ends.
    Pause().Enter<skills::ChestRewardPauseState, IChest*>(&chest);
    EXPECT_TRUE(Get<core::GlobalTimer>().IsPaused());
    // At most 600 rounds, in each of which the bot acts before the game advances by one frame.
    for (int i = 0; i < 60 * 10 && !Playing(); ++i) {
        game->Bot().Frame();
        Frames(1);
    }
    ASSERT_TRUE(Playing()) << "the bot opened and closed the chest window";
    EXPECT_FALSE(Get<core::GlobalTimer>().IsPaused());
    EXPECT_EQ(runner.continues, OwnedSkills());
    // Without this, zero continues and zero owned skills would also count as equal.
    EXPECT_GE(runner.continues, 1);
}

TEST_F(PauseFlow, TheTutorialHoldsTheFirstBattleUntilItsButton) {
    TutorialStub tutorial;
    // Both states get the same stub, and before StartBattle, since the tutorial pause is expected
    // as soon as the battle has begun.
    Get<BattleState>().SetTutorial(&tutorial);
    Get<skills::TutorialPauseState>().SetTutorial(&tutorial);
    StartBattle(1);
    ASSERT_TRUE(Pause().IsActiveState<skills::TutorialPauseState>());
    EXPECT_TRUE(Get<core::GlobalTimer>().IsPaused());
    auto* window = Window<skills::BattleTutorialWindow>();
    ASSERT_TRUE(window->IsShown());
    window->GetButton()->Click();
    EXPECT_EQ(tutorial.step, 1);
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Get<core::GlobalTimer>().IsPaused());
    // The stub is a local of this test, so both states must let go of it before it is destroyed.
    Get<BattleState>().SetTutorial(nullptr);
    Get<skills::TutorialPauseState>().SetTutorial(nullptr);
}

// Taking every skill to its end shrinks the offers until only the one-shot infinity skills are
// left; those are never kept, so they stay on offer and every level-up still lets play go on.
TEST_F(PauseFlow, OffersShrinkToTheInfinitySkillsWhenEverythingElseIsTaken) {
    StartBattle(1);
    auto& hero = Get<PlayerController>();
    int onlyInfinity = 0;
    for (int offers = 0; offers < 400 && onlyInfinity < 5;) {
        hero.TakeExp(1000.0f);
        Frames(1);
        // A gain that brings no level is followed by another one, without counting as an offer.
        if (!Pause().IsActiveState<skills::LevelUpPauseState>()) continue;
        auto& state = Get<skills::LevelUpPauseState>();
        int offered = 0, infinity = 0;
        for (int i = 0; i < 3; ++i) {
            if (skills::IPlayerSkill* skill = state.OfferedSkill(i)) {
                ++offered;
                // The bool adds 0 or 1, so this counts the infinity skills among those offered.
                infinity += skill->IsInfinity();
            }
        }
        ASSERT_GT(offered, 0) << "infinity skills stay valid for the whole battle";
        // Only a short offer made up entirely of infinity skills counts. Two offered and two
        // infinity count; two offered and one infinity do not, as another skill can still be
        // taken.
        if (offered < 3 && infinity == offered) ++onlyInfinity;
        ChooseFirstOffer();
        ++offers;
    }
    EXPECT_EQ(onlyInfinity, 5);
    // The levels still owed by the last gain, one offer each; then play goes on.
    int owed = 0;
    // Each gain of 1000 can cover more levels than the single offer taken per round, so the
    // remaining ones are worked off here, with a limit of 500 against an endless loop.
    for (; owed < 500 && Pause().IsActiveState<skills::LevelUpPauseState>(); ++owed) {
        ChooseFirstOffer();
        Frames(1);
    }
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Window<skills::LevelUpWindow>()->IsShown());
    EXPECT_EQ(game->GetEngine().GetTime().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace battle::test
