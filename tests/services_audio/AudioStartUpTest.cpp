/*
 * Builds the scene from the default content directory, runs its first half second and compares the
 * audio controller resolved from the container with the one found in the object registry.
 */
#include <gtest/gtest.h>

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "outlets/audio/AudioController.h"

namespace {

// The scene's controller is the one the container hands out and the registry publishes, and
// its music starts through the real start-up.
TEST(AudioStartUp, TheSceneControllerIsBoundPublishedAndPlaysMusic) {
    engine::Engine engine;
    auto built =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    ASSERT_NE(built.entryPoint, nullptr) << built.error;
    // Thirty frames at 60 per second give 0.5 s, enough to pass the 0.3 s delay before the music
    // starts.
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60.0f);
    olm::quillon::Container& container = *built.entryPoint->GetContainer();
    services::AudioController* published = nullptr;
    ASSERT_TRUE(container.Resolve<olm::quillon::EngineObjectContainer>()->TryGetObject(published));
    EXPECT_EQ(container.Resolve<services::AudioController>(), published);
    EXPECT_TRUE(published->IsSoundEnabled());
    EXPECT_TRUE(published->IsMusicEnabled());
    // A countdown above 0 shows that a track was chosen and its length loaded.
    EXPECT_GT(published->CurTimeToSwitch(), 0.0f);
    EXPECT_GE(published->RndClip(), 0);
    // Disposed explicitly while the engine and its scene still exist.
    container.Dispose();
}

}  // namespace
