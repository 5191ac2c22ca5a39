// The tutorial's missions: the battle step, a Trigger mission and a chain of NoTrigger ones on
// two small windows, the overlay that leaves only the pointed button open, and what is stored
// and reported on the way.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "container/EngineObjectContainer.h"
#include "core/ConfigReader.h"
#include "core/UIWindow.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/EmbeddedAnalytics.h"
#include "save/SaveFixture.h"
#include "services/tutorial/TutorialBuilder.h"
#include "services/tutorial/TutorialConfig.h"
#include "services/tutorial/TutorialManager.h"
#include "ui/UiBuild.h"

namespace {

using battle::UiBuild;
using save::NameField;
using services::TutorialManager;

// A window whose every button reports a tutorial press, as the lobby's windows do.
class TwoButtonWindow final : public core::UIWindow {
  public:
    // SubscribeTutorial() uses both pointers unchecked, so they must be set before a mission runs
    // on this window.
    engine::Button* first = nullptr;
    engine::Button* second = nullptr;
    // Counts up and down, so it reads 1 while a mission listens and 0 after it. A 2 would mean a
    // window subscribed twice, whose single press would be reported twice.
    int subscribed = 0;

    void SubscribeTutorial() override {
        ++subscribed;
        for (engine::Button* b : {first, second}) b->OnClick.Add<&TwoButtonWindow::Pressed>(this);
    }
    void UnsubscribeTutorial() override {
        --subscribed;
        for (engine::Button* b : {first, second})
            b->OnClick.Remove<&TwoButtonWindow::Pressed>(this);
    }

  private:
    // The report does not say which button was pressed, so either one completes the running
    // mission. Only the overlay keeps the wrong one out of reach.
    void Pressed() { Tutorial(); }
};

// Keeps the tutorial steps reported; the other sinks are the embedded ones.
class StepRecorder final : public services::IEventReportSink {
  public:
    std::vector<std::string> steps;
    // at() throws when the "step" attribute is missing, so a report without it fails the test
    // instead of being recorded as empty.
    void ReportEvent(const std::string& name, const services::AnalyticsAttributes& a) override {
        if (name == "Tutorial") steps.push_back(a.at("step"));
    }
    void ReportEvent(const std::string&, const std::string&) override {}
    void Flush() override {}
};

// A step is an index into this list. Step 0 has no window. Step 1 waits to be run, and its press
// goes on at once through the NoTrigger steps 2 and 3. Step 4 is a Trigger again, so the chain
// stops there. Buttons are named both plainly ("Start") and by path ("Content/Stats") to cover
// both forms of lookup.
constexpr const char* Missions = R"({"Missions": [
    {"MissionInfo": "Tutorial/Battle", "MissionType": "Trigger"},
    {"MissionInfo": "Tutorial/Start", "MissionType": "Trigger",
     "Window": "Lobby", "Button": "Start"},
    {"MissionInfo": "Tutorial/Patrol", "MissionType": "NoTrigger",
     "Window": "Lobby", "Button": "Patrol"},
    {"MissionInfo": "", "MissionType": "NoTrigger",
     "Window": "Hero", "Button": "Content/Stats"},
    {"MissionInfo": "Tutorial/Again", "MissionType": "Trigger",
     "Window": "Lobby", "Button": "Start"}
]})";

// One manager is built over two windows and kept for the whole test, while Boot() hands it a fresh
// save system. Tests move it with RunTutorialStep(), as the main screen does, or with
// MissionCompleteStepUp(), as the battle does, and then press buttons. They read the result in
// four places: the manager's step, the stored step, the overlay and the recorded reports.
class TutorialTest : public save::testing::SaveFixture {
  protected:
    TutorialTest() : _sinks(_folder.Path() / "analytics") {
        // The recorder takes the one place that receives named events, and the embedded sinks fill
        // the other three.
        _analytics.SetSinks(_sinks, _recorder, _sinks, _sinks);
        engine::GameObject& ui = _scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        // The two buttons of a window sit in different places, so a hole in the overlay over one
        // leaves the other covered. "Start" is anchored at the bottom middle and "Patrol" at the
        // top right corner.
        lobby = &Window(ui, "Lobby", "Start", {0.5f, 0}, {0, 200}, "Patrol", {1, 1}, {-100, -100});
        hero = &Window(ui, "Hero", "Stats", {0.5f, 0.5f}, {0, 0}, "Items", {0, 0}, {100, 100});
        content::ConfigReader reader = content::ConfigReader::FromText(Missions, "Tutorial.json");
        EXPECT_TRUE(services::TutorialConfig::Load(reader, _config)) << reader.Error();
        std::string error;
        // Built after the windows, because the builder looks up each mission's window and button
        // under the UI object and refuses names it cannot find.
        manager = services::TutorialBuilder::Build(_scene, ui.GetTransform(), _config, error);
        EXPECT_NE(manager, nullptr) << error;
    }

    TwoButtonWindow& Window(engine::GameObject& ui, const char* name, const char* first,
                            engine::Vector2 firstAnchor, engine::Vector2 firstAt,
                            const char* second, engine::Vector2 secondAnchor,
                            engine::Vector2 secondAt) {
        engine::GameObject& object = UiBuild::Stretch(_scene, name, ui.GetTransform());
        auto& window = object.AddComponent<TwoButtonWindow>();
        // The buttons lie one level down, under "Content", so a plain name has to be searched for
        // in depth and a path has a parent to name.
        engine::GameObject& holder = UiBuild::Stretch(_scene, "Content", object.GetTransform());
        window.first = &UiBuild::Button(_scene, first, holder.GetTransform(), firstAnchor, firstAt,
                                        {300, 120}, "", {}, "", 0);
        window.second = &UiBuild::Button(_scene, second, holder.GetTransform(), secondAnchor,
                                         secondAt, {200, 100}, "", {}, "", 0);
        return window;
    }

    // A new process on the same device store, as start-up hands it to the tutorial.
    void Boot() {
        // Taking the save system is what sets the manager's step from the store: nothing stored
        // gives step 0.
        manager->SetSaveSystem(Start());
        manager->SetAnalytics(_analytics);
    }
    // A missing step reads as -99, as -1 is a real value: the finished tutorial.
    int StoredStep() { return _system->GetValue<int>(NameField::TutorialStep).value_or(-99); }
    bool Overlaid() { return manager->GetOverlay().backGround->ActiveSelf(); }
    // What a press at the centre of `button` reaches through the overlay.
    engine::Graphic* HitThroughOverlay(engine::Vector2 point) {
        // Only the overlay's canvas is asked, so null means that the overlay lets the press
        // through, whatever lies beneath it.
        return engine::UiRaycaster::Hit(*manager->GetOverlay().canvas, point).graphic;
    }
    // The rectangle starts at its lower left corner, so half of each size leads to the middle.
    static engine::Vector2 Centre(engine::Button& button) {
        const engine::Rect r =
            button.GetGameObject().GetComponent<engine::RectTransform>()->GetRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    services::EmbeddedAnalytics _sinks;
    StepRecorder _recorder;
    // Declared before the analytics, which takes it by reference: members are built in this order
    // and destroyed in reverse.
    olm::quillon::EngineObjectContainer _engineObjects{nullptr};
    services::Analytics _analytics{_engineObjects};
    services::TutorialConfig _config;
    TwoButtonWindow* lobby = nullptr;
    TwoButtonWindow* hero = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(TutorialTest, ANewPlayerStartsAtTheBattleStepWhichStoresTheNext) {
    Boot();
    EXPECT_EQ(TutorialManager::Instance(), manager);
    EXPECT_EQ(manager->TutorialStep(), 0);
    // The battle reports through this call directly, without any window being subscribed.
    manager->MissionCompleteStepUp();
    EXPECT_EQ(manager->TutorialStep(), 1);
    EXPECT_EQ(StoredStep(), 1);
    // The report carries the step just completed, 0, while the store holds the one to come, 1.
    EXPECT_EQ(_recorder.steps, std::vector<std::string>{"0"});
    EXPECT_FALSE(Overlaid()) << "the battle has its own window";
}

// Runs that want the lobby: a profile that has not begun starts finished, one in the middle
// keeps its place.
TEST_F(TutorialTest, FinishingForANewProfileLeavesAProfileThatHasBegunAsItIs) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        int expected;
    };
    // A stored 0 counts as not begun, like no value at all, while 2 is kept. The case with nothing
    // stored comes first, since a later Start() on the same device store could find the step of an
    // earlier case.
    const Case cases[] = {
        {"a new profile", std::nullopt, TutorialManager::FinishedStep},
        {"a profile stored before its first battle", 0, TutorialManager::FinishedStep},
        {"a profile in the lobby's missions", 2, 2},
        {"a finished profile", TutorialManager::FinishedStep, TutorialManager::FinishedStep},
    };
    for (const Case& c : cases) {
        save::SaveSystem& system = Start();
        if (c.stored) system.SetValue(NameField::TutorialStep, *c.stored);
        // Asked for before the save system is handed over, because the choice is made when the
        // stored step is read.
        manager->FinishForNewProfile();
        manager->SetSaveSystem(system);
        EXPECT_EQ(manager->TutorialStep(), c.expected) << c.what;
        EXPECT_EQ(StoredStep(), c.expected) << c.what;
        EXPECT_FALSE(Overlaid()) << c.what;
    }
}

// Checks that the hole in the overlay fits the button exactly, and that the arrow and the text
// belong to the mission.
TEST_F(TutorialTest, TheOverlayLeavesOnlyThePointedButtonOpenWithTheArrowAboveIt) {
    Boot();
    manager->RunTutorialStep(1);
    ASSERT_TRUE(Overlaid());
    EXPECT_EQ(manager->CurrentWindow(), lobby);
    EXPECT_EQ(lobby->subscribed, 1);
    const engine::Vector2 start = Centre(*lobby->first);
    EXPECT_EQ(HitThroughOverlay(start), nullptr) << "the pointed button takes the press";
    // The button is 300 by 120, so its edges are 150 and 60 from its centre. The probes at 151 and
    // 61 lie one unit outside each side and must already be blocked.
    const engine::Vector2 elsewhere[] = {Centre(*lobby->second),   {start.x - 151, start.y},
                                         {start.x + 151, start.y}, {start.x, start.y + 61},
                                         {start.x, start.y - 61},  {540, 960}};
    for (engine::Vector2 p : elsewhere)
        EXPECT_NE(HitThroughOverlay(p), nullptr) << "dimmed at " << p.x << "," << p.y;

    const engine::Rect arrow = manager->GetOverlay().arrow->GetRect();
    EXPECT_FLOAT_EQ(arrow.x + arrow.width / 2, start.x);
    // Half the height, 60, leads from the centre to the top edge, and the gap is added to that.
    // The arrow's y is its lower edge, so it starts above the button and does not cover it.
    EXPECT_FLOAT_EQ(arrow.y, start.y + 60 + TutorialManager::ArrowGap) << "10 units over its top";
    EXPECT_EQ(manager->GetOverlay().missionText->Term(), "Tutorial/Start");
}

// The step and the store part on purpose. The presses take the step through 1, 2, 3 and 4, but
// only 1 and 4, the Trigger missions, are stored, so a player who quits within the chain gets it
// again from its first press.
TEST_F(TutorialTest, ATriggerMissionStoresTheNextStepAndAChainRunsWithoutStoring) {
    Boot();
    manager->MissionCompleteStepUp();
    manager->RunTutorialStep(1);  // the main screen's entry at step 1
    lobby->first->Click();
    // The next mission does not wait: it is shown at once and not stored.
    EXPECT_EQ(manager->TutorialStep(), 2);
    EXPECT_EQ(manager->CurrentButton(), &lobby->second->GetGameObject());
    EXPECT_EQ(StoredStep(), 1) << "a restart now resumes at the chain's start";
    lobby->second->Click();
    // The first two missions are both on the lobby, so the count only returns to 0 if each
    // subscription was taken back once.
    EXPECT_EQ(lobby->subscribed, 0);
    EXPECT_EQ(manager->CurrentWindow(), hero);
    EXPECT_TRUE(Overlaid()) << "a mission without text still dims and points";
    EXPECT_TRUE(manager->GetOverlay().missionText->Term().empty());
    // Called on the button directly, past the overlay that would block a real press on it.
    hero->second->Click();  // its other button is not the mission's, but reports all the same
    EXPECT_EQ(manager->TutorialStep(), 4);
    EXPECT_FALSE(Overlaid()) << "the next mission waits for the main screen";
    EXPECT_EQ(StoredStep(), 4);
    hero->first->Click();
    EXPECT_EQ(manager->TutorialStep(), 4) << "no mission runs: a press reports nothing";
    // Every completed step is reported, also the unstored 2 and 3, and the idle press above adds
    // nothing.
    EXPECT_EQ(_recorder.steps, (std::vector<std::string>{"0", "1", "2", "3"}));

    CountSeconds(1);
    Boot();
    EXPECT_EQ(manager->TutorialStep(), 4) << "stored on the device";
}

TEST_F(TutorialTest, TheLastMissionFinishesTheTutorialForGood) {
    Boot();
    // Step 4 is the last of the five missions, so there is no next step to go to.
    manager->RunTutorialStep(4);
    lobby->first->Click();
    EXPECT_EQ(manager->TutorialStep(), TutorialManager::FinishedStep);
    EXPECT_EQ(StoredStep(), -1);
    // The end is reported as a step of its own: first the completed 4, then -1.
    EXPECT_EQ(_recorder.steps, (std::vector<std::string>{"4", "-1"}));
    EXPECT_FALSE(Overlaid());
    // Both ways of moving the tutorial are tried, and both must leave a finished one alone.
    // Counting up from -1 would otherwise lead back to step 0.
    manager->RunTutorialStep(-1);
    manager->MissionCompleteStepUp();
    EXPECT_EQ(StoredStep(), -1) << "neither the lobby nor the battle starts it again";
    EXPECT_FALSE(Overlaid());
}

TEST_F(TutorialTest, AStepPastTheMissionsEndsTheTutorialAndAMissingButtonShowsNothing) {
    Boot();
    engine::LogCapture log;
    // Removed after the build, which had found the button, so the loss can only be noticed when
    // step 2 is run.
    _scene.DestroyImmediate(lobby->second->GetGameObject());
    manager->RunTutorialStep(2);
    EXPECT_FALSE(Overlaid());
    // Dimming the screen without an open button would lock the player in, so the mission is
    // skipped with a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // Valid steps are 0 to 4. A 9 is treated as the end: -1 is stored and reported, and the single
    // report shows that the mission without its button sent none.
    manager->RunTutorialStep(9);  // content with fewer missions than the stored step
    EXPECT_EQ(StoredStep(), -1);
    EXPECT_EQ(_recorder.steps, std::vector<std::string>{"-1"});
}

TEST(TutorialConfig, BadMissionsNameTheFileAndPath) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Window and Button go together: a mission may leave out both, as the battle step does, but a
    // window without a button is an error. MissionInfo may be empty but not absent.
    const Case cases[] = {
        {R"({})", "$.Missions: missing"},
        {R"({"Missions": []})", "$.Missions: expected at least one mission"},
        {R"({"Missions": [{"MissionInfo": "a", "MissionType": "Later"}]})",
         "$.Missions[0].MissionType: expected \"NoTrigger\" or \"Trigger\""},
        {R"({"Missions": [{"MissionInfo": "a", "MissionType": "Trigger", "Window": "W"}]})",
         "$.Missions[0].Button: missing"},
        {R"({"Missions": [{"MissionInfo": "a", "MissionType": "Trigger", "Window": "",
             "Button": "B"}]})",
         "$.Missions[0].Window: expected a window object's name"},
        {R"({"Missions": [{"MissionType": "Trigger"}]})", "$.Missions[0].MissionInfo: missing"},
    };
    for (const Case& c : cases) {
        content::ConfigReader reader = content::ConfigReader::FromText(c.json, "Tutorial.json");
        services::TutorialConfig config;
        EXPECT_FALSE(services::TutorialConfig::Load(reader, config)) << c.json;
        // rfind() with position 0 looks only at the start, so this tests for a prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(reader.Error().rfind(std::string("Tutorial.json: ") + c.expected, 0), 0u)
            << reader.Error();
        // A failed load must leave no mission behind, or a caller could run a half-read list.
        EXPECT_TRUE(config.Missions.empty());
    }
}

TEST(TutorialConfig, AMissionNamingWhatTheSceneLacksBuildsNothing) {
    struct Case {
        const char* window;
        const char* button;
        const char* expected;
    };
    // "Content" exists but carries no window component, so finding an object by name is not
    // enough. "Start/Content" names two existing objects in the wrong order, so a path is followed
    // from parent to child. Its expected text stops before the quoted name, as only the start is
    // compared.
    const Case cases[] = {
        {"Shop", "Buy", "Tutorial.json: $.Missions[0].Window: no window named \"Shop\""},
        {"Lobby", "Buy", "Tutorial.json: $.Missions[0].Button: no element named \"Buy\""},
        {"Content", "Start", "Tutorial.json: $.Missions[0].Window: no window named \"Content\""},
        {"Lobby", "Start/Content", "Tutorial.json: $.Missions[0].Button: no element named"},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so the objects of one cannot satisfy the lookup of the next.
        engine::Scene scene;
        engine::GameObject& ui = scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        engine::GameObject& lobby = UiBuild::Stretch(scene, "Lobby", ui.GetTransform());
        lobby.AddComponent<TwoButtonWindow>();
        engine::GameObject& content = UiBuild::Stretch(scene, "Content", lobby.GetTransform());
        UiBuild::Button(scene, "Start", content.GetTransform(), {0, 0}, {0, 0}, {10, 10}, "", {},
                        "", 0);
        services::TutorialConfig config;
        config.Source = "Tutorial.json";
        // Filled in by hand, without the reader: the last field is the mission's place in the
        // file, which the error joins to Source to name the spot.
        config.Missions.push_back(
            {"", services::TutorialMissionType::Trigger, c.window, c.button, "$.Missions[0]"});
        std::string error;
        // Counted just before the build. An equal count afterwards shows that a refused config
        // leaves no part of the overlay in the scene.
        const int objects = scene.ObjectCount();
        EXPECT_EQ(services::TutorialBuilder::Build(scene, ui.GetTransform(), config, error),
                  nullptr);
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        EXPECT_EQ(scene.ObjectCount(), objects);
    }
}

}  // namespace
