// The level-up and pause windows as built for the game: offer slots, rhombs, the owned-skill
// strips and cells, and the mediator's report of a choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container/EngineObjectContainer.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outlets/analytics/Analytics.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseMediator.h"
#include "play/pause/PauseViews.h"
#include "play/pause/PauseWindow.h"
#include "play/pause/PauseWindowsBuilder.h"
#include "skills/registry/PlayerSkillBase.h"
#include "skills/registry/PlayerSkillListConfig.h"

namespace {

using skills::PlayerSkillKey;
using Mark = skills::RombLevelView::Mark;

// Lets the cases below name a skill's kind with one constant instead of three bare flags. With no
// flag set, it describes a plain skill.
struct Kind {
    bool canEvolve = false;
    bool isEvolution = false;
    bool isInfinity = false;
};

// A skill with fixed data and no behaviour. The windows only read it, so its level stays what the
// constructor set, and LevelUpSkill and EvolveSkill do nothing.
class Skill final : public skills::PlayerSkillBase {
  public:
    Skill(skills::PlayerSkillKey key, Kind kind, int level, std::string icon,
          skills::PlayerSkillKey partner = skills::PlayerSkillKey::None) {
        _playerSkillKey = key;
        _canEvolve = kind.canEvolve;
        _isEvolutionSkill = kind.isEvolution;
        _isInfinity = kind.isInfinity;
        _skillLevel = level;
        _maxSkillLevel = 5;
        _skillIcon = std::move(icon);
        // The texts are built from the member because icon has been moved from by now. An icon of
        // Fire gives the name term Skills/Fire and the description term Skills/FireInfo.
        _skillName = "Skills/" + _skillIcon;
        _description = "Skills/" + _skillIcon + "Info";
        _evolutionRequiredSkillKey = partner;
    }
    void Initialize(olm::quillon::Container&, olm::quillon::EngineObjectContainer&, int) override {}
    void StartUsingSkill() override {}
    void StopUsingSkill() override {}
    void PauseUsingSkill() override {}
    void ContinueUsingSkill() override {}
    void LevelUpSkill() override {}
    void EvolveSkill() override {}
    void RemoveDeadMonster(int) override {}
};

constexpr Kind Plain{};
constexpr Kind Evolvable{true, false, false};
constexpr Kind Evolution{false, true, false};
constexpr Kind Infinity{false, false, true};

class PauseWindows : public ::testing::Test {
  protected:
    // Declaration order matters from here on: the scene comes from the engine, the canvas from the
    // scene, and both windows are built from these in their initializers. The config must also
    // precede the level-up window, which receives it.
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& canvas = scene.CreateGameObject("UI");
    skills::PlayerSkillListConfig config;
    skills::LevelUpWindow& levelUp =
        skills::PauseWindowsBuilder::BuildLevelUpWindow(scene, canvas.GetTransform(), config);
    skills::PauseWindow& pause =
        skills::PauseWindowsBuilder::BuildPauseWindow(scene, canvas.GetTransform());

    // Reads the marks in the order the slot stores its rhombs, so a test can compare the whole row
    // at once.
    std::vector<Mark> Rombs(int slot) {
        std::vector<Mark> marks;
        for (auto* romb : levelUp.Slot(slot).RombsSkill) marks.push_back(romb->Shown());
        return marks;
    }
    void RealSeconds(float seconds) {
        // Runs whole frames of a sixtieth of a second until the time is covered, so 0.6 takes
        // about 36 frames.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) engine.RunFrame(1.0f / 60.0f);
    }
};

TEST_F(PauseWindows, AnOfferSlotShowsTheSkillsKindPartnerAndLevels) {
    const auto& sprites = levelUp.GetSprites();
    // The bow names the damage boost as its evolution partner. That is why the first case below
    // expects partner info with the bow's icon, and the others expect none.
    Skill bow(PlayerSkillKey::BowPlayerSkill, Evolvable, 0, "Bow",
              PlayerSkillKey::BoostDamagePlayerSkill);
    levelUp.SetPlayerSkills({&bow});
    // One offered skill with the slot it should produce. The standard and evolved flags tell which
    // rhomb group is visible, and an infinity skill shows neither.
    struct Case {
        const char* what;
        Skill skill;
        std::string background;
        bool partner;
        bool standard;
        bool evolved;
        std::vector<Mark> rombs;  // checked when the standard group shows
    };
    const Mark C = Mark::Current, N = Mark::Next, O = Mark::Off;
    // A skill at level n shows n current marks, then one next mark, and the rest off: level 2
    // gives C, C, N, O, O. At level 5 no rhomb is left for a next mark. Plain skills expect the
    // ActiveSkill background and evolvable ones PassiveSkill, whereas the owned-skill strips list
    // evolvable skills as active.
    Case cases[] = {
        {"a new plain skill that evolves the bow",
         Skill(PlayerSkillKey::BoostDamagePlayerSkill, Plain, 0, "Boost"),
         sprites.ActiveSkill,
         true,
         true,
         false,
         {N, O, O, O, O}},
        {"a plain skill no base skill needs",
         Skill(PlayerSkillKey::IncreaseSpeedPlayerSkill, Plain, 1, "Speed"),
         sprites.ActiveSkill,
         false,
         true,
         false,
         {C, N, O, O, O}},
        {"an evolvable skill at level 2",
         Skill(PlayerSkillKey::FireBallsPlayerSkill, Evolvable, 2, "Fire"),
         sprites.PassiveSkill,
         false,
         true,
         false,
         {C, C, N, O, O}},
        {"a skill at its fifth level",
         Skill(PlayerSkillKey::LightningPlayerSkill, Evolvable, 5, "Bolt"),
         sprites.PassiveSkill,
         false,
         true,
         false,
         {C, C, C, C, C}},
        {"an evolution",
         Skill(PlayerSkillKey::DeadlyBowPlayerSkill, Evolution, 0, "Deadly"),
         sprites.EvolutionSkill,
         false,
         false,
         true,
         {}},
        {"an infinity skill",
         Skill(PlayerSkillKey::RestoreHealthPlayerSkill, Infinity, 0, "Heal"),
         sprites.InfinitySkill,
         false,
         false,
         false,
         {}},
    };
    for (Case& c : cases) {
        // The same slot is filled again for each case, so anything the previous skill switched on
        // must be switched off. The partner info of the first case, for example, has to be gone in
        // the second.
        levelUp.SetupSkills(&c.skill, nullptr, nullptr);
        const auto& slot = levelUp.Slot(0);
        EXPECT_EQ(slot.BgSkill->SpriteName(), c.background) << c.what;
        EXPECT_EQ(slot.IconSkill->SpriteName(), c.skill.SkillIcon()) << c.what;
        EXPECT_EQ(slot.NameSkillText->Term(), c.skill.SkillName()) << c.what;
        EXPECT_EQ(slot.InfoForActiveSkillForEvolution->ActiveSelf(), c.partner) << c.what;
        // The partner icon is compared only while its group is visible; otherwise it has no
        // meaning for the player.
        if (c.partner) {
            EXPECT_EQ(slot.IconActiveSkillForEvolution->SpriteName(), "Bow");
        }
        EXPECT_EQ(slot.StandartRombSkill->ActiveSelf(), c.standard) << c.what;
        EXPECT_EQ(slot.EvolvedRombSkill->ActiveSelf(), c.evolved) << c.what;
        // Evolution and infinity cases carry an empty list because their standard rhombs are
        // hidden, so there is nothing to compare.
        if (c.standard) {
            EXPECT_EQ(Rombs(0), c.rombs) << c.what;
        }
    }
}

TEST_F(PauseWindows, AShortOfferLeavesItsEmptySlotsOffAndUnclickable) {
    Skill fire(PlayerSkillKey::FireBallsPlayerSkill, Evolvable, 0, "Fire");
    std::vector<skills::IPlayerSkill*> clicked;
    levelUp.OnSkillButtonClicked.AddCallback(
        [&](skills::IPlayerSkill* s) { clicked.push_back(s); });
    // The skill goes in the middle slot, with an empty one on either side, so the test also shows
    // that slots are not closed up.
    levelUp.SetupSkills(nullptr, &fire, nullptr);
    levelUp.Show();
    EXPECT_FALSE(levelUp.Slot(0).Root->ActiveSelf());
    EXPECT_TRUE(levelUp.Slot(1).Root->ActiveSelf());
    EXPECT_FALSE(levelUp.Slot(2).Root->ActiveSelf());
    // Both empty slots are clicked before the filled one. A single recorded skill then proves that
    // they reported nothing. The window raises this event itself, so there is no wait for the show
    // as there is with the mediator.
    levelUp.Slot(0).SkillButton->Click();
    levelUp.Slot(2).SkillButton->Click();
    levelUp.Slot(1).SkillButton->Click();
    EXPECT_EQ(clicked, std::vector<skills::IPlayerSkill*>{&fire});
    levelUp.Hide();
}

TEST_F(PauseWindows, OwnedSkillsGoToTheActiveOrPassiveStripAndCells) {
    Skill deadlyBow(PlayerSkillKey::DeadlyBowPlayerSkill, Evolution, 5, "Deadly");
    Skill fire(PlayerSkillKey::FireBallsPlayerSkill, Evolvable, 3, "Fire");
    Skill armor(PlayerSkillKey::IncreaseArmorPlayerSkill, Plain, 2, "Armor");
    Skill heal(PlayerSkillKey::RestoreHealthPlayerSkill, Infinity, 0, "Heal");
    // The infinity skill stands between two active ones, which shows that leaving it out makes no
    // gap: Fire still comes second in the strip.
    const std::vector<skills::IPlayerSkill*> owned = {&deadlyBow, &heal, &fire, &armor};

    levelUp.SetupSkillLists(owned);
    const auto& active = levelUp.CurrentSkillsActive();
    const auto& passive = levelUp.CurrentSkillsPassive();
    EXPECT_EQ(active[0]->Icon(), "Deadly");
    EXPECT_EQ(active[1]->Icon(), "Fire");
    EXPECT_FALSE(active[2]->IsShown());
    EXPECT_EQ(passive[0]->Icon(), "Armor");
    EXPECT_FALSE(passive[1]->IsShown()) << "infinity skills are never listed";

    pause.SetUpSkillsList(owned);
    // A reference to the window's own cells, so the check after the second fill sees their new
    // state.
    const auto& cells = pause.SkillsActive();
    EXPECT_EQ(cells[0]->Icon(), "Deadly");
    EXPECT_TRUE(cells[0]->ShowsRedStars()) << "the evolved bow shows red stars";
    // The evolved skill has level 5 but lights no ordinary stars, since the red ones take their
    // place.
    EXPECT_EQ(cells[0]->LitStars(), 0);
    EXPECT_EQ(cells[1]->LitStars(), 3);
    EXPECT_FALSE(cells[1]->ShowsRedStars());
    EXPECT_TRUE(cells[2]->IsEmpty());
    EXPECT_EQ(pause.SkillsPassive()[0]->Icon(), "Armor");
    EXPECT_EQ(pause.SkillsPassive()[0]->LitStars(), 2);
    EXPECT_TRUE(pause.SkillsPassive()[1]->IsEmpty());
    // A second fill starts from empty cells.
    pause.SetUpSkillsList({&armor});
    // Armor belongs to the passive cells, so the active cell that held the evolved bow must now be
    // empty.
    EXPECT_TRUE(cells[0]->IsEmpty());
}

TEST_F(PauseWindows, AChoiceIsReportedWithTheEnglishNameOnceTheShowHasFinished) {
    engine::Localization localization;
    // The term has a different text in each language, so the text on screen can be told apart from
    // the name that is reported.
    ASSERT_TRUE(localization
                    .LoadFromText(R"({"Skills/Fire": {"English": "Fire Balls",
                                                      "Russian": "Огненные шары"}})",
                                  "test")
                    .Ok());
    localization.SetCurrentLanguage(engine::Language::Russian);
    olm::quillon::EngineObjectContainer objects{nullptr};
    // The window is bound before the mediator is created, as the mediator is given the object
    // container and not the window.
    objects.Bind(&levelUp);
    services::Analytics analytics{objects};
    skills::PauseMediator mediator{objects, config, analytics, localization};
    std::vector<skills::IPlayerSkill*> chosen;
    mediator.OnSkillChoosed.AddCallback([&](skills::IPlayerSkill* s) { chosen.push_back(s); });

    Skill fire(PlayerSkillKey::FireBallsPlayerSkill, Evolvable, 0, "Fire");
    mediator.ShowLevelUpWindow({});
    mediator.SetupSkills(&fire, nullptr, nullptr);
    // The slot shows the term in the current language, Russian at this point.
    EXPECT_EQ(levelUp.Slot(0).NameSkillText->GetText(), "Огненные шары");
    // This click falls within the show, and the list must stay empty. The same click counts after
    // the wait.
    levelUp.Slot(0).SkillButton->Click();
    EXPECT_TRUE(chosen.empty()) << "not listened to during the show";
    RealSeconds(0.6f);
    levelUp.Slot(0).SkillButton->Click();
    ASSERT_EQ(chosen.size(), 1u);
    // The English name serves as both key and value, so a choice is reported alike whatever
    // language the player uses.
    EXPECT_EQ(analytics.LastMessage(),
              (services::AnalyticsAttributes{{"Fire Balls", "Fire Balls"}}));
    // Looking up the English name must not leave the game switched to English.
    EXPECT_EQ(localization.CurrentLanguage(), engine::Language::Russian);
    mediator.HideLevelUpWindow();
    // There is no wait after hiding, so the mediator has to stop listening at once and not when
    // the hide has finished.
    levelUp.Slot(0).SkillButton->Click();
    EXPECT_EQ(chosen.size(), 1u) << "a hidden window reports nothing";
}

}  // namespace
