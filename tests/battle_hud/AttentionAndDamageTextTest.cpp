/*
 * Checks the warning banners and the floating damage numbers on the widgets that HudFixture
 * builds. The attention tests call their mediator directly, while the hit test hands the text
 * mediator to the monster and player controllers, so that a hit travels from a controller to a
 * view in the scene. Both mediators get their widgets through a registry, and the damage texts
 * also need Initialize before a spawn shows anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HudFixture.h"
#include "core/ObjectPool.h"
#include "engine/scene/Transform.h"
#include "play/hud/AttentionUIMediator.h"
#include "play/hud/DamageTextMediator.h"

namespace battle::testing {
namespace {

class AttentionTest : public HudFixture {
  protected:
    AttentionMessageWindow& Window() { return *_built.attentionWindow; }
    AttentionUIMediator _attention{_objects};
};

TEST_F(AttentionTest, OneBannerAtATimeForABossOrAnInvasion) {
    EXPECT_EQ(Alpha(Window()), 0.0f) << "hidden until a warning";
    _attention.Show();
    EXPECT_EQ(Alpha(Window()), 1.0f);
    // The third case repeats the first, so going back from an invasion to a boss has to switch the
    // invasion banner off again.
    const struct {
        bool isBoss;
        bool bossShown;
        bool invasionShown;
    } cases[] = {{true, true, false}, {false, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        _attention.SetAttentionInfo(c.isBoss);
        EXPECT_EQ(Window().BossBanner()->ActiveSelf(), c.bossShown) << c.isBoss;
        EXPECT_EQ(Window().InvasionBanner()->ActiveSelf(), c.invasionShown) << c.isBoss;
    }
    _attention.Hide();
    EXPECT_EQ(Alpha(Window()), 0.0f);
}

TEST_F(AttentionTest, WithoutTheWindowNothingHappens) {
    // The fixture's window still exists but is not bound in this registry, so the last check shows
    // that the mediator did not reach it by another way.
    olm::quillon::EngineObjectContainer empty{nullptr};
    AttentionUIMediator attention{empty};
    attention.Show();
    attention.SetAttentionInfo(true);
    attention.Hide();
    EXPECT_FALSE(Window().BossBanner()->ActiveSelf());
}

class DamageTextTest : public HudFixture {
  protected:
    // The floating numbers out of the pool, in the scene.
    std::vector<DamageTextView*> Shown() {
        std::vector<DamageTextView*> views;
        // Numbers in use are active scene roots; idle ones waiting in the pool are not counted.
        for (engine::GameObject* root : _engine.GetScene().GetRootGameObjects())
            if (auto* view = root->GetComponent<DamageTextView>(); view && root->ActiveSelf())
                views.push_back(view);
        return views;
    }
    DamageTextMediator _texts{_objects};
};

TEST_F(DamageTextTest, MonsterHitsAreWhiteAndHeroHitsRedAboveTheUnit) {
    _texts.Initialize();
    _monsters->SetDamageTexts(&_texts);
    _players->SetDamageTexts(&_texts.PlayerDamageTexts());
    Monster& monster = AddMonster({3, 0, 0}, 100.0f);
    // The fraction is cut, not rounded: 12.7 shows as "12", where rounding would give "13".
    _monsters->DealDamageToMonster(monster.GetMonsterID(), 12.7f);
    std::vector<DamageTextView*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetComponent<engine::Text>()->GetText(), "12");
    EXPECT_EQ(shown[0]->GetComponent<engine::Text>()->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_GT(shown[0]->GetTransform().Position().y,
              monster.GetMonsterView()->GetTransform().Position().y);

    // No frame has run since the first hit, so its number is still up and the hero's comes second
    // in the list.
    _players->RecieveDamage(nullptr, 30.0f);
    shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->GetComponent<engine::Text>()->GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(DamageTextTest, NumbersRiseAndGoBackToThePoolEvenWhenTheGameIsPaused) {
    _texts.Initialize();
    _engine.GetTime().SetTimeScale(0.0f);
    _texts.SpawnDamageText(*_spawnRoot, 5.0f);
    DamageTextView* view = Shown().at(0);
    const float startY = view->GetTransform().Position().y;
    RealSeconds(0.4f);
    EXPECT_GT(view->GetTransform().Position().y, startY);
    // One second has now passed in all (0.4 + 0.6), which must be enough for the number to finish
    // although the time scale is zero.
    RealSeconds(0.6f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(core::ObjectPool::Instance()->IdleCount(*_built.damageTextTemplate),
              DamageTextMediator::InitialPoolSize)
        << "the number went back to its pool";
}

TEST_F(DamageTextTest, BeforeTheBattleSetUpNoNumberIsShown) {
    _texts.SpawnDamageText(*_spawnRoot, 5.0f);
    _texts.SpawnPlayerDamageText(*_spawnRoot, 5.0f);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace battle::testing
