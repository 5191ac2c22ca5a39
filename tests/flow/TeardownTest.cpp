#include <gtest/gtest.h>

#include <memory>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "container/Container.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/WaveBattleState.h"
#include "states/GameStateMachine.h"

namespace {

// Closing the game in the middle of a battle: the skills, owned by the configuration
// assets, outlive the container's objects, and must not reach into a freed game clock on
// their way out (the sanitizer build catches that).
TEST(Teardown, QuittingInTheMiddleOfABattleFreesEverythingSafely) {
    engine::LogCapture quiet;
    auto engine = std::make_unique<engine::Engine>();
    auto result = content::GameScene::Build(engine->GetScene(),
                                            content::GameScene::DefaultContentDirectory());
    ASSERT_NE(result.entryPoint, nullptr) << result.error;
    engine->RunFrame(1.0f / 60.0f);
    flow::EntryPoint& entry = *result.entryPoint;
    auto* chapters = entry.GetContainer()->Resolve<battle::AllChaptersConfig>();
    ASSERT_NE(chapters, nullptr);
    battle::Chapter* first = chapters->ChaptersMap.at(1);
    auto* core = entry.GetGameStateMachine()->Enter<flow::CoreGameState, battle::Chapter*>(first);
    ASSERT_NE(core, nullptr);
    auto* battle = entry.GetContainer()->Resolve<battle::BattleStateMachine>();
    ASSERT_NE(battle, nullptr);
    for (int i = 0; i < 600 && !battle->IsActiveState<battle::WaveBattleState>(); ++i)
        engine->RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(battle->IsActiveState<battle::WaveBattleState>()) << "the battle never started";
    for (int i = 0; i < 120; ++i) engine->RunFrame(1.0f / 60.0f);  // the bow is reloading
    ASSERT_TRUE(entry.GetGameStateMachine()->IsActiveState<flow::CoreGameState>());
    engine.reset();
}

}  // namespace
