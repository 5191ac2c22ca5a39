// The hero in the built game: the container hands out one hero under both names, and the
// skills still see him while the battle's end stops them.
#include <gtest/gtest.h>

#include "battle/player/HeroLookup.h"
#include "battle/player/IHero.h"
#include "battle/player/IPlayerSkillRunner.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle_states/GameFixture.h"
#include "skills/registry/PlayerSkillRunner.h"

namespace battle::test {
namespace {

// Records what the hero looks like to each skill as it stops, and hits him each time.
class StopWatchingRunner final : public IPlayerSkillRunner {
  public:
    explicit StopWatchingRunner(IHero& hero) : _hero(hero) {}
    int stops = 0;
    int stopsSeeingTheHero = 0;
    void StartUsingSkill(skills::IPlayerSkill& s) override { _real.StartUsingSkill(s); }
    void PauseUsingSkill(skills::IPlayerSkill& s) override { _real.PauseUsingSkill(s); }
    void ContinueUsingSkill(skills::IPlayerSkill& s) override { _real.ContinueUsingSkill(s); }
    void StopUsingSkill(skills::IPlayerSkill& s) override {
        ++stops;
        if (_hero.Position() && _hero.Id() != 0) ++stopsSeeingTheHero;
        _hero.TakeHit(nullptr, 10.0f);
        _real.StopUsingSkill(s);
    }

  private:
    IHero& _hero;
    skills::PlayerSkillRunner _real;
};

class HeroInGame : public GameFixture {};

TEST_F(HeroInGame, OneHeroUnderBothNames) {
    PlayerController& controller = Get<PlayerController>();
    EXPECT_EQ(&Get<IHero>(), static_cast<IHero*>(&controller));
    EXPECT_EQ(ResolveHero(game->GetContainer()), static_cast<IHero*>(&controller));
}

TEST_F(HeroInGame, SkillsSeeTheHeroWhileTheyStop) {
    StartBattle(1);
    PlayerController& controller = Get<PlayerController>();
    StopWatchingRunner runner(controller);
    controller.SetSkillRunner(&runner);
    const Player* hero = controller.GetPlayer();
    ASSERT_NE(hero, nullptr);
    const int health = hero->Health;
    controller.QuitBattle();
    controller.SetSkillRunner(&Get<skills::PlayerSkillRunner>());
    EXPECT_GT(runner.stops, 0) << "the hero starts every battle with his bow";
    EXPECT_EQ(runner.stopsSeeingTheHero, runner.stops);
    EXPECT_LT(hero->Health, health) << "the hits of stopping skills still land";
    EXPECT_EQ(controller.Position(), nullptr);
}

}  // namespace
}  // namespace battle::test
