// The lobby offers the developer's button and chapter choice only where developer tools are
// shown (the simulator, tests and a window started with --dev); a player's lobby has neither.
#include <gtest/gtest.h>

#include <string_view>

#include "battle_states/GameFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "play/devtools/ChapterChoiceWindow.h"
#include "play/devtools/DeveloperPanel.h"

namespace battle::test {
namespace {

// Searches depth first, testing each child before its descendants, and returns the first match.
// The name of the starting transform itself is not tested, so a root object is never the result.
engine::GameObject* FindNamed(engine::Transform& t, std::string_view name) {
    for (engine::Transform* child : t.Children()) {
        if (child->GetGameObject().GetName() == name) return &child->GetGameObject();
        if (engine::GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// The parameter says whether developer tools are shown: true for the developer's lobby, false for
// a player's.
class DeveloperTools : public GameFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        // Set before the base SetUp boots the game, so that the lobby comes up with the setting
        // already in force.
        DeveloperPanel::SetToolsShown(GetParam());
        GameFixture::SetUp();
    }
    void TearDown() override {
        GameFixture::TearDown();
        // The setting is static and outlives the fixture, so it is put back to true for whatever
        // test runs next in this process.
        DeveloperPanel::SetToolsShown(true);
    }
    engine::GameObject* DeveloperButton() {
        for (engine::GameObject* root : game->GetEngine().GetScene().GetRootGameObjects())
            if (engine::GameObject* found = FindNamed(root->GetTransform(), "DeveloperButton"))
                return found;
        return nullptr;
    }
};

TEST_P(DeveloperTools, TheLobbyOffersThemOnlyWhereShown) {
    const bool shown = GetParam();
    engine::GameObject* button = DeveloperButton();
    // The button must exist in both cases; a player's lobby keeps it inactive in the hierarchy
    // instead of leaving it out.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ActiveInHierarchy(), shown);
    auto* choice = Window<ChapterChoiceWindow>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->IsShown(), shown);

    // No press reaches either of them in a player's lobby.
    PlaySeconds(1.0f);
    // Reachable works on the screen as PlaySeconds last collected it; plain Frames would leave it
    // empty. The button is recognised by the address of its game object, and the one comparison
    // after the loop covers both cases: reached when shown, not reached when hidden.
    bool buttonReached = false;
    for (const engine::UiScreen::Reach& reach : screen.Reachable()) {
        buttonReached = buttonReached || &reach.selectable->GetGameObject() == button;
        for (int chapter : Get<DeveloperPanel>().ChapterNumbers())
            EXPECT_NE(reach.button, choice->ButtonFor(chapter)) << "chapter " << chapter;
    }
    EXPECT_EQ(buttonReached, shown);
}

INSTANTIATE_TEST_SUITE_P(Window, DeveloperTools, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             // Names the two runs Developer and Player in the test output, in
                             // place of bare indices.
                             return param.param ? "Developer" : "Player";
                         });

}  // namespace
}  // namespace battle::test
