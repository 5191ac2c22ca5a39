#include <gtest/gtest.h>

#include <string>

#include "flow/GameAssets.h"
#include "flow/GameScene.h"

namespace {

// Every shipped term reads in all six languages, so no player meets a raw key.
TEST(Terms, EveryShippedTermHasAllSixLanguages) {
    flow::GameAssets assets;
    std::string error;
    ASSERT_TRUE(content::GameScene::LoadAssets(GROVE_CONTENT_DIR, assets, error)) << error;
    ASSERT_TRUE(assets.localization.HasTerm("UI/Loading"));
    for (const auto& incomplete : assets.localization.CheckComplete())
        ADD_FAILURE() << incomplete.Term << " lacks " << incomplete.Missing.size()
                      << " language(s)";
}

// Titles the result window and the chapter choice show come from the chapters themselves.
TEST(Terms, EveryChapterTitleIsATerm) {
    flow::GameAssets assets;
    std::string error;
    ASSERT_TRUE(content::GameScene::LoadAssets(GROVE_CONTENT_DIR, assets, error)) << error;
    for (const auto& [number, chapter] : assets.chapters.ChaptersMap)
        EXPECT_TRUE(assets.localization.HasTerm(chapter->ChapterName))
            << "chapter " << number << ": " << chapter->ChapterName;
}

}  // namespace
