/*
 * Checks when a window sets itself up, listens to its button and tears down, both with animation
 * waits and without. TestWindow records its set-up and disposal hooks in a trace and passes button
 * clicks on to an event that the fixture counts. A click that leaves the count unchanged therefore
 * shows that the window is not subscribed at that moment. The last test covers the loading screen,
 * where showing it again while open needs no wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LoadingScreen.h"
#include "core/UIWindow.h"
#include "engine/core/Engine.h"
#include "engine/event/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace {

// A window with one button, wired the way every concrete window is.
class TestWindow : public core::UIWindow {
  public:
    engine::Button* button = nullptr;
    engine::Event<> OnCloseClicked;
    std::vector<std::string> trace;

  protected:
    void Initialize() override { trace.push_back("Initialize"); }
    void OnDispose() override { trace.push_back("OnDispose"); }
    // Subscribe and Unsubscribe must name the same method and object, or the handler added on
    // showing would stay attached after hiding.
    void Subscribe() override { button->OnClick.Add<&TestWindow::Close>(this); }
    void Unsubscribe() override { button->OnClick.Remove<&TestWindow::Close>(this); }

  private:
    void Close() { OnCloseClicked.Invoke(); }
};

class UIWindowTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    // Members are initialised in declaration order: the object needs the engine, and both
    // components need the object.
    engine::GameObject& object = engine.GetScene().CreateGameObject("Window");
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    TestWindow& window = object.AddComponent<TestWindow>();
    int closes = 0;

    // Sets the button before a test can show the window, because Subscribe dereferences that
    // pointer.
    void SetUp() override {
        window.button = &engine.GetScene()
                             .CreateGameObject("Close", &object.GetTransform())
                             .AddComponent<engine::Button>();
        window.OnCloseClicked.AddCallback([this] { ++closes; });
    }
    // 0.1 s of real time per frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(0.1f);
    }
};

TEST_F(UIWindowTest, ShowWithPromiseWaitsHalfARealSecondEvenWhenTimeIsFrozen) {
    // Scaled time stands still from here on, so only real time can end the wait.
    engine.GetTime().SetTimeScale(0.0f);
    bool resolved = false;
    window.ShowWithPromise().Then([&] { resolved = true; });
    EXPECT_TRUE(animator.IsTriggerSet("Show"));
    window.button->Click();
    // Four frames make 0.4 s, short of the half second. The two frames further down bring it to
    // 0.6 s, clear of the boundary and its rounding.
    Frames(4);
    EXPECT_FALSE(resolved);
    EXPECT_TRUE(window.trace.empty()) << "set-up waits for the animation";
    window.button->Click();
    EXPECT_EQ(closes, 0) << "buttons do not react while the window animates in";
    Frames(2);
    EXPECT_TRUE(resolved);
    EXPECT_EQ(window.trace, (std::vector<std::string>{"Initialize"}));
    // The two earlier clicks were dropped rather than queued, so this one brings the count to
    // exactly 1.
    window.button->Click();
    EXPECT_EQ(closes, 1);
}

TEST_F(UIWindowTest, HideWithPromiseDetachesAtOnceAndDisposesAfterTheAnimation) {
    window.Show();
    window.button->Click();
    EXPECT_EQ(closes, 1);
    bool resolved = false;
    window.HideWithPromise().Then([&] { resolved = true; });
    window.button->Click();
    EXPECT_EQ(closes, 1) << "a click during the hide animation does nothing";
    EXPECT_TRUE(animator.IsTriggerSet("Hide"));
    Frames(6);
    EXPECT_TRUE(resolved);
    EXPECT_EQ(window.trace, (std::vector<std::string>{"Initialize", "OnDispose"}));
}

TEST_F(UIWindowTest, ShowAndHideRunInTheSameFrame) {
    window.Show();
    window.Hide();
    window.button->Click();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(window.trace, (std::vector<std::string>{"Initialize", "OnDispose"}));
}

TEST(LoadingScreen, ShowingAnOpenScreenResolvesAtOnce) {
    engine::Engine engine;
    auto& screen =
        engine.GetScene().CreateGameObject("Loading").AddComponent<core::LoadingScreen>();
    bool first = false, second = false;
    screen.ShowWithPromise().Then([&] { first = true; });
    for (int i = 0; i < 40; ++i) engine.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(first);
    EXPECT_TRUE(screen.IsOpened());
    screen.ShowWithPromise().Then([&] { second = true; });
    // No frame runs after the second call, so the callback has to run inside Then itself.
    EXPECT_TRUE(second);
    screen.Hide();
    EXPECT_FALSE(screen.IsOpened());
}

}  // namespace
