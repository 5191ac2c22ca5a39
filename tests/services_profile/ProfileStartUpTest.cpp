/*
 * Runs the game's own scene build with the default content and checks that the profile window
 * works through the state machine. Entering the main state shows the window with filled lists; its
 * close button brings the machine back to the empty state, which leaves the window hidden and its
 * lists empty.
 */
#include <gtest/gtest.h>

#include "container/Container.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "services/profile/EmptyPlayerInfoState.h"
#include "services/profile/MainPlayerInfoState.h"
#include "services/profile/PlayerInfoStateMachine.h"
#include "services/profile/PlayerInformationController.h"
#include "services/profile/PlayerInformationWindow.h"

namespace services {
namespace {

class ProfileStartUp : public ::testing::Test {
  protected:
    // The container is reached through a static accessor, so it is disposed here to keep one
    // test's bindings from reaching the next.
    void TearDown() override {
        if (auto* c = &olm::quillon::Container::Initialize(false)) c->Dispose();
    }
    engine::Engine engine;
};

TEST_F(ProfileStartUp, TheOpenStateShowsTheRealListsAndCloseReturnsToTheClosedState) {
    auto result =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    // Stops here on a failed build, since the entry point is dereferenced below.
    ASSERT_TRUE(result.error.empty()) << result.error;
    // Runs one frame before anything is resolved, so that the start-up work has happened by the
    // time the profile is read.
    engine.RunFrame(1.0f / 60.0f);
    olm::quillon::Container& c = *result.entryPoint->GetContainer();
    auto* profile = c.Resolve<PlayerInformationController>();
    auto* machine = c.Resolve<PlayerInfoStateMachine>();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(profile->AvatarName(), "First") << "initialised at start-up";

    machine->Enter<MainPlayerInfoState>();
    PlayerInformationWindow* window =
        result.entryPoint->GetReferences().playerInformationWindow.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(window->AvatarElements().empty());
    EXPECT_EQ(window->CurrentAvatarIcon(), profile->GetAvatarIcon());
    window->CloseButton()->Click();
    EXPECT_TRUE(machine->IsActiveState<EmptyPlayerInfoState>());
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(window->AvatarElements().empty());
}

}  // namespace
}  // namespace services
