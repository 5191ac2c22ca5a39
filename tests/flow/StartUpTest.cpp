/*
 * Builds the game from its content folder and checks what the first frames make of it, with intact
 * content, with broken content and with a damaged cloud store. Build fills the engine's scene and
 * returns either an entry point or an error text; the state machine is then driven by running
 * frames by hand. A test that wants to disturb start-up must therefore act before Build, or
 * between Build and the first RunFrame. Two of the fixtures dispose the container in TearDown, so
 * that one test's bindings do not reach the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/drops/DropController.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "core/LoadingScreenToStart.h"
#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/InitializeGameState.h"
#include "flow/MetaGameState.h"
#include "save/SaveSystem.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"
#include "states/GameStateMachine.h"
#include "support/PastTutorial.h"

namespace {

using olm::states::GameStateMachine;

// Leaves building to the test instead of doing it in SetUp, so a test can change the scene or
// start capturing the log before the first frame.
class StartUp : public ::testing::Test {
  protected:
    engine::Engine engine;

    flow::EntryPoint& Build() {
        auto result = content::GameScene::Build(engine.GetScene(),
                                                content::GameScene::DefaultContentDirectory());
        // An EXPECT, because gtest's ASSERT macros can only be used in functions returning void.
        EXPECT_TRUE(result.error.empty()) << result.error;
        support::StartPastTheTutorial(*result.entryPoint);
        return *result.entryPoint;
    }
    void TearDown() override {
        if (auto* c = &olm::quillon::Container::Initialize(false)) c->Dispose();
    }
};

TEST_F(StartUp, ReachesTheLobbyInTheFirstFrameAndHidesTheStartScreenOnce) {
    flow::EntryPoint& entry = Build();
    engine.RunFrame(1.0f / 60.0f);
    GameStateMachine* machine = entry.GetGameStateMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->IsActiveState<flow::MetaGameState>());
    auto* startScreen = entry.GetReferences().loadingScreenToStart.Get();
    EXPECT_TRUE(startScreen->GetGameObject().ActiveSelf()) << "switched on by the entry point";
    EXPECT_EQ(startScreen->HideCount(), 1);
    // Half a second of further frames, to show that the hide is not repeated once the lobby is
    // running.
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(startScreen->HideCount(), 1);
}

// Every controller a battle needs can be built from what start-up binds: a missing binding
// shows up here rather than as a null at the first battle.
TEST_F(StartUp, TheContainerBuildsEveryBattleController) {
    flow::EntryPoint& entry = Build();
    // Capturing starts after Build, so the error count below covers the first frame and the
    // Resolve calls, not the loading of content.
    engine::LogCapture log;
    engine.RunFrame(1.0f / 60.0f);
    olm::quillon::Container& c = *entry.GetContainer();
    // EXPECT rather than ASSERT throughout, so that one run lists every missing binding instead of
    // stopping at the first.
    EXPECT_NE(c.Resolve<battle::PlayerController>(), nullptr);
    EXPECT_NE(c.Resolve<battle::MonstersController>(), nullptr);
    EXPECT_NE(c.Resolve<battle::WaveSpawnController>(), nullptr);
    EXPECT_NE(c.Resolve<battle::DropController>(), nullptr);
    EXPECT_NE(c.Resolve<skills::SkillProvider>(), nullptr);
    EXPECT_NE(c.Resolve<skills::PlayerSkillsController>(), nullptr);
    EXPECT_NE(c.Resolve<economy::BankController>(), nullptr);
    EXPECT_NE(c.Resolve<economy::EnergyController>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

TEST_F(StartUp, WithoutTheStartScreenTheGameStaysInInitialisation) {
    flow::EntryPoint& entry = Build();
    // Removed after Build but before the first frame, which is when start-up would otherwise go
    // through to the lobby, as the first test shows.
    engine.GetScene().DestroyImmediate(
        entry.GetReferences().loadingScreenToStart.Get()->GetGameObject());
    engine.RunFrame(1.0f / 60.0f);
    ASSERT_NE(entry.GetGameStateMachine(), nullptr);
    EXPECT_TRUE(entry.GetGameStateMachine()->IsActiveState<flow::InitializeGameState>());
}

TEST_F(StartUp, ABattleAndBackReentersTheLobbyWithTheSameStateObject) {
    flow::EntryPoint& entry = Build();
    engine.RunFrame(1.0f / 60.0f);
    GameStateMachine& machine = *entry.GetGameStateMachine();
    // The lobby is already active here; entering it again is a way to get its state object. The
    // count is read after this call, so the later check for entered + 1 measures only the return
    // from the battle.
    auto* lobby = machine.Enter<flow::MetaGameState>();
    int entered = lobby->EnterCount();
    // A null chapter is enough because no frame runs while the battle state is active; the test
    // looks only at the transitions.
    auto* core = machine.Enter<flow::CoreGameState, battle::Chapter*>(nullptr);
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(machine.IsActiveState<flow::CoreGameState>());
    // Comparing pointers shows that the machine reuses its state object, and the count below shows
    // that the object was really entered again.
    EXPECT_EQ(machine.Enter<flow::MetaGameState>(), lobby);
    EXPECT_EQ(lobby->EnterCount(), entered + 1);
}

}  // namespace

namespace {

// A copy of the real content with one file replaced, in a folder of its own.
class BrokenContent : public ::testing::Test {
  protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "grove-broken-content";
    // Starts from a fresh copy each time, which also undoes an earlier Replace; one of the tests
    // calls it again for every case.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::copy(content::GameScene::DefaultContentDirectory(), dir,
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Replaces only the first occurrence of `from`. The whole file is read into memory before the
    // output stream truncates it, and a text that is not found fails the test, so a content change
    // cannot quietly turn a case into a test of intact files.
    void Replace(const char* file, const std::string& from, const std::string& to) {
        std::ifstream in(dir / file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(dir / file) << text;
    }
};

TEST_F(BrokenContent, StopsStartUpNamingTheFileAndPathAndBuildsNothing) {
    // Keeps the JSON well formed while giving Health the wrong type: `"Health": 2` would become
    // `"Health": "lots", "x": 2`, with the old value moved to a key named x. The error must
    // therefore come from checking the value, not from parsing.
    Replace("MonsterTypeMultiplyConfig.json", "\"Health\"", "\"Health\": \"lots\", \"x\"");
    engine::Engine engine;
    auto result = content::GameScene::Build(engine.GetScene(), dir);
    EXPECT_EQ(result.entryPoint, nullptr);
    EXPECT_NE(result.error.find("MonsterTypeMultiplyConfig.json"), std::string::npos)
        << result.error;
    EXPECT_NE(result.error.find("Health"), std::string::npos) << result.error;
    // An empty scene shows that a refused build leaves no half-made objects behind.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
}

TEST_F(BrokenContent, ANumberOrNestingBeyondTheReadersStopsStartUpWithTheFileAndPath) {
    struct Case {
        const char* file;
        std::string from, to;
        const char* expected;
    };
    // 1e999 is beyond the largest double, about 1.8e308, so the parser itself reports the
    // overflow. A key containing a slash is expected in the bracketed form of the path. In the
    // last case a hundred opening brackets pass the limit of 64 levels before the reader can get
    // to the missing closing ones.
    const Case cases[] = {
        {"chapters/Chapter1.json", R"("ChestSpawnTime": 60)", R"("ChestSpawnTime": 1e999)",
         "Chapter1.json: not valid JSON (number overflow parsing '1e999' at $.ChestSpawnTime)"},
        {"localization/Common.json", R"("English": "Loading...")", R"("English": -1e999)",
         R"(Common.json: $: not valid JSON: number overflow parsing '-1e999' at $["UI/Loading"])"},
        {"items/AllItemsConfigs.json", "[", std::string(100, '['),
         "AllItemsConfigs.json: not valid JSON (nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Restores the content left changed by the previous case, so each error comes from a
        // single replacement.
        SetUp();
        Replace(c.file, c.from, c.to);
        // A new engine for each case keeps the object count below free of anything from an earlier
        // build.
        engine::Engine engine;
        auto result = content::GameScene::Build(engine.GetScene(), dir);
        EXPECT_EQ(result.entryPoint, nullptr);
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
        EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
    }
}

}  // namespace

namespace {

// The game's own start-up on a private home whose cloud store file is damaged.
class DamagedCloudStore : public ::testing::Test {
  protected:
    std::filesystem::path home = std::filesystem::temp_directory_path() / "grove-damaged-cloud";
    engine::Engine engine;

    void SetUp() override {
        // The values are copied into strings before setenv runs, since changing the environment
        // can invalidate the pointers getenv returned.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        std::filesystem::remove_all(home);
        // An ofstream does not create missing folders, so the store's folder has to exist before
        // the file is written.
        std::filesystem::create_directories(home / "data" / "grovewarden");
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        // One byte repeated 4096 times: the file exists and is not empty, but it does not begin
        // with the header of an SQLite database.
        std::ofstream(home / "data" / "grovewarden" / "cloud.sqlite", std::ios::binary)
            << std::string(4096, '\x5a');
    }
    void TearDown() override {
        if (auto* c = &olm::quillon::Container::Initialize(false)) c->Dispose();
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

  private:
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(DamagedCloudStore, IsReportedOnceAndTheGamePlaysOnToTheLobby) {
    // Created before Build so that a warning given while the stores are being opened is captured
    // too.
    engine::LogCapture log;
    auto built =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    ASSERT_TRUE(built.error.empty()) << built.error;
    support::StartPastTheTutorial(*built.entryPoint);
    engine.RunFrame(1.0f / 60.0f);
    GameStateMachine& machine = *built.entryPoint->GetGameStateMachine();
    ASSERT_TRUE(machine.IsActiveState<flow::MetaGameState>())
        << machine.ActiveStateType().FullName();
    // An endless record and the lobby again: the rating write and the lobby's reads stay quiet.
    olm::quillon::Container& c = *built.entryPoint->GetContainer();
    battle::Chapter* endless = c.Resolve<battle::AllChaptersConfig>()->Find(-1);
    ASSERT_NE(endless, nullptr);
    c.Resolve<battle::ChapterProgressController>()->ChapterComplete(*endless, 3);
    machine.Enter<flow::MetaGameState>();
    // Two seconds of frames, time for a repeated report to appear if the store were tried again.
    for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    std::string reported;
    // Counts every line of Warning level or above, whatever its subject, so an unrelated warning
    // fails the test as well; `reported` collects the texts to show which lines they were.
    int cloudLines = 0;
    for (const auto& entry : log.Entries())
        if (entry.level >= engine::LogLevel::Warning) {
            ++cloudLines;
            reported += entry.message + "\n";
        }
    EXPECT_EQ(cloudLines, 1) << reported;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cloud store unavailable"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cloud.sqlite"));
    auto* save = built.entryPoint->GetContainer()->Resolve<save::SaveSystem>();
    ASSERT_NE(save, nullptr);
    // The device save is kept apart from the cloud store, so it must have loaded despite the
    // damage.
    EXPECT_TRUE(save->IsLoaded()) << "the device save store is unaffected";
}

}  // namespace
