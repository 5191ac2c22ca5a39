// Chests in a battle of chapter 1: the timer, the chest points near the hero, the results, the
// boss and mini-boss chests and their removal with the battle.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_chests/ChestBattleFixture.h"
#include "core/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "play/chests/BattleChestView.h"
#include "play/chests/BossChest.h"
#include "play/chests/BossChestView.h"

namespace battle::testing {
namespace {

// Checks how chests enter, open and leave a battle by stepping the timer by hand and touching
// chest views. The tests set the chest template first where they need to, then call StartBattle,
// start the spawning and tick. The list of spawned chests and the available points move together:
// a battle chest holds its point while it is listed and gives it back when a result is applied. An
// opened chest drops out of the list, so its view or position has to be fetched beforehand.
class ChestBattle : public ChestBattleFixture {
  protected:
    // Call it only while exactly one chest is listed and it is an InBattleChest. The count uses
    // EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
    InBattleChest& OnlyBattleChest() {
        EXPECT_EQ(_chests->GetSpawnedChests().size(), 1u);
        return *dynamic_cast<InBattleChest*>(_chests->GetSpawnedChests().front());
    }
    // True needs both a hero inside the point's zone and no chest standing on the point. Positions
    // count as equal when closer than 0.001 units, since the squared distance is compared with
    // 0.000001.
    bool IsAvailable(engine::Vector3 at) const {
        for (PointSpawnChest* point : _chests->GetAvailablePoints())
            if ((point->GetTransform().Position() - at).SqrMagnitude() < 1e-6f) return true;
        return false;
    }
    // Where the zones of two neighbouring chest points meet.
    engine::Vector3 BetweenTwoPoints() const {
        // The midpoint puts the hero in two zones at once, so a second point is left when the
        // first chest takes one. The level needs at least two points, or at() throws.
        const std::vector<PointSpawnChest*>& points = _level->GetChestSpawnPoints();
        const engine::Vector3 a = points.at(0)->GetTransform().Position();
        const engine::Vector3 b = points.at(1)->GetTransform().Position();
        return (a + b) * 0.5f;
    }
    static int Opens(ChestView& view) {
        return view.GetGameObject().GetComponent<engine::Animator>()->TriggerCount("Open");
    }
};

TEST_F(ChestBattle, ABattleChestComesEveryThirtyOneStepsAtAFreePointNearTheHero) {
    StartBattle(30.0f);
    ASSERT_EQ(_chests->GetAvailablePoints().size(), 1u) << "the hero starts in a chest zone";
    MoveHero(BetweenTwoPoints());
    ASSERT_GE(_chests->GetAvailablePoints().size(), 2u);
    _chests->StartSpawnBattleChests();  // the first step runs at once
    // With the interval of 30, the start counts 1 and these 29 steps bring the count to 30.
    // Reaching it does not spawn yet: the next step finds the chest due, spawns it and resets the
    // count, which makes 31 steps per chest.
    Ticks(29);
    EXPECT_TRUE(_chests->GetSpawnedChests().empty());
    Ticks(1);
    InBattleChest& first = OnlyBattleChest();
    ASSERT_NE(first.GetChestView(), nullptr);
    EXPECT_FALSE(IsAvailable(first.GetPosition())) << "a point carries one chest at a time";
    EXPECT_LE((first.GetPosition() - HeroPosition()).Magnitude(), 10.5f)
        << "at a zone it stands in";

    Ticks(30);
    EXPECT_EQ(_chests->GetSpawnedChests().size(), 1u);
    Ticks(1);
    ASSERT_EQ(_chests->GetSpawnedChests().size(), 2u);
    // New chests go to the end of the list, so index 1 is the later one; the distance shows that
    // it took another point.
    EXPECT_GT((_chests->GetSpawnedChests()[1]->GetPosition() - first.GetPosition()).Magnitude(),
              1.0f);
}

TEST_F(ChestBattle, ADueChestWaitsWhileNoPointIsFreeAndComesAtTheNextStep) {
    StartBattle(5.0f);
    MoveHero({-40.0f, 1.0f, -40.0f});  // off the level: in no chest zone
    ASSERT_TRUE(_chests->GetAvailablePoints().empty());
    _chests->StartSpawnBattleChests();
    // The start and four steps fill the count of 5, and the other 16 steps leave it there. The
    // wait builds up no backlog, so a single chest comes once a point is free.
    Ticks(20);
    EXPECT_TRUE(_chests->GetSpawnedChests().empty());
    EXPECT_FLOAT_EQ(_chests->GetSecondsAccumulator(), 5.0f) << "the spawn stays due";

    MoveHero(_level->GetPlayerSpawnPoint()->Position());
    ASSERT_FALSE(_chests->GetAvailablePoints().empty());
    Ticks(1);
    EXPECT_EQ(_chests->GetSpawnedChests().size(), 1u);
    EXPECT_FLOAT_EQ(_chests->GetSecondsAccumulator(), 0.0f);
}

TEST_F(ChestBattle, StoppingTheTimerHoldsTheCountUntilItContinues) {
    StartBattle(1.0f);
    _chests->StartSpawnBattleChests();  // counts the first second
    _chests->StopSpawnBattleChest();
    // The timer really runs for ten seconds here, so the empty list shows that the chest count is
    // held, not that time stood still.
    _timer->Unpause();
    RunSeconds(10.0f);
    _timer->Pause();
    EXPECT_TRUE(_chests->GetSpawnedChests().empty());
    _chests->ContinueSpawnBattleChests();  // one step at once: the chest is due
    EXPECT_EQ(_chests->GetSpawnedChests().size(), 1u);
}

// index is the slot of the single non-zero weight and also the slot of the matching entry in the
// view's Props. With one non-zero weight the roll has a certain outcome.
struct ResultCase {
    const char* name;
    std::vector<int> weights;
    int index;
};

class ChestResult : public ChestBattle, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ChestResult, OpeningAppliesTheRollAndFreesThePointAfterward) {
    const ResultCase& c = GetParam();
    BattleChestTemplate().ConfigDropWeights = c.weights;
    StartBattle(1.0f);
    // The wound leaves room for a heal, so food can show as a health gain and gold as no change.
    _player->RecieveDamage(nullptr, 40.0f);
    const int woundedHealth = _player->GetPlayer()->Health;
    _chests->StartSpawnBattleChests();
    Ticks(1);
    InBattleChest& chest = OnlyBattleChest();
    BattleChestView& view = *chest.GetChestView();
    // Taken before the touch, because opening removes the chest from the list.
    const engine::Vector3 at = chest.GetPosition();

    view.Touch();
    view.Touch();  // a second contact while it opens changes nothing
    EXPECT_TRUE(view.IsOpened());
    EXPECT_EQ(Opens(view), 1);
    EXPECT_TRUE(view.Props.at(static_cast<std::size_t>(c.index))->ActiveSelf());
    EXPECT_TRUE(_chests->GetSpawnedChests().empty());
    EXPECT_TRUE(IsAvailable(at)) << "its point takes a chest again";
    if (c.index == InBattleChest::GoldIndex) {
        EXPECT_GT(_bank->PlayerBattleGold(), 0.0);
        EXPECT_EQ(_player->GetPlayer()->Health, woundedHealth);
    } else {
        EXPECT_EQ(_bank->PlayerBattleGold(), 0.0);
        EXPECT_GT(_player->GetPlayer()->Health, woundedHealth);
    }

    RunSeconds(ChestView::ReturnDelay);
    EXPECT_FALSE(view.GetGameObject().ActiveInHierarchy()) << "back in the pool after 3 s";
    EXPECT_FALSE(view.Props.at(static_cast<std::size_t>(c.index))->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Results, ChestResult,
                         ::testing::Values(ResultCase{"Gold", {1, 0, 0, 0}, 0},
                                           ResultCase{"Food", {0, 1, 0, 0}, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// With a weight total of zero there is no result to pick. The touch still sets the opened flag,
// but no prop, animation or gold follows, and the chest keeps both its place in the list and its
// point.
TEST_F(ChestBattle, AChestWithEveryWeightZeroIsOnlyMarkedOpened) {
    BattleChestTemplate().ConfigDropWeights = {0, 0, 0, 0};
    StartBattle(1.0f);
    _chests->StartSpawnBattleChests();
    Ticks(1);
    InBattleChest& chest = OnlyBattleChest();
    BattleChestView& view = *chest.GetChestView();
    view.Touch();
    RunSeconds(ChestView::ReturnDelay);

    EXPECT_TRUE(view.IsOpened());
    EXPECT_EQ(Opens(view), 0);
    EXPECT_TRUE(view.GetGameObject().ActiveInHierarchy());
    for (engine::GameObject* prop : view.Props) EXPECT_FALSE(prop->ActiveSelf());
    EXPECT_EQ(_chests->GetSpawnedChests().size(), 1u);
    EXPECT_FALSE(IsAvailable(chest.GetPosition()));
    EXPECT_EQ(_bank->PlayerBattleGold(), 0.0);
}

TEST_F(ChestBattle, TheHeroOpensAChestByWalkingOntoIt) {
    BattleChestTemplate().ConfigDropWeights = {1, 0, 0, 0};
    StartBattle(1.0f);
    _chests->StartSpawnBattleChests();
    Ticks(1);
    const engine::Vector3 at = OnlyBattleChest().GetPosition();
    MoveHero(at);
    // There is no Touch call here: the move itself brings the contact that opens the chest and
    // pays the gold.
    EXPECT_TRUE(_chests->GetSpawnedChests().empty());
    EXPECT_GT(_bank->PlayerBattleGold(), 0.0);
}

TEST_F(ChestBattle, TwoMiniBossChestsAreIndependent) {
    StartBattle();
    const engine::Vector3 spawn = _level->GetPlayerSpawnPoint()->Position();
    KillMiniBoss(spawn + engine::Vector3{-6.0f, 0.0f, 6.0f});
    KillMiniBoss(spawn + engine::Vector3{6.0f, 0.0f, 6.0f});
    ASSERT_EQ(_chests->GetSpawnedChests().size(), 2u) << "each death leaves a chest";
    auto* a = dynamic_cast<BossChest*>(_chests->GetSpawnedChests()[0]);
    auto* b = dynamic_cast<BossChest*>(_chests->GetSpawnedChests()[1]);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetChestType(), ChestType::MiniBossChest);
    EXPECT_NE(a->GetChestView(), b->GetChestView());

    std::vector<IChest*> opened;
    auto onOpened = [&opened](IChest& chest) { opened.push_back(&chest); };
    // The callback records addresses, so the comparisons below tell which chest opened and in what
    // order, not just how many.
    _chests->OnChestOpened.AddCallback(onOpened);
    a->GetChestView()->Touch();
    ASSERT_EQ(opened, std::vector<IChest*>{a});
    EXPECT_FALSE(b->GetChestView()->IsOpened());

    auto& rewards = *_c->Resolve<ChestRewardMediator>();
    rewards.ShowBossChestReward(a->GetChestType());
    EXPECT_EQ(rewards.GetRewardedSkills().size(), 1u) << "a mini-boss chest grants one skill";

    b->GetChestView()->Touch();
    EXPECT_EQ(opened, (std::vector<IChest*>{a, b}));
}

TEST_F(ChestBattle, ChestsWithoutATemplateOfTheirKindNeverAppear) {
    // The entry is cleared before the battle starts. With an interval of 1 a chest would otherwise
    // be due on the second step, well within the ten ticks below.
    _c->Resolve<AllChestsConfigs>()->SetChest(ChestType::BattleChest, nullptr);
    StartBattle(1.0f);
    _chests->StartSpawnBattleChests();
    Ticks(10);
    std::unique_ptr<MiniBoss> body = MakeMiniBoss(HeroPosition());
    ASSERT_NE(body, nullptr);
    _chests->SpawnChest(*body, ChestType::BattleChest);  // not a boss chest template
    EXPECT_TRUE(_chests->GetSpawnedChests().empty());
}

TEST_F(ChestBattle, ABossChestLeftAtTheEndGoesWithTheBattle) {
    StartBattle();
    std::unique_ptr<MiniBoss> body = MakeMiniBoss(HeroPosition() + engine::Vector3{0, 0, 5});
    ASSERT_NE(body, nullptr);
    _chests->SpawnChest(*body, ChestType::BossChest);
    ASSERT_EQ(_chests->GetSpawnedChests().size(), 1u);
    auto* chest = dynamic_cast<BossChest*>(_chests->GetSpawnedChests()[0]);
    ASSERT_NE(chest, nullptr);
    // The view is fetched first because QuitBattle empties the list. The late touch then shows
    // that a returned view no longer reports an opening.
    BossChestView* view = chest->GetChestView();
    ASSERT_NE(view, nullptr);
    int opened = 0;
    auto onOpened = [&opened](IChest&) { ++opened; };
    _chests->OnChestOpened.AddCallback(onOpened);

    _chests->QuitBattle();
    EXPECT_TRUE(_chests->GetSpawnedChests().empty());
    EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy()) << "its view is back in the pool";
    view->Touch();
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace battle::testing
