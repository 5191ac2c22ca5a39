#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WindowVisibility.h"

namespace {

// Triggers set between two reads of a window: the last one asked for decides, whichever
// order the reader looks at them in (a hide for the cards just picked and a show for the next
// level-up come in the same frame).
TEST(WindowVisibility, TheLastTriggerSetBetweenTwoReadsWins) {
    struct Case {
        std::vector<std::string> triggers;
        bool shownAfter;
    };
    const Case cases[] = {
        {{"Show"}, true},
        {{"Show", "Hide"}, false},
        {{"Hide", "Show"}, true},
        {{"Show", "Hide", "Show"}, true},
        {{"Hide", "Show", "Hide"}, false},
        {{}, true},
    };
    for (const Case& c : cases) {
        engine::Scene scene;
        engine::GameObject& window = scene.CreateGameObject("Window");
        auto& animator = window.AddComponent<engine::Animator>();
        animator.SetTrigger("Show");
        animator.SetTrigger("Hide");
        engine::WindowVisibility visibility;
        animator.ResetTrigger("Hide");
        visibility.Read(window, true, 0.0);  // shown before the frame under test
        for (const std::string& trigger : c.triggers) animator.SetTrigger(trigger);
        visibility.Read(window, true, 1.0);
        std::string sequence;
        for (const std::string& trigger : c.triggers) sequence += trigger + " ";
        EXPECT_EQ(visibility.ShownSeconds(window, 1.0) >= 0.0, c.shownAfter) << sequence;
        // Long after, a hidden window is no longer drawn and a shown one is.
        EXPECT_EQ(visibility.Read(window, true, 5.0).drawn, c.shownAfter) << sequence;
    }
}

}  // namespace
