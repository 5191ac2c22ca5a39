// A battle through the game's own start-up and container: the hero with the bow alone in
// chapter 1.
#include <gtest/gtest.h>

#include "battle/drops/DropViews.h"
#include "engine/input/Joystick.h"
#include "support/StartedBattle.h"

namespace {

// Equality compares every member, with exp as an exact float, so two runs match only if their
// experience agrees to the last bit.
struct Outcome {
    int kills = 0;
    float exp = 0;
    int level = 0;
    int gemsPicked = 0;
    bool operator==(const Outcome&) const = default;
};

class BowBattle : public support::StartedBattle {
  public:
    explicit BowBattle(std::uint64_t seed) : StartedBattle(seed, "bow") {}

    void Start(int chapterNumber) {
        StartedBattle::Start(chapterNumber);
        StartTicking();
    }

    // Walks the hero onto the oldest gem on the ground, if any, for one frame.
    void Frame(bool chaseGems) {
        // The stick is reset each frame, so the hero stops as soon as there is no gem to chase or
        // the gem has no view.
        engine::Joystick* stick = Entry().GetReferences().joystick.Get();
        stick->SetInput(0, 0);
        if (chaseGems && !Drops().GetDroppedExp().empty()) {
            if (auto* view = Drops().GetDroppedExp().front()->GetView()) {
                engine::Vector3 d =
                    view->GetTransform().Position() - Player().GetPlayerPosition()->Position();
                // The stick is two-dimensional, so the ground axes x and z feed it and height is
                // dropped. An offset of (3, 0, 4) gives the input (0.6, 0.8).
                engine::Vector3 n = d.Normalized();
                stick->SetInput(n.x, n.z);
            }
        }
        RunFrame();
    }

    Outcome Result() {
        battle::Player* hero = Player().GetPlayer();
        return {Kills(), hero ? hero->Exp() : 0.0f, hero ? hero->BattleLevel : 0, 0};
    }
};

Outcome Play(std::uint64_t seed, int frames) {
    BowBattle battle(seed);
    battle.Start(1);
    int firstKillFrame = -1;
    for (int i = 0; i < frames; ++i) {
        battle.Frame(firstKillFrame >= 0);
        // The kill is noticed after the frame has run, so chasing starts on the following frame.
        if (firstKillFrame < 0 && battle.Result().kills > 0) firstKillFrame = i;
    }
    return battle.Result();
}

TEST(BowScenario, TheBowKillsGemsFallAndTheFirstGemRaisesTheLevel) {
    BowBattle battle(11);
    battle.Start(1);
    int frames = 0;
    while (battle.Result().kills == 0 && frames < 60 * 60) {
        battle.Frame(false);
        ++frames;
    }
    ASSERT_GT(battle.Result().kills, 0)
        << "the bow alone kills a monster within a minute; live " << battle.Live() << ", frames "
        << frames << ", hero health " << battle.Health();
    ASSERT_FALSE(battle.Drops().GetDroppedExp().empty()) << "a kill drops a gem";
    EXPECT_EQ(battle.Result().level, 0);
    // The frame counter carries on from the first loop, so both loops share 7200 frames. Either
    // exp or level ends this one, but the check below accepts only a level gain.
    while (battle.Result().exp == 0.0f && battle.Result().level == 0 && frames < 60 * 120) {
        battle.Frame(true);
        ++frames;
    }
    EXPECT_GE(battle.Result().level, 1) << "walking over the first gem raises battle level 1";
}

TEST(BowScenario, TheSameSeedGivesTheSameKillsAndExperience) {
    Outcome a = Play(5, 60 * 40);
    Outcome b = Play(5, 60 * 40);
    // Guards against two runs that are equal merely because nothing happened in them.
    EXPECT_GT(a.kills, 0);
    EXPECT_EQ(a, b);
}

}  // namespace
