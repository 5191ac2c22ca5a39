/*
 * Checks the battle effects first piece by piece (the table that tracks objects by id, the
 * particle pool, the quad buffer, the damage numbers, the hazard fill, the skill tints) and then
 * as a whole against a real scene. The scene tests share a fixture holding the scene, the effects
 * and two clocks. A test changes the scene or calls the effects, runs Step, and reads the outcome
 * from the live particles and the quad vertices. The effects react to what changed between frames,
 * so a Step must separate two states for the change to show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../frontend/fx/BattleEffects.h"
#include "../../frontend/fx/DamageNumbers.h"
#include "../../frontend/fx/FxQuads.h"
#include "../../frontend/fx/HazardEffects.h"
#include "../../frontend/fx/ParticlePool.h"
#include "../../frontend/fx/SkillGains.h"
#include "../../frontend/fx/TrackTable.h"
#include "battle/bosses/BossCageView.h"
#include "battle/monster_skills/SkyFallMonsterSkillView.h"
#include "battle/monsters/BattleLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/spells/FireBallsSetView.h"
#include "skills/spells/LightningBoltEffect.h"
#include "skills/spells/MagicLightsPlayerSkillView.h"

namespace {

using engine::Vector3;
using frontend::BattleEffects;
using frontend::DamageNumbers;
using frontend::FxFrame;
using frontend::FxPaint;
using frontend::FxQuads;
using frontend::FxShape;
using frontend::Particle;
using frontend::ParticlePool;
using frontend::PlacedLabel;
using frontend::TrackTable;

TEST(TrackTable, CarriesSeenObjectsAndReportsEachVanishedOnce) {
    TrackTable<int> table;
    bool fresh = false;
    table.BeginFrame();
    // Touch returns a pointer to the state kept for the id, so writing through it sets what the
    // next frames must find: 70, 41030 and 90.
    for (int id : {7, 7 + 4096, 9}) *table.Touch(id, fresh) = id * 10;  // 7 and 4103 collide
    table.BeginFrame();
    int* kept = table.Touch(7 + 4096, fresh);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(*kept, (7 + 4096) * 10);
    EXPECT_EQ(*table.Touch(9, fresh), 90);
    std::vector<int> vanished;
    // Only 7 was not touched since the second BeginFrame. Its last state, 70, is still there for
    // the callback.
    table.ForEachVanished([&](int id, int state) {
        vanished.push_back(id);
        EXPECT_EQ(state, id * 10);
    });
    EXPECT_EQ(vanished, std::vector<int>{7});
    // Gone once, it is new again when it comes back, and not listed a second time.
    table.BeginFrame();
    // With 9 and 7 touched and 4103 left out, the list at the end of this frame must hold 4103
    // alone.
    table.Touch(9, fresh);
    // A returning id starts again from a default state, 0, not from the 70 it had before it
    // vanished.
    EXPECT_EQ(*table.Touch(7, fresh), 0);
    EXPECT_TRUE(fresh);
    vanished.clear();
    table.ForEachVanished([&](int id, int) { vanished.push_back(id); });
    EXPECT_EQ(vanished, std::vector<int>{7 + 4096});
}

TEST(TrackTable, RefusesPastHalfItsCapacityInsteadOfLoopingForever) {
    TrackTable<int> table;
    table.BeginFrame();
    bool fresh = false;
    int tracked = 0;
    for (int id = 0; id < TrackTable<int>::Capacity; ++id)
        tracked += table.Touch(id, fresh) ? 1 : 0;
    // The ids are all different, so the first half get a slot and the rest get null. A caller has
    // to check the pointer before using it.
    EXPECT_EQ(tracked, TrackTable<int>::Capacity / 2);
}

TEST(ParticlePool, KeepsItsSizeAndRunsEachParticleOnItsOwnClock) {
    ParticlePool pool(4);
    Particle game, real;
    game.life = real.life = 1.0f;
    game.velocity = {1, 0, 0};
    real.realTime = true;
    EXPECT_TRUE(pool.Spawn(game));
    EXPECT_TRUE(pool.Spawn(real));
    EXPECT_TRUE(pool.Spawn(game));
    EXPECT_TRUE(pool.Spawn(real));
    // A fifth particle does not fit in four slots: it is refused and counted, and the storage does
    // not grow.
    EXPECT_FALSE(pool.Spawn(game));
    EXPECT_EQ(pool.Refused(), 1);
    // Kept to compare at the end: the live particles must still be at this address after some have
    // died and the rest have moved.
    const auto* before = pool.Live().data();
    // Paused battle: only the real-time ones age, and they die on time.
    pool.Update(0.0f, 0.6f);
    // Two steps of 0.6 s make 1.2 s, past the life of 1 s, but on the real clock alone. Game time
    // has not moved, so the two game particles must be alive and still at x = 0.
    pool.Update(0.0f, 0.6f);
    ASSERT_EQ(pool.Count(), 2);
    for (const Particle& p : pool.Live()) {
        EXPECT_FALSE(p.realTime);
        EXPECT_FLOAT_EQ(p.position.x, 0.0f);
    }
    pool.Update(0.5f, 0.0f);
    EXPECT_NEAR(pool.Live()[0].position.x, 0.5f, 1e-5f);
    EXPECT_EQ(pool.Live().data(), before);  // no storage made
}

TEST(FxQuads, DropsPastCapacityAndTurnsBeamsToTheCamera) {
    FxQuads quads(2);
    const Vector3 eye{0, 10, -10};
    quads.SetCamera({1, 0, 0}, {0, 1, 0}, eye);
    // The 0.5 is half the beam's width, which is why the side measured below comes out as 1.
    quads.Beam({0, 0, 0}, {0, 4, 0}, 0.5f, {FxShape::Beam, {1, 1, 1, 1}});
    quads.Sprite({0, 0, 0}, 1.0f, {});
    // The beam and the sprite have filled both places, so this quad is the one dropped.
    quads.Ground({0, 0, 0}, 1.0f, {});
    EXPECT_EQ(quads.QuadCount(), 2);
    EXPECT_EQ(quads.Dropped(), 1);
    // The beam's width lies across both its length and the line to the eye.
    const auto& v = quads.Vertices();
    // Vertices 0 and 3 sit at the same end of the beam, so the step between them is its width and
    // has no part along its length.
    const Vector3 side{v[3].position[0] - v[0].position[0], v[3].position[1] - v[0].position[1],
                       v[3].position[2] - v[0].position[2]};
    EXPECT_NEAR(side.Magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(side, {0, 1, 0}), 0.0f, 1e-4f);
    // {0, 2, 0} is the middle of the beam. From there the eye lies along (0, 8, -10) and the beam
    // runs along y, so a side square to both can only run along x.
    EXPECT_NEAR(Vector3::Dot(side, eye - Vector3{0, 2, 0}), 0.0f, 1e-3f);
}

TEST(DamageNumbers, ReadsTheGamesNumberFormats) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    // A suffix multiplies the number before it: K by a thousand, M by a million, aa by 1e12. Empty
    // text and text that is not a number all through, such as 12-3, are refused.
    for (const Case& c :
         {Case{"87", true, 87}, Case{"12.5", true, 12.5}, Case{"1.2K", true, 1200},
          Case{"3M", true, 3e6}, Case{"4aa", true, 4e12}, Case{"Spider Queen", false, 0},
          Case{"", false, 0}, Case{"12-3", false, 0}}) {
        // No case expects -1, so a Parse that returns true without writing the value is caught
        // below.
        double value = -1;
        EXPECT_EQ(DamageNumbers::Parse(c.text, value), c.number) << c.text;
        if (c.number) {
            // The tolerance grows with the value, because the cases run from 12.5 to 4e12; for the
            // largest it is 4000.
            EXPECT_NEAR(value, c.value, c.value * 1e-9) << c.text;
        }
    }
}

TEST(DamageNumbers, BiggerHitsDrawBiggerWithinBounds) {
    DamageNumbers numbers;
    const double typical = numbers.Typical();
    EXPECT_FLOAT_EQ(numbers.ScaleFor(typical), 1.0f);
    EXPECT_LT(numbers.ScaleFor(typical / 3), numbers.ScaleFor(typical));
    EXPECT_GT(numbers.ScaleFor(typical * 3), numbers.ScaleFor(typical));
    // Both ends are clamped, and a hit of 0 must give the smallest scale and not an invalid one.
    EXPECT_FLOAT_EQ(numbers.ScaleFor(typical * 1e9), DamageNumbers::MaxScale);
    EXPECT_FLOAT_EQ(numbers.ScaleFor(0.0), DamageNumbers::MinScale);
    // A battle of big hits moves the typical hit up; one huge blow alone barely does.
    std::vector<PlacedLabel> labels(3);
    for (PlacedLabel& l : labels) l = {.value = 1000.0, .number = true};
    // The typical hit follows slowly, so the same three labels are observed 300 times. The bound
    // is loose, half of their 1000, and leaves room to tune the rate.
    for (int i = 0; i < 300; ++i) numbers.Observe(labels);
    EXPECT_GT(numbers.Typical(), 500.0);
}

TEST(DamageNumbers, StacksAPileIntoAColumnAndHidesWhatWouldClimbTooFar) {
    DamageNumbers numbers;
    std::vector<PlacedLabel> pile;
    // Eight labels 40 wide start within 7 units of each other, so they all overlap. Their values
    // run from 10 at index 0 to 17 at index 7, which fixes who stays and who goes.
    for (int i = 0; i < 8; ++i)
        pile.push_back({.x = 100.0f + static_cast<float>(i),
                        .y = 500.0f,
                        .width = 40.0f,
                        .height = 20.0f,
                        .value = 10.0 + i,
                        .number = true});
    pile.push_back({.x = 100.0f, .y = 500.0f, .width = 80.0f, .height = 20.0f});  // a title
    numbers.Stack(pile);
    int shown = 0;
    for (size_t a = 0; a < pile.size(); ++a) {
        if (pile[a].hidden || !pile[a].number) continue;
        ++shown;
        for (size_t b = a + 1; b < pile.size(); ++b) {
            if (pile[b].hidden || !pile[b].number) continue;
            // A label covers y - height to y. Two of height 20 at 500 and 480 just touch, and that
            // counts as apart.
            const bool apart =
                pile[a].y <= pile[b].y - pile[b].height || pile[b].y <= pile[a].y - pile[a].height;
            EXPECT_TRUE(apart) << a << " and " << b << " overlap";
        }
    }
    // One label keeps its place and MaxLiftLines more fit in the column; the others are hidden.
    EXPECT_EQ(shown, 1 + static_cast<int>(DamageNumbers::MaxLiftLines));
    EXPECT_FLOAT_EQ(pile[7].y, 500.0f);  // the biggest keeps its place
    EXPECT_TRUE(pile[0].hidden);         // the smallest went
    EXPECT_FALSE(pile[8].hidden);        // other labels are not moved
    EXPECT_FLOAT_EQ(pile[8].y, 500.0f);
}

TEST(HazardEffects, TheFallMarkFillsAsTheBossComesDown) {
    using frontend::HazardEffects;
    struct Case {
        float height, highest, seconds, fill;
    };
    // After a real drop the fill is the share of the height already lost: 4 of 8 gives 0.5, and 9
    // of 8 is held at 0. When the highest point is barely off the ground, time decides instead:
    // 0.2 of 0.3 would give 0.33 by height, but 0.5 is expected at 0.6 s.
    for (const Case& c : {Case{8, 8, 0.0f, 0.0f}, Case{4, 8, 0.5f, 0.5f}, Case{0, 8, 0.9f, 1.0f},
                          Case{0, 0, 0.0f, 0.0f}, Case{0, 0, HazardEffects::FallSeconds, 1.0f},
                          Case{0.2f, 0.3f, 0.6f, 0.5f}, Case{9, 8, 0.1f, 0.0f}})
        EXPECT_NEAR(HazardEffects::FallProgress(c.height, c.highest, c.seconds), c.fill, 1e-5f)
            << c.height << " of " << c.highest;
}

// A scene with the views the effects watch, stepped frame by frame.
class EffectsFixture : public ::testing::Test {
  protected:
    // A paused step holds game time and lets real time run on, which tells effects on the two
    // clocks apart. Both are passed as running totals, not as the length of the step.
    void Step(double seconds = 1.0 / 60.0, bool paused = false) {
        if (!paused) gameTime += seconds;
        realTime += seconds;
        FxFrame frame{gameTime, realTime, true, {0, 0, 0}, 0};
        effects.Update(scene, frame, {1, 0, 0}, {0, 1, 0}, {0, 12, -10});
    }
    int Beams() const {
        int n = 0;
        for (const Particle& p : effects.Particles().Live())
            n += p.kind == Particle::Kind::Beam ? 1 : 0;
        return n;
    }
    // A quad is four vertices, and its shape is stored as a float in style[0]. Adding 0.5 before
    // the cast rounds it, so 2.9999 reads as 3 and not as 2.
    int QuadsOf(FxShape shape) const {
        int n = 0;
        const auto& v = effects.Quads().Vertices();
        for (size_t i = 0; i < v.size(); i += 4)
            n += static_cast<int>(v[i].style[0] + 0.5f) == static_cast<int>(shape) ? 1 : 0;
        return n;
    }

    engine::Scene scene;
    BattleEffects effects;
    double gameTime = 0.0, realTime = 0.0;
};

TEST_F(EffectsFixture, ABoltStrikesOncePerTriggerAndFadesOut) {
    auto& prefab = skills::LightningBoltEffect::BuildTemplate(scene, "Bolt", 0.15f);
    engine::GameObject& bolt = scene.Instantiate(prefab.GetGameObject());
    bolt.SetActive(true);
    bolt.GetTransform().SetPosition({3, 0, 3});
    engine::GameObject& target = scene.CreateGameObject("Target");
    target.GetTransform().SetPosition({3, 0, 3});
    auto* effect = bolt.GetComponent<skills::LightningBoltEffect>();
    effect->SetDestination(&target);
    Step();
    EXPECT_EQ(Beams(), 0);  // shown but not struck
    effect->Trigger();
    Step();
    // The size of one strike. The next frame must not add to it, and a second Trigger must give
    // exactly the same number.
    const int strike = Beams();
    EXPECT_GE(strike, 9);
    Step();
    EXPECT_EQ(Beams(), strike);  // not struck again
    // Half a second of game time, by which the beams must be gone. The second strike then starts
    // from none, so its count can be compared with the first.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(Beams(), 0);
    effect->Trigger();
    Step();
    EXPECT_EQ(Beams(), strike);
    // The bolt comes down from the sky onto the target.
    float top = 0.0f;
    for (const Particle& p : effects.Particles().Live()) top = std::max(top, p.position.y);
    EXPECT_GT(top, 8.0f);
}

TEST_F(EffectsFixture, ASkyFallIsMarkedUntilItLandsThenBursts) {
    auto& prefab = skills::SkyFallMonsterSkillView::BuildTemplate(scene, "SkyFall", 3.0f);
    engine::GameObject& fall = scene.Instantiate(prefab.GetGameObject());
    fall.SetActive(true);
    fall.GetTransform().SetPosition({0, 6, 5});
    Step();
    EXPECT_EQ(QuadsOf(FxShape::Mark), 1);
    const int before = effects.Particles().Count();
    // Switching the object off is what counts as landing: the same Step drops the mark and adds
    // the burst.
    fall.SetActive(false);
    Step();
    EXPECT_EQ(QuadsOf(FxShape::Mark), 0);
    EXPECT_GT(effects.Particles().Count(), before + 10);  // the impact
}

TEST_F(EffectsFixture, TheLevelUpBurstPlaysThroughThePause) {
    effects.OnLevelUp(2);
    Step(1.0 / 60.0, true);
    const int burst = effects.Particles().Count();
    EXPECT_GT(burst, 20);
    // Two seconds of real time with game time still at 0. A particle on the game clock would never
    // age here, so reaching 0 shows that the whole burst runs on the real one.
    for (int i = 0; i < 120; ++i) Step(1.0 / 60.0, true);
    EXPECT_EQ(effects.Particles().Count(), 0);
}

TEST_F(EffectsFixture, DeathsBurstButAWipedCrowdStaysWithinThePool) {
    // One death in each cell of a 50 by 100 grid, all handed over before a single Step, so the
    // pool and the quads meet the full load at once.
    for (int i = 0; i < 5000; ++i)
        effects.AddDeath({static_cast<float>(i % 50), 0, static_cast<float>(i / 50)},
                         {0.9f, 0.8f, 0.3f, 1.0f}, 1.0f);
    Step();
    EXPECT_GT(effects.Particles().Count(), 0);
    EXPECT_LE(effects.Particles().Count(), effects.Particles().Capacity());
    EXPECT_LE(effects.Quads().QuadCount(), effects.Quads().Capacity());
}

TEST_F(EffectsFixture, HazardsAreReadOffBossesAndTheCageButTheCrowdIsNotWalked) {
    // The cage hangs beneath this object, so the effects have to look under it to find the cage.
    engine::GameObject& level = scene.CreateGameObject("MainNavigationMesh");
    auto& cage = battle::BossCageView::BuildTemplate(scene, "Cage", {});
    scene.Instantiate(cage.GetGameObject(), &level.GetTransform()).SetActive(true);
    auto& prefab = skills::SkyFallMonsterSkillView::BuildTemplate(scene, "SkyFall", 3.0f);
    // The three monsters differ only in name, and each carries an active sky-fall.
    for (const char* name : {"GiantBoss", "Slime", "OrcMiniBoss"}) {
        engine::GameObject& monster = scene.CreateGameObject(name);
        monster.SetLayer(battle::BattleLayers::Monsters);
        engine::GameObject& fall =
            scene.Instantiate(prefab.GetGameObject(), &monster.GetTransform());
        fall.SetActive(true);
    }
    Step();
    // The cage and the two bosses' sky-falls make three. Looking into the Slime as well would give
    // four, and a third mark.
    EXPECT_EQ(effects.Watched(), 3);
    EXPECT_EQ(QuadsOf(FxShape::Mark), 2);
    EXPECT_EQ(QuadsOf(FxShape::Ring), 1);  // the cage's wall
}

TEST_F(EffectsFixture, FireBallsBurnAndMagicLightsShineOnTheirOrbit) {
    engine::GameObject& hero = scene.CreateGameObject("Hero");
    skills::FireBallsSetView::Build(scene, hero.GetTransform(), 3, 0.6f, 0.5f, 2.0f);
    auto& lights = skills::MagicLightsPlayerSkillView::BuildTemplate(scene, "Lights", {});
    scene.Instantiate(lights.GetGameObject(), &hero.GetTransform()).SetActive(true);
    Step();
    // A warm and a cold sprite per ball, and each set's orbit on the ground.
    int warm = 0, cold = 0;
    const auto& v = effects.Quads().Vertices();
    for (size_t i = 0; i < v.size(); i += 4) {
        // Dots are sorted by colour: more blue (index 2) than red (index 0) counts as cold,
        // anything else as warm.
        if (static_cast<int>(v[i].style[0] + 0.5f) != static_cast<int>(FxShape::Dot)) continue;
        (v[i].color[2] > v[i].color[0] ? cold : warm) += 1;
    }
    // Three fire balls give two warm dots each, and the single magic light gives two cold ones.
    EXPECT_EQ(warm, 3 * 2);
    EXPECT_EQ(cold, 1 * 2);
    EXPECT_EQ(QuadsOf(FxShape::Ring), 2);
}

TEST(SkillGains, EverySkillHasAColourOfItsOwnKind) {
    // White stands for having no tint, so a skill added to the key list without a colour fails
    // here under its own name.
    const engine::Color white{1, 1, 1, 1};
    for (std::string_view key : skills::PlayerSkillKeyNames) {
        if (key == "None") continue;
        EXPECT_NE(frontend::SkillGains::TintOf(key), white) << key;
    }
    // An evolution reads as its base skill.
    EXPECT_EQ(frontend::SkillGains::TintOf("DeadlyBowPlayerSkill"),
              frontend::SkillGains::TintOf("BowPlayerSkill"));
    // Both names contain Aura, so a tint picked by that word alone would make them equal.
    EXPECT_NE(frontend::SkillGains::TintOf("VampireAuraPlayerSkill"),
              frontend::SkillGains::TintOf("DeadlyAuraPlayerSkill"));
}

}  // namespace
