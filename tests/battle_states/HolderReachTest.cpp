// While a window holds the battle (the level-up cards, a chest's reward), a press reaches only
// that window: not the HUD's pause, bomb or magnet buttons under it. The keys then reach the
// window's own buttons, and its button brings play back.
#include <gtest/gtest.h>

#include <string>

#include "battle/player/PlayerController.h"
#include "battle_states/GameFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFocus.h"
#include "flow/UiNavigator.h"
#include "play/chests/BossChestRewardWindow.h"
#include "play/chests/ChestController.h"
#include "play/chests/IChest.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseStateMachine.h"
#include "play/pause/PlayPauseState.h"

namespace battle::test {
namespace {

class BossChestStub final : public IChest {
  public:
    ChestType GetChestType() const override { return ChestType::BossChest; }
    void Initialize(engine::Transform&, engine::Vector3) override {}
    void ApplyChest(int) override {}
    void DestroyChest() override {}
    engine::Vector3 GetPosition() const override { return {}; }
};

bool Under(const engine::Selectable& selectable, const engine::Component& window) {
    for (const engine::Transform* t = &selectable.GetTransform(); t; t = t->Parent())
        if (t == &window.GetTransform()) return true;
    return false;
}

class HolderReach : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(HolderReach, OnlyTheHoldingWindowTakesPressesAndKeysBringPlayBack) {
    const bool chest = GetParam();
    StartBattle(1);
    PlaySeconds(1.0f);
    BossChestStub stub;
    if (chest)
        Get<ChestController>().OnChestOpened.Invoke(stub);
    else
        Get<PlayerController>().TakeExp(1000.0f);
    const engine::Component* window =
        chest ? static_cast<engine::Component*>(Window<BossChestRewardWindow>())
              : Window<skills::LevelUpWindow>();
    ASSERT_NE(window, nullptr);
    auto& pause = Get<skills::PauseStateMachine>();
    engine::UiFocus focus;
    // Its buttons come in with its animation; enter presses whatever the focus is on, until
    // play runs again (a chest: open, then take; the cards: one pick a level gained).
    for (int i = 0; i < 40 && !pause.IsActiveState<skills::PlayPauseState>(); ++i) {
        PlaySeconds(0.5f);
        // Once it has faded in: a window at the first frame of its show is not yet drawn.
        const double shown = screen.Visibility().ShownSeconds(
            window->GetGameObject(), game->GetEngine().GetTime().UnscaledTime());
        if (shown >= engine::WindowVisibility::ShowSeconds) {
            for (const engine::UiScreen::Reach& reach : screen.Reachable())
                EXPECT_TRUE(Under(*reach.selectable, *window))
                    << reach.selectable->GetGameObject().GetName() << " is reachable under it";
        }
        flow::UiNavigator::Apply(screen, focus, game->GetEngine().GetScene(),
                                 flow::UiCommand::Confirm);
    }
    EXPECT_TRUE(pause.IsActiveState<skills::PlayPauseState>());
}

INSTANTIATE_TEST_SUITE_P(Holder, HolderReach, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Chest" : "LevelUp";
                         });

}  // namespace
}  // namespace battle::test
