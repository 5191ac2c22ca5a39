/*
 * Builds the real game scene from the default content directory, runs one frame, then checks that
 * the entry point's container resolves the boss controller and the four services that monster
 * skills are given.
 */
#include <gtest/gtest.h>

#include "battle/bosses/BossController.h"
#include "battle/monster_skills/MonsterSkillServices.h"
#include "container/Container.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"

namespace battle {
namespace {

// What a boss fight resolves at run time is bound by the real start-up.
TEST(BossStartUpTest, TheContainerBuildsTheBossControllerAndEverySkillCollaborator) {
    engine::Engine engine;
    auto result =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    // Stops the test on a failed build, because the entry point is dereferenced below.
    ASSERT_TRUE(result.error.empty()) << result.error;
    // Capturing starts after the build, so the check at the end covers the first frame and the
    // resolving.
    engine::LogCapture log;
    engine.RunFrame(1.0f / 60.0f);
    olm::quillon::Container& container = *result.entryPoint->GetContainer();

    EXPECT_NE(container.Resolve<BossController>(), nullptr);
    const skills::MonsterSkillServices services = skills::MonsterSkillServices::Resolve(container);
    EXPECT_NE(services.PlayerController, nullptr);
    EXPECT_NE(services.GlobalTimer, nullptr);
    EXPECT_NE(services.MonstersController, nullptr);
    EXPECT_NE(services.PointsProvider, nullptr);
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    container.Dispose();
}

}  // namespace
}  // namespace battle
