/*
 * Exercises what falls when a monster dies and what a pickup does with it. A kill goes through the
 * loot hook into the drop controller, which lists gems and items apart. A contact, a direct Touch
 * or a magnet takes a drop off its list, so views and items have to be fetched while they are
 * still listed. QuitBattle followed by Initialize clears the field for another round, and
 * experience is compared with a separate curve fed the same amounts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/drops/FoodDropItem.h"
#include "battle/drops/MagnetDropItem.h"
#include "battle/monsters/MiniBoss.h"
#include "battle_drops/DropFixture.h"
#include "engine/scene/GameObject.h"

namespace battle::testing {
namespace {

// What the hero's curve holds after crediting `exp` in one call from a fresh battle.
float CreditedOnce(float exp, float multiplier) {
    // A separate curve with the hero's multiplier supplies the expected value, so the tests need
    // not repeat how AddExp turns an amount into progress.
    BattleExperience reference;
    reference.ExpMultiplier = multiplier;
    reference.AddExp(exp);
    return reference.Exp();
}

TEST(DropControllerTiers, MonsterTypesPickTheGemTier) {
    // The tier shows up again in the name of the gem's view: Hard gives tier 2, and the Hard kill
    // in the next test drops DropExpView2.
    const struct {
        MonsterType type;
        int tier;
    } cases[] = {
        {MonsterType::Weak, 0},     {MonsterType::Range, 0},     {MonsterType::Flock, 0},
        {MonsterType::Ring, 0},     {MonsterType::Normal, 1},    {MonsterType::RangeNormal, 1},
        {MonsterType::Hard, 2},     {MonsterType::RangeHard, 2}, {MonsterType::FlockHard, 2},
        {MonsterType::RingHard, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropController::GemTier(c.type), c.tier) << ToString(c.type);
}

using DropControllerTest = DropFixture;

TEST_F(DropControllerTest, KillDropsTheTierGemAtTheBodyWithTheMonstersExp) {
    Kill({4.0f, 0.0f, 3.0f}, 7.0f, MonsterType::Hard);
    ASSERT_EQ(_drops.GetDroppedExp().size(), 1u);
    const ExpDropItem& gem = *_drops.GetDroppedExp()[0];
    EXPECT_FLOAT_EQ(gem.ExpAmount, 7.0f);
    EXPECT_EQ(gem.GetView()->GetGameObject().GetName(), "DropExpView2");
    const engine::Vector3 at = gem.GetView()->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 4.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    EXPECT_TRUE(_drops.GetDroppedItems().empty());  // ordinary monsters leave no items
}

// Through the trigger volumes: the gem lands beside the hero, a contact picks it, the flight
// ends at the hero and the view goes back to the pool; a second touch credits nothing more.
TEST_F(DropControllerTest, GemTouchedTwiceCreditsOnce) {
    const float before = Hero().Exp();
    Kill({0.3f, 0.0f, 0.0f}, 5.0f);
    // Held before the frames run, because the pickup takes the gem out of the list that GemView
    // reads.
    DropExpView& view = GemView(0);
    RunFrames(2);  // the contact arrives with the next fixed step
    EXPECT_TRUE(_drops.GetDroppedExp().empty());
    EXPECT_FLOAT_EQ(Hero().Exp() - before, CreditedOnce(5.0f, Hero().ExpMultiplier));
    view.Touch();
    view.Touch();
    RunFrames(30);
    EXPECT_FLOAT_EQ(Hero().Exp() - before, CreditedOnce(5.0f, Hero().ExpMultiplier));
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());  // back in the pool
}

TEST_F(DropControllerTest, GemAwayFromTheHeroWaitsOnTheGround) {
    Kill({10.0f, 0.0f, 0.0f}, 5.0f);
    RunFrames(5);
    EXPECT_EQ(_drops.GetDroppedExp().size(), 1u);
    EXPECT_FALSE(GemView(0).IsPicked());
}

// The dense list of ground gems the bot walks stays the dropped list's mirror, record for
// record, as gems fall, one in the middle is picked up, and a magnet takes the rest.
TEST_F(DropControllerTest, GroundGemsMirrorTheDroppedGemsInOrder) {
    // A failed ASSERT leaves just this lambda, not the test, so the later steps still run. The
    // counts are checked first to keep the loop inside both lists.
    auto expectMirror = [this](std::size_t count) {
        const auto& gems = _drops.GetDroppedExp();
        const auto& ground = _drops.GetGroundGems();
        ASSERT_EQ(gems.size(), count);
        ASSERT_EQ(ground.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_NE(gems[i]->GetView(), nullptr);
            EXPECT_EQ(ground[i].view.Get(), gems[i]->GetView()) << "gem " << i;
            EXPECT_EQ(ground[i].point, gems[i]->GetView()->GetTransform().Position()) << i;
        }
    };
    Kill({10.0f, 0.0f, 1.0f}, 1.0f);
    Kill({0.3f, 0.0f, 0.0f}, 2.0f);  // beside the hero: picked up at the next step
    Kill({12.0f, 0.0f, -3.0f}, 3.0f);
    Kill({14.0f, 0.0f, 5.0f}, 4.0f);
    expectMirror(4);
    RunFrames(2);
    expectMirror(3);
    // Picking up the gem at index 1 moves the later ones forward in order. Filling the gap with
    // the last gem would put 14 here instead of 12.
    EXPECT_EQ(_drops.GetGroundGems()[1].point.x, 12.0f);
    _drops.ApplyMagnet();
    expectMirror(0);
}

// The ten gems are worth 1 to 10, in sum 55. Indexes 0, 3, 6 and 9 fly and the other six vanish at
// once, yet their worth is part of the single credit made when the flying ones arrive.
TEST_F(DropControllerTest, TenGemMagnetFliesEveryThirdAndCreditsTheSumOnce) {
    float sum = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Kill({10.0f + static_cast<float>(i), 0.0f, 0.0f}, static_cast<float>(i + 1));
        sum += static_cast<float>(i + 1);
    }
    std::vector<DropView*> views;
    for (std::size_t i = 0; i < 10; ++i) views.push_back(&GemView(i));
    const float before = Hero().Exp();
    int credits = 0;
    Hero().OnExpChanged.AddCallback([&](float, float, float) { ++credits; });

    _drops.ApplyMagnet();
    EXPECT_TRUE(_drops.GetDroppedExp().empty());
    for (std::size_t i = 0; i < 10; ++i) {
        const bool flies = i % 3 == 0;
        EXPECT_EQ(views[i]->IsFlying(), flies) << "gem " << i;
        EXPECT_EQ(views[i]->GetGameObject().ActiveSelf(), flies) << "gem " << i;
    }
    EXPECT_EQ(credits, 0);  // nothing before the flying gems arrive
    RunUntilLanded(views);
    // A credit for each flying gem would count four here.
    EXPECT_EQ(credits, 1);
    EXPECT_FLOAT_EQ(Hero().Exp() - before, CreditedOnce(sum, Hero().ExpMultiplier));
    for (DropView* view : views) EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

TEST_F(DropControllerTest, MagnetWithNineGemsFliesThemAll) {
    // Nine is one gem fewer than in the test above, where only every third one flies.
    for (int i = 0; i < 9; ++i) Kill({10.0f, 0.0f, static_cast<float>(i)}, 1.0f);
    std::vector<DropView*> views;
    for (std::size_t i = 0; i < 9; ++i) views.push_back(&GemView(i));
    _drops.ApplyMagnet();
    for (DropView* view : views) EXPECT_TRUE(view->IsFlying());
}

// A second pull while the first one's gems still fly credits both sums in full.
TEST_F(DropControllerTest, OverlappingMagnetsEachCreditTheirOwnSum) {
    Kill({20.0f, 0.0f, 0.0f}, 4.0f);
    std::vector<DropView*> views{&GemView(0)};
    _drops.ApplyMagnet();
    Kill({-20.0f, 0.0f, 0.0f}, 6.0f);
    // The first pull emptied the list, so the new gem is at index 0 again while the earlier one is
    // still on its way.
    views.push_back(&GemView(0));
    _drops.ApplyMagnet();
    const float before = Hero().Exp();
    RunUntilLanded(views);
    const float m = Hero().ExpMultiplier;
    EXPECT_FLOAT_EQ(Hero().Exp() - before, CreditedOnce(4.0f, m) + CreditedOnce(6.0f, m));
}

TEST_F(DropControllerTest, BossLeavesFoodAndMagnetOneToTwoUnitsAwayAndNoGem) {
    // Repeated because the offset may differ from kill to kill. On each axis a drop keeps 1 to 2
    // units from the body on either side, so with the body at x = 5 it lies between 3 and 4 or
    // between 6 and 7.
    for (int round = 0; round < 20; ++round) {
        Kill<TestBoss>({5.0f, 0.0f, -5.0f}, 50.0f);
        ASSERT_EQ(_drops.GetDroppedItems().size(), 2u);
        EXPECT_TRUE(_drops.GetDroppedExp().empty());
        EXPECT_EQ(_drops.GetDroppedItems()[0]->GetDropItemType(), DropItemType::Food);
        EXPECT_EQ(_drops.GetDroppedItems()[1]->GetDropItemType(), DropItemType::Magnet);
        auto* food = dynamic_cast<FoodDropItem*>(_drops.GetDroppedItems()[0]);
        auto* magnet = dynamic_cast<MagnetDropItem*>(_drops.GetDroppedItems()[1]);
        ASSERT_TRUE(food && magnet);
        // The casts give both pointers one type, without which the braced list could not be
        // deduced.
        for (DropView* view :
             {static_cast<DropView*>(food->GetView()), static_cast<DropView*>(magnet->GetView())}) {
            const engine::Vector3 at = view->GetTransform().Position();
            EXPECT_GE(std::abs(at.x - 5.0f), 1.0f);
            EXPECT_LE(std::abs(at.x - 5.0f), 2.0f);
            EXPECT_GE(std::abs(at.z + 5.0f), 1.0f);
            EXPECT_LE(std::abs(at.z + 5.0f), 2.0f);
        }
        // Clears the two items, as the next round expects exactly two again.
        _drops.QuitBattle();
        _drops.Initialize(*_players, *_monsters);
    }
}

TEST_F(DropControllerTest, MiniBossLeavesAGemFoodAndMagnet) {
    // A mini-boss leaves the gem of an ordinary kill as well as the two boss items.
    Kill<MiniBoss>({5.0f, 0.0f, 5.0f}, 9.0f);
    EXPECT_EQ(_drops.GetDroppedExp().size(), 1u);
    EXPECT_EQ(_drops.GetDroppedItems().size(), 2u);
}

TEST_F(DropControllerTest, FoodHealsTwiceBelowTheThreshold) {
    // The single restore of 20 doubles at or below the threshold: 25 becomes 65 and 30 becomes 70,
    // while 50 gets the plain 20 and also ends at 70.
    const struct {
        int health;
        int expected;
    } cases[] = {
        {25, 25 + 40},  // 25 % of 100 with threshold 30: twice FoodRestore (20)
        {30, 30 + 40},  // at the threshold counts as low
        {50, 50 + 20},
    };
    for (const auto& c : cases) {
        Hero().Health = c.health;
        Kill<TestBoss>({5.0f, 0.0f, 5.0f}, 0.0f);
        auto* food = dynamic_cast<FoodDropItem*>(_drops.GetDroppedItems().at(0));
        ASSERT_NE(food, nullptr);
        // The heal happens within the touch, with no frames run before the check.
        food->GetView()->Touch();
        EXPECT_EQ(Hero().Health, c.expected) << "from " << c.health;
        _drops.QuitBattle();
        _drops.Initialize(*_players, *_monsters);
    }
}

TEST_F(DropControllerTest, MagnetPickupPullsTheGemsAndIsConsumedEvenWithoutGems) {
    Kill<TestBoss>({5.0f, 0.0f, 5.0f}, 0.0f);
    auto* magnet = dynamic_cast<MagnetDropItem*>(_drops.GetDroppedItems().at(1));
    ASSERT_NE(magnet, nullptr);
    const float before = Hero().Exp();
    magnet->GetView()->Touch();
    EXPECT_EQ(_drops.GetDroppedItems().size(), 1u);  // only the food is left
    // Sixty frames give a mistaken credit time to arrive before the experience is compared.
    RunFrames(60);
    EXPECT_FLOAT_EQ(Hero().Exp(), before);

    Kill({30.0f, 0.0f, 0.0f}, 3.0f);
    Kill<TestBoss>({5.0f, 0.0f, 5.0f}, 0.0f);
    // The first boss's food is still listed, so the order is food, food, magnet, and the new
    // magnet is at the back, not at index 1.
    auto* second = dynamic_cast<MagnetDropItem*>(_drops.GetDroppedItems().back());
    ASSERT_NE(second, nullptr);
    DropView* gem = &GemView(0);
    second->GetView()->Touch();
    EXPECT_TRUE(_drops.GetDroppedExp().empty());
    RunUntilLanded({gem});
    EXPECT_FLOAT_EQ(Hero().Exp() - before, CreditedOnce(3.0f, Hero().ExpMultiplier));
}

TEST_F(DropControllerTest, QuitBattleReturnsWhatLiesOnTheGround) {
    Kill({10.0f, 0.0f, 0.0f}, 2.0f);
    Kill<TestBoss>({-10.0f, 0.0f, 0.0f}, 0.0f);
    DropExpView& gem = GemView(0);
    auto* food = dynamic_cast<FoodDropItem*>(_drops.GetDroppedItems().at(0));
    ASSERT_NE(food, nullptr);
    DropFoodView& foodView = *food->GetView();
    const float before = Hero().Exp();

    // The fixture's destructor calls QuitBattle once more, so a second call after the battle has
    // ended must be allowed.
    _drops.QuitBattle();
    EXPECT_TRUE(_drops.GetDroppedExp().empty());
    EXPECT_TRUE(_drops.GetDroppedItems().empty());
    EXPECT_FALSE(gem.GetGameObject().ActiveSelf());
    EXPECT_FALSE(foodView.GetGameObject().ActiveSelf());
    // The view is still reachable through this reference, but a touch after its return must credit
    // nothing.
    gem.Touch();
    EXPECT_FLOAT_EQ(Hero().Exp(), before);
}

// Reused gem items and pool copies start clean: a gem of the next kill is not already picked.
TEST_F(DropControllerTest, ReusedGemStartsOnTheGround) {
    Kill({10.0f, 0.0f, 0.0f}, 1.0f);
    GemView(0).Touch();
    // The 120 frames let the picked gem finish its flight and go back, so that the next kill has a
    // used one to take.
    RunFrames(120);
    Kill({10.0f, 0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(_drops.GetDroppedExp().size(), 1u);
    EXPECT_FALSE(GemView(0).IsPicked());
    EXPECT_FLOAT_EQ(_drops.GetDroppedExp()[0]->ExpAmount, 1.0f);
}

}  // namespace
}  // namespace battle::testing
