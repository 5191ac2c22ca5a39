/*
 * Boots the real content scene for one frame and checks that the battle's windows can then be
 * found in the engine object registry and their mediators in the container. It ends by showing and
 * hiding the HUD once through its mediator, and expects no error in the log from the first frame
 * on.
 */
#include <gtest/gtest.h>

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "play/hud/AttentionMessageWindow.h"
#include "play/hud/AttentionUIMediator.h"
#include "play/hud/BattleHUD.h"
#include "play/hud/BattleHudMediator.h"
#include "play/hud/DamageTextMediator.h"
#include "play/hud/DamageTextView.h"
#include "play/rewards/CompleteWindow.h"
#include "play/rewards/CompleteWindowMediator.h"
#include "play/rewards/ResourcesInformationWindow.h"
#include "play/rewards/RewardController.h"

namespace {

// The real start-up publishes every battle window and builds the HUD's and reward's mediators.
TEST(HudWiring, StartUpPublishesTheBattleWindowsAndBuildsTheirMediators) {
    engine::Engine engine;
    auto result =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    ASSERT_NE(result.entryPoint, nullptr) << result.error;
    // The capture starts after the scene is built and before the first frame, so the error count
    // at the end covers start-up, the lookups and the show and hide, but not the building.
    engine::LogCapture log;
    engine.RunFrame(1.0f / 60.0f);
    // As in the battle flow tests, the container is asked for only once the first frame has run.
    olm::quillon::Container& c = *result.entryPoint->GetContainer();
    olm::quillon::EngineObjectContainer& objects = c.GetEngineObjectContainer();

    battle::BattleHUD* hud = nullptr;
    battle::AttentionMessageWindow* attention = nullptr;
    battle::DamageTextView* damageText = nullptr;
    battle::CompleteWindow* complete = nullptr;
    battle::ResourcesInformationWindow* information = nullptr;
    EXPECT_TRUE(objects.TryGetObject(hud));
    EXPECT_TRUE(objects.TryGetObject(attention));
    EXPECT_TRUE(objects.TryGetObject(damageText));
    EXPECT_TRUE(objects.TryGetObject(complete));
    EXPECT_TRUE(objects.TryGetObject(information));

    EXPECT_NE(c.Resolve<battle::RewardController>(), nullptr);
    EXPECT_NE(c.Resolve<battle::CompleteWindowMediator>(), nullptr);
    EXPECT_NE(c.Resolve<battle::AttentionUIMediator>(), nullptr);
    EXPECT_NE(c.Resolve<battle::DamageTextMediator>(), nullptr);
    auto* mediator = c.Resolve<battle::BattleHudMediator>();
    ASSERT_NE(mediator, nullptr);
    // A failed EXPECT_TRUE above lets the test go on, so the pointer is asserted here before it is
    // used.
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f)
        << "the HUD waits hidden in the lobby";
    mediator->Show();
    EXPECT_EQ(hud->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    mediator->Hide();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
    // Dispose comes after the last use of the mediators and while the engine and its scene still
    // exist.
    c.Dispose();
}

}  // namespace
