// When the save reaches the device: at the end of the frame of any change outside a running
// battle (the result window's reward included), at once on exit, and inside a battle with the
// counted second. The game clock is paused where it matters, so the once-a-second save cannot
// hide a missing write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "container/Container.h"
#include "core/GlobalTimer.h"
#include "economy/bank/BankController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/MetaGameState.h"
#include "play/hud/SaveBannerView.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/RewardCoreState.h"
#include "play/states/WaveBattleState.h"
#include "save/DeviceSaveStore.h"
#include "save/NameField.h"
#include "save/SaveSlots.h"
#include "save/SaveSystem.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"
#include "support/PastTutorial.h"

namespace {

using save::NameField;

// Runs the whole game on a private home folder and compares two views of a save field: the live
// value held by SaveSystem (InMemory) and the one loaded afresh from the device store (OnDevice).
// SetUp ends in the lobby with the start-up writes done and the game clock paused, so a test
// begins from a settled save.
class SaveTriggersTest : public ::testing::Test {
  protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    void SetUp() override {
        // The test's name is part of the folder name, so tests running side by side in separate
        // processes do not share a save.
        _home = std::filesystem::temp_directory_path() /
                ("grove-save-now-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_home);
        // Both variables must be set before Build, so that stores located through them open under
        // _home and not in the user's own folders.
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
        auto built = content::GameScene::Build(_engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        ASSERT_TRUE(built.error.empty()) << built.error;
        _entry = built.entryPoint;
        support::StartPastTheTutorial(*_entry);
        _engine.RunFrame(FrameSeconds);
        _c = _entry->GetContainer();
        ASSERT_NE(_c, nullptr);
        ASSERT_TRUE(Game().IsActiveState<flow::MetaGameState>());
        Frame();  // whatever start-up stored is written now
        Get<core::GlobalTimer>().Pause();
    }
    void TearDown() override {
        // _c is still null if an ASSERT ended SetUp early. Dispose runs here while _engine and its
        // scene still exist, because the fixture's members are destroyed only after TearDown.
        if (_c) _c->Dispose();
        // With an error_code, remove_all reports a failure instead of throwing, so a leftover
        // folder cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(_home, ignored);
    }

    template <class T>
    T& Get() {
        T* object = _c->Resolve<T>();
        EXPECT_NE(object, nullptr);
        return *object;
    }
    olm::states::GameStateMachine& Game() { return *_entry->GetGameStateMachine(); }
    void Frame() { _engine.RunFrame(FrameSeconds); }

    // The value as the device store holds it, read back from its file.
    double OnDevice(NameField field) {
        // A new SaveSlots loads the store on every call, so the result does not depend on the
        // values SaveSystem is holding.
        save::SaveSlots::LoadResult stored =
            save::SaveSlots(*Get<save::DeviceSaveStore>().Store()).Load();
        EXPECT_EQ(stored.State, save::SaveSlots::Outcome::Loaded) << stored.Error;
        const auto found = stored.Data.saveFields.find(std::string(save::ToString(field)));
        // An absent or empty field reads as -1, the same fallback InMemory uses, so a field
        // missing on both sides compares equal and its first write shows up as a change from -1.
        if (found == stored.Data.saveFields.end() || found->second.empty()) return -1.0;
        return std::stod(found->second);
    }
    double InMemory(NameField field) {
        return Get<save::SaveSystem>().GetValue<double>(field).value_or(-1.0);
    }
    void EnterBattle() {
        battle::Chapter* first = Get<battle::AllChaptersConfig>().ChaptersMap.at(1);
        Game().Enter<flow::CoreGameState, battle::Chapter*>(first);
        auto& battle = Get<battle::BattleStateMachine>();
        // At 1/60 s a frame, 600 frames allow ten seconds for the wave state to begin; the loop
        // ends as soon as it is active.
        for (int i = 0; i < 600 && !battle.IsActiveState<battle::WaveBattleState>(); ++i) Frame();
        ASSERT_TRUE(battle.IsActiveState<battle::WaveBattleState>()) << "the battle never started";
    }

    engine::Engine _engine;
    flow::EntryPoint* _entry = nullptr;
    olm::quillon::Container* _c = nullptr;

  private:
    std::filesystem::path _home;
};

TEST_F(SaveTriggersTest, ALobbyChangeIsOnTheDeviceAtTheEndOfItsFrame) {
    struct Case {
        const char* name;
        NameField field;
        std::function<void(economy::BankController&)> change;
    };
    // The cases share one running game, so balances carry over: the 40 gold of the third case is
    // added to what the first left after spending 7. That is why `before` is read again for each
    // case.
    const Case cases[] = {
        {"SpendingGold", NameField::PlayerGold, [](auto& bank) { bank.SpendGold(7); }},
        {"SpendingEmeralds", NameField::Emeralds, [](auto& bank) { bank.SpendEmeralds(2); }},
        {"AClaimedReward", NameField::PlayerGold, [](auto& bank) { bank.RecieveGold(40, false); }},
        {"APurchase", NameField::Emeralds, [](auto& bank) { bank.RecieveEmeralds(100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double before = OnDevice(c.field);
        c.change(Get<economy::BankController>());
        // Checked before the frame runs: memory has already moved away from the stored value, so
        // the equality after Frame() needs a real write and cannot hold just because nothing
        // changed.
        ASSERT_NE(InMemory(c.field), before);
        Frame();
        EXPECT_EQ(OnDevice(c.field), InMemory(c.field));
    }
}

TEST_F(SaveTriggersTest, TheBattleRewardIsOnTheDeviceAsTheResultWindowShows) {
    engine::LogCapture quiet;
    EnterBattle();
    // Read from memory because during a battle the device may lag behind until the counted second.
    const double before = InMemory(NameField::PlayerGold);
    Get<olm::states::CoreStateMachine>().Enter<battle::RewardCoreState, bool>(true);
    ASSERT_GT(InMemory(NameField::PlayerGold), before) << "a victory pays gold";
    Frame();
    EXPECT_EQ(OnDevice(NameField::PlayerGold), InMemory(NameField::PlayerGold));
}

TEST_F(SaveTriggersTest, ARunningBattleWaitsForTheCountedSecond) {
    engine::LogCapture quiet;
    EnterBattle();
    // Paused again once the battle is running, whatever entering it did to the clock, so that no
    // counted second can fall within the next two frames.
    Get<core::GlobalTimer>().Pause();
    Frame();
    const double before = OnDevice(NameField::PlayerGold);
    Get<economy::BankController>().RecieveGold(5, true);  // a coin picked up
    Frame();
    EXPECT_EQ(OnDevice(NameField::PlayerGold), before) << "no write in a battle frame";
    Get<core::GlobalTimer>().Unpause();
    // 70 frames of 1/60 s are about 1.17 s, enough to cross a whole second wherever the count
    // stood when the clock was paused.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(OnDevice(NameField::PlayerGold), InMemory(NameField::PlayerGold));
    Game().Enter<flow::MetaGameState>();  // out of the battle, as the window does on closing
}

TEST_F(SaveTriggersTest, SaveNowWritesWithoutAnotherFrame) {
    Get<economy::BankController>().RecieveGold(25, false);
    // No Frame() follows, so the end-of-frame save cannot be what makes the values match.
    _entry->SaveNow();
    EXPECT_EQ(OnDevice(NameField::PlayerGold), InMemory(NameField::PlayerGold));
}

// A store whose header is damaged under the running game: the banner comes up over the lobby
// with the store's reason, and goes once a write succeeds again.
TEST_F(SaveTriggersTest, TheSaveBannerShowsWhileWritesFailAndSaysWhy) {
    battle::SaveBannerView* banner = _entry->GetReferences().saveBanner.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->IsShown());
    {
        // Opening with in and out together keeps the existing contents, so only the first 100
        // bytes are overwritten. The enclosing braces close the stream, which flushes those bytes
        // before the game next writes.
        std::fstream store(Get<save::DeviceSaveStore>().Store()->Path(),
                           std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(store.is_open());
        store.write(std::string(100, 'x').data(), 100);
    }
    engine::LogCapture quiet;
    Get<economy::BankController>().RecieveGold(5, false);
    Frame();
    ASSERT_TRUE(Get<save::SaveSystem>().Health().Failing());
    // The previous frame made the write fail; one more lets the banner see that state even if it
    // updates before the save does.
    Frame();
    ASSERT_TRUE(banner->IsShown());
    EXPECT_FALSE(banner->Reason().empty());
    const engine::Transform* text = banner->GetGameObject().GetTransform().Find("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetGameObject().GetComponent<engine::Text>()->Term(), "Save/CannotSave");

    // Success is reported directly to Health, without repairing the file here, so this part checks
    // only how the banner reacts to recovery.
    Get<save::SaveSystem>().Health().Succeeded();
    Frame();
    EXPECT_FALSE(banner->IsShown());
}

}  // namespace
