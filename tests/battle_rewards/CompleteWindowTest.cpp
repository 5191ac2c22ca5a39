/*
 * Checks the window that ends a battle: its reward cards, outcome, waves, damage table and
 * analytics report, and the information window behind a resource card. The fixture builds the real
 * windows in an engine scene and lets the mediator drive them. Finish produces the rewards, shows
 * the window and fills it; RealSeconds then runs frames so that the animation and the cards can
 * advance. Progress has to be recorded before Finish, because the best wave is taken from it.
 * Between results the tests call Hide, which must take back what the last one showed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFixture.h"
#include "battle/monsters/MonstersController.h"
#include "battle/progress/ChapterProgressController.h"
#include "core/FormatNumsHelper.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/EmbeddedAnalytics.h"
#include "play/rewards/CompleteWindow.h"
#include "play/rewards/CompleteWindowMediator.h"
#include "play/rewards/DamageTableView.h"
#include "play/rewards/ResourcesInformationWindow.h"
#include "play/rewards/RewardItemInfo.h"
#include "play/rewards/RewardWindowsBuilder.h"

namespace battle::testing {
namespace {

// Owns the engine, the windows and the analytics, and keeps plain pointers to the objects resolved
// from the container.
class CompleteWindowTest : public RewardFixture {
  protected:
    CompleteWindowTest() {
        engine::GameObject& ui = _engine.GetScene().CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        _windows = RewardWindowsBuilder::Build(_engine.GetScene(), ui.GetTransform());
        olm::quillon::Container& c = *_container;
        // The mediator reaches the windows through this container. With an empty one it does
        // nothing, as the last test shows, so the windows are bound before it is resolved.
        c.GetEngineObjectContainer().Bind(_windows.completeWindow);
        c.GetEngineObjectContainer().Bind(_windows.resourcesInformationWindow);
        EXPECT_TRUE(_localization
                        .LoadFromText(R"({"Chapters/AncientForest": {"English": "Ancient Forest",
                                          "Russian": "Древний лес"},
                                          "Battle/Chapter": {"English": "Chapter"},
                                          "Chapters/Ch3": {"English": "Misty Hills"},
                                          "Items/ScrlWeap1/Name": {"English": "Weapon scroll"}})",
                                      "terms")
                        .Ok());
        c.BindInstance(&_localization);
        _analytics = c.Resolve<services::Analytics>();
        // One object serves as all four sinks.
        _analytics->SetSinks(_sinks, _sinks, _sinks, _sinks);
        _monsters = c.Resolve<MonstersController>();
        _progress = c.Resolve<ChapterProgressController>();
        _progress->Initialize();
        _mediator = c.Resolve<CompleteWindowMediator>();
        EXPECT_NE(_mediator, nullptr);
        // Counts how often the OK click gets through the mediator, which is how the tests notice a
        // doubled or leftover subscription.
        _mediator->OnOkClicked.AddCallback([this] { ++_oks; });
    }

    CompleteWindow& Window() { return *_windows.completeWindow; }
    ResourcesInformationWindow& Information() { return *_windows.resourcesInformationWindow; }
    // Turns seconds into frames of 1/60 s, rounded to the nearest: 0.45 s gives 27 frames. It
    // passes frame time directly, whatever the time scale is.
    void RealSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            _engine.RunFrame(1.0f / 60.0f);
    }
    // The end of a battle as the reward state runs it.
    void Finish(const Chapter& chapter, int wave, bool isWin) {
        // The order matters: SetCompleteWindowInfo reads the rewards that Reward has just worked
        // out.
        Reward(chapter, wave, isWin);
        _mediator->Show();
        _mediator->SetCompleteWindowInfo(isWin, *_rewards, *_monsters, *_progress);
    }
    static std::string Amount(const RewardItemInfo& card) { return card.Amount()->GetText(); }
    static std::string Sprite(const RewardItemInfo& card) { return card.Image()->SpriteName(); }
    engine::Engine _engine;
    // Takes the scene from _engine, so it has to be declared after it.
    core::SingletonBehaviourBase::SceneScope _sceneScope{_engine.GetScene()};
    RewardWindowsBuilder::Result _windows;
    services::EmbeddedAnalytics _sinks{_folder.Path() / "analytics"};
    services::Analytics* _analytics = nullptr;
    MonstersController* _monsters = nullptr;
    ChapterProgressController* _progress = nullptr;
    CompleteWindowMediator* _mediator = nullptr;
    int _oks = 0;
};

TEST_F(CompleteWindowTest, CardsAppearOneEveryThreeTenthsOfASecondOnceTheWindowIsIn) {
    // With the time scale at 0, game time stands still, so the cards can only appear if the window
    // runs on real time.
    _engine.GetTime().SetTimeScale(0.0f);
    Finish(*_mainLine, 16, true);  // 100 exp, 250 gold, 3 scrolls of one id, parts of two ids
    // One card each for experience and gold, then one for every resource entry.
    const int cards = 2 + static_cast<int>(_rewards->RewardResources().size());
    RealSeconds(0.45f);
    EXPECT_TRUE(Window().ShownCards().empty()) << "nothing during the show animation";
    // 0.05 s completes the half second of the show animation, and 0.3 s more brings the first
    // card.
    RealSeconds(0.05f + 0.3f);
    EXPECT_EQ(Window().ShownCards().size(), 1u);
    RealSeconds(0.3f);
    EXPECT_EQ(Window().ShownCards().size(), 2u);
    // More time than the remaining cards need, so an extra card would turn up here too. The count
    // is asserted because the cards are indexed below.
    RealSeconds(0.3f * static_cast<float>(cards));
    ASSERT_EQ(Window().ShownCards().size(), static_cast<std::size_t>(cards));

    const std::vector<RewardItemInfo*>& shown = Window().ShownCards();
    EXPECT_EQ(Sprite(*shown[0]), "Icon/Exp");
    EXPECT_EQ(Amount(*shown[0]), core::FormatNumsHelper::FormatNums(100));
    EXPECT_EQ(Sprite(*shown[1]), "Icon/Gold");
    EXPECT_EQ(Amount(*shown[1]), core::FormatNumsHelper::FormatNums(250));
    // Experience and gold are plain amounts with nothing to open, so their buttons are off.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(shown[static_cast<std::size_t>(i)]->IsResourse());
        EXPECT_FALSE(shown[static_cast<std::size_t>(i)]->Button()->IsInteractable());
    }
    for (std::size_t i = 2; i < shown.size(); ++i) {
        // The first two cards are not resources, so card 2 belongs to entry 0.
        const RewardResource& reward = _rewards->RewardResources()[i - 2];
        EXPECT_TRUE(shown[i]->IsResourse());
        EXPECT_EQ(Sprite(*shown[i]), reward.Resource->ItemIcon());
        EXPECT_EQ(Amount(*shown[i]), std::to_string(reward.Amount));
    }
    EXPECT_EQ(Amount(*shown[2]), "3") << "three scrolls of one id on one card";
}

TEST_F(CompleteWindowTest, TheWindowShowsOutcomeWaveBestWaveAndKills) {
    // Recorded first, so that the window finds 23 as the best wave of the dungeon.
    _progress->ChapterComplete(*_endless, 23);
    Finish(*_endless, 23, false);
    EXPECT_FALSE(Window().WinPlate()->ActiveSelf());
    EXPECT_EQ(Window().WaveText()->GetText(), "23");
    EXPECT_EQ(Window().BestWaveText()->GetText(), "23");
    EXPECT_EQ(Window().KillsText()->GetText(), std::to_string(_monsters->GetFrags()));
    _mediator->Hide();

    // The same window now shows a victory, so the plate hidden by the defeat must come back.
    Finish(*_mainLine, 16, true);
    EXPECT_TRUE(Window().WinPlate()->ActiveSelf());
}

// Victory and defeat differ in plate (colour, icon and title), never in colour alone; the
// chapter line names a main-line chapter by number and a dungeon by name.
TEST_F(CompleteWindowTest, TheOutcomeAndChapterAreToldApart) {
    struct Case {
        bool endless;
        bool isWin;
        const char* chapter;
    };
    const Case cases[] = {
        {false, true, "Chapter 3: Misty Hills"},
        {false, false, "Chapter 3: Misty Hills"},
        {true, false, "Ancient Forest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        Finish(c.endless ? *_endless : *_mainLine, 12, c.isWin);
        engine::GameObject* shown = c.isWin ? Window().WinPlate() : Window().DefeatPlate();
        engine::GameObject* hidden = c.isWin ? Window().DefeatPlate() : Window().WinPlate();
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_FALSE(hidden->ActiveSelf());
        const engine::Transform& plate = shown->GetTransform();
        // The plate holds the icon first and the title second; the checks below depend on that
        // order.
        ASSERT_EQ(plate.Children().size(), 2u);
        EXPECT_EQ(plate.Children()[0]->GetGameObject().GetComponent<engine::Image>()->SpriteName(),
                  c.isWin ? "Icon/Trophy" : "Icon/Defeat");
        // Compares the localisation key, since the fixture's terms have no text for these two.
        EXPECT_EQ(plate.Children()[1]->GetGameObject().GetComponent<engine::Text>()->Term(),
                  c.isWin ? "Battle/Victory" : "Battle/Defeat");
        // The main-line text is put together from the word for chapter, the number and the
        // chapter's own name; a dungeon shows its name alone.
        EXPECT_EQ(Window().ChapterText()->GetText(), c.chapter);
        EXPECT_EQ(Window().TimeText()->GetText(), "00:00") << "no battle time without a HUD";
        _mediator->Hide();
    }
}

TEST_F(CompleteWindowTest, TimeSurvivedShowsHoursOnlyFromAnHourUp) {
    // A negative time counts as zero. 3599 is the last value without hours, and 7384 = 2 x 3600 +
    // 3 x 60 + 4 gives 2:03:04, with the hours not padded.
    const std::pair<int, const char*> cases[] = {
        {-5, "00:00"},     {0, "00:00"},      {75, "01:15"},       {3599, "59:59"},
        {3600, "1:00:00"}, {7384, "2:03:04"}, {36000, "10:00:00"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(CompleteWindow::SurvivedTime(seconds), shown) << seconds;
}

// Rows fill from the top in the order given, with the game's short numbers; rows of an earlier
// result never stay behind, and a battle without damage says so.
TEST_F(CompleteWindowTest, TheDamageTableShowsItsRowsAndNothingElse) {
    // The last number in a row is its share as a fraction of one: 0.243 shows as 24%, and a share
    // above zero but below one percent shows as <1%, not as 0%.
    const std::vector<DamageShareRow> full = {
        {"bow", "Skills/Bow", 1234567.0, 0.75},
        {"fire_balls", "Skills/FireBalls", 400000.0, 0.243},
        {"thunder", "Skills/Thunder", 178.7574, 0.00001},
    };
    // Fills the table directly, without the mediator or the show animation.
    Window().SetStory("Chapter 3", 0, full);
    const DamageTableView& table = *Window().DamageTable();
    ASSERT_EQ(table.ShownRows(), 3);
    EXPECT_FALSE(table.EmptyText()->GetGameObject().ActiveSelf());
    EXPECT_EQ(table.Icon(0)->SpriteName(), "bow");
    EXPECT_EQ(table.NameText(0)->Term(), "Skills/Bow");
    EXPECT_EQ(table.AmountText(0)->GetText(), core::FormatNumsHelper::FormatNums(1234567.0));
    EXPECT_EQ(table.ShareText(0)->GetText(), "75%");
    EXPECT_EQ(table.ShareText(1)->GetText(), "24%");
    EXPECT_EQ(table.ShareText(2)->GetText(), "<1%");
    EXPECT_EQ(table.AmountText(2)->GetText(), "179") << "whole hit points";

    // Going from three rows to one must switch off the second row as a whole, which is why the
    // parent of its name text is checked.
    Window().SetStory("Chapter 3", 0, {full[0]});
    EXPECT_EQ(table.ShownRows(), 1);
    EXPECT_FALSE(table.NameText(1)->GetTransform().Parent()->GetGameObject().ActiveSelf());
    Window().SetStory("Chapter 3", 0, {});
    EXPECT_EQ(table.ShownRows(), 0);
    EXPECT_FALSE(table.NameText(0)->GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(table.EmptyText()->GetGameObject().ActiveSelf());
}

// The best wave is the one the player holds in the battle's chapter, as the battle flow leaves
// the progress (recorded before the window shows). Chapter 3 has 16 waves.
TEST_F(CompleteWindowTest, TheBestWaveIsThePlayersOwnInThatChapter) {
    struct Case {
        const char* name;
        bool endless;
        int furthest;      // the furthest unlocked chapter
        int storedRecord;  // of the furthest chapter, or of the dungeon
        int wave;          // reached in this battle
        bool isWin;
        int best;
    };
    // The stored record counts only for the furthest chapter. Winning chapter 3 resets it, and
    // with chapter 5 furthest the stored 4 belongs to chapter 5; in both cases chapter 3 has been
    // won, so its best is all 16 waves.
    const Case cases[] = {
        {"DeathAboveTheFurthestChaptersRecord", false, 3, 9, 12, false, 12},
        {"DeathBelowIt", false, 3, 9, 5, false, 9},
        {"VictoryInTheFurthestChapter", false, 3, 9, 16, true, 16},
        {"DeathInAChapterWonBefore", false, 5, 4, 6, false, 16},
        {"FirstEndlessRun", true, 1, 0, 16, false, 16},
        {"EndlessRunBelowTheRecord", true, 1, 23, 7, false, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _system->SetValue(save::NameField::MaxChapterNumber, c.furthest);
        // The record of the other kind is set to 0, so reading the wrong one would give a wrong
        // best wave.
        _system->SetValue(save::NameField::CurrentChapterWaveRecord,
                          c.endless ? 0 : c.storedRecord);
        _system->SetValue(save::NameField::EndlessWaveRecordMap,
                          std::vector<int>{c.endless ? c.storedRecord : 0});
        // Makes the controller take up the values just stored, in place of the previous case's
        // progress.
        _progress->Initialize();
        const Chapter& chapter = c.endless ? *_endless : *_mainLine;
        // Progress takes a victory as wave 0, while Finish below gets the real wave for display.
        _progress->ChapterComplete(chapter, c.isWin ? 0 : c.wave);
        Finish(chapter, c.wave, c.isWin);
        EXPECT_EQ(Window().WaveText()->GetText(), std::to_string(c.wave));
        EXPECT_EQ(Window().BestWaveText()->GetText(), std::to_string(c.best));
        _mediator->Hide();
    }
}

TEST_F(CompleteWindowTest, TheResultIsReportedToAnalytics) {
    const struct {
        bool endless;
        int wave;
        bool isWin;
        const char* key;
        const char* value;
    } cases[] = {
        {false, 16, true, "Chapter: 3", "Complete"},
        {false, 8, false, "Chapter: 3", "Defeat"},
        {true, 25, false, "Dungeon: Ancient Forest", "25"},
    };
    // The fixture has a Russian name for the dungeon, yet the expected report is in English: the
    // names sent must not depend on the player's language.
    _localization.SetCurrentLanguage(engine::Language::Russian);
    for (const auto& c : cases) {
        Finish(c.endless ? *_endless : *_mainLine, c.wave, c.isWin);
        // The message is a single pair: a main-line chapter reports its outcome, a dungeon the
        // wave reached.
        EXPECT_EQ(_analytics->LastMessage(), (services::AnalyticsAttributes{{c.key, c.value}}));
        EXPECT_EQ(_localization.CurrentLanguage(), engine::Language::Russian)
            << "the player's language is restored";
        _mediator->Hide();
    }
}

TEST_F(CompleteWindowTest, AResourceCardOpensItsInformation) {
    Finish(*_mainLine, 16, true);
    // Enough for all cards of this result: 0.5 s of animation and five cards at 0.3 s make 2 s.
    RealSeconds(3.0f);
    ASSERT_GE(Window().ShownCards().size(), 3u);
    Window().ShownCards()[0]->Button()->Click();  // experience: not clickable
    EXPECT_FALSE(Information().IsShown());
    RewardItemInfo& scrolls = *Window().ShownCards()[2];
    scrolls.Button()->Click();
    ASSERT_TRUE(Information().IsShown());
    EXPECT_EQ(Information().Icon()->SpriteName(), scrolls.Resource()->ItemIcon());
    // The key must come from the card's resource, and the next line checks that it also resolves
    // to the text loaded by the fixture.
    EXPECT_EQ(Information().ItemName()->Term(), scrolls.Resource()->ItemName());
    EXPECT_EQ(Information().ItemName()->GetText(), "Weapon scroll");
    EXPECT_EQ(Information().Description()->Term(), scrolls.Resource()->Description());
    Information().CloseButton()->Click();
    EXPECT_FALSE(Information().IsShown());
}

TEST_F(CompleteWindowTest, HideReturnsEveryCardAndTheNextResultShowsOnlyItsOwn) {
    Finish(*_mainLine, 16, true);
    RealSeconds(3.0f);
    // A copy, because Hide empties the window's own list. The card objects stay alive after it and
    // are only switched off.
    std::vector<RewardItemInfo*> first = Window().ShownCards();
    ASSERT_FALSE(first.empty());
    _mediator->Hide();
    EXPECT_TRUE(Window().ShownCards().empty());
    for (RewardItemInfo* card : first) EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(Window().GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);

    Finish(*_mainLine, 8, false);  // exp, gold and one scroll card
    RealSeconds(3.0f);
    EXPECT_EQ(Window().ShownCards().size(), 3u);
    int active = 0;
    // Counts the active objects under the cards' common parent, so a card left over from the
    // larger first result would raise the number above 3.
    for (engine::Transform* child : Window().ShownCards()[0]->GetTransform().Parent()->Children())
        active += child->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
}

TEST_F(CompleteWindowTest, OkActsOnceAfterManyResultsAndNotAfterHide) {
    for (int battle = 0; battle < 4; ++battle) {
        Finish(*_mainLine, 8, false);
        // Every other battle shows the window twice, so a subscription made by Show without being
        // undone would pile up over the rounds and make the single click below count several
        // times.
        if (battle % 2 == 0) _mediator->Show();
        RealSeconds(0.6f);
        _mediator->Hide();
    }
    Finish(*_mainLine, 8, false);
    // Just past the half second of the show animation, so the click comes when the window is fully
    // in.
    RealSeconds(0.6f);
    Window().OkButton()->Click();
    EXPECT_EQ(_oks, 1);
    _mediator->Hide();
    // The button object can still be clicked while the window is hidden, but the mediator must no
    // longer pass it on.
    Window().OkButton()->Click();
    EXPECT_EQ(_oks, 1);
}

TEST_F(CompleteWindowTest, AHideDuringTheShowAnimationRevealsNothing) {
    Finish(*_mainLine, 16, true);
    // Still inside the show animation, before the first card is due.
    RealSeconds(0.2f);
    _mediator->Hide();
    // Long enough for the whole result to appear if the hidden window had kept its animation or
    // card timer running.
    RealSeconds(3.0f);
    EXPECT_TRUE(Window().ShownCards().empty());
}

TEST_F(CompleteWindowTest, WithoutTheWindowNothingHappens) {
    // A container with no windows bound, given to a mediator of its own; the other parts are the
    // fixture's real ones.
    olm::quillon::EngineObjectContainer empty{nullptr};
    CompleteWindowMediator mediator{empty, _localization, *_analytics, _wave};
    Reward(*_mainLine, 16, true);
    mediator.Show();
    mediator.SetCompleteWindowInfo(true, *_rewards, *_monsters, *_progress);
    mediator.Hide();
    RealSeconds(1.0f);
    // The fixture's window exists but was not given to this mediator, so it must stay untouched.
    EXPECT_TRUE(Window().ShownCards().empty());
    EXPECT_FALSE(Window().IsShown());
}

}  // namespace
}  // namespace battle::testing
