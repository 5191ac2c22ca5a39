#include <gtest/gtest.h>

#include "../../frontend/model/PanelShield.h"

namespace {

// A press on the developer panel is the panel's even on the frame the pointer lands there,
// before ImGui has seen the pointer over it; elsewhere ImGui's own flag decides.
TEST(PanelShield, APressOnThePanelNeverReachesTheGame) {
    frontend::PanelShield shield;
    shield.SetRect(8, 8, 200, 120);
    struct Case {
        float x, y;
        bool imguiWants;
        bool panelTakes;
    };
    const Case cases[] = {
        {100, 60, false, true},                                  // landed on the panel this frame
        {8, 8, false, true},                                     // its corner
        {207.5f, 127.5f, false, true}, {208, 60, false, false},  // just right of it
        {100, 128, false, false},                                // just below it
        {400, 400, true, true},  // ImGui holds the mouse (a drag from a slider)
        {400, 400, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shield.TakesPress(c.imguiWants, c.x, c.y), c.panelTakes) << c.x << "," << c.y;
    shield.Clear();
    EXPECT_FALSE(shield.TakesPress(false, 100, 60)) << "a panel not drawn takes nothing";
}

}  // namespace
