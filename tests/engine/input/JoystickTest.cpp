/*
 * Checks how a joystick turns direct input or pointer positions into a direction no longer than 1.
 * Direct input is cut to the unit circle and zeroed inside the dead zone; pointer input is
 * measured from the point of the press and divided by the handle range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Joystick.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Joystick;
using engine::Vector2;

struct StickCase {
    const char* name;
    float deadZone;
    Vector2 input;
    Vector2 expected;
};

TEST(JoystickInput, IsClampedToTheUnitCircleAndZeroInTheDeadZone) {
    const float d = std::sqrt(0.5f);
    // Inputs longer than 1 keep their direction: (-30, 40) has length 50 and becomes (-0.6, 0.8).
    // The dead zone goes by length: (0.1, 0.1) is 0.14 long and dropped, (0.15, 0.15) is 0.21 long
    // and kept without rescaling.
    const StickCase cases[] = {
        {"centre", 0.0f, {0, 0}, {0, 0}},
        {"inside the circle passes through", 0.0f, {0.3f, -0.4f}, {0.3f, -0.4f}},
        {"full right", 0.0f, {1, 0}, {1, 0}},
        {"keyboard diagonal is scaled onto the circle", 0.0f, {1, 1}, {d, d}},
        {"far outside", 0.0f, {-30, 40}, {-0.6f, 0.8f}},
        {"inside the dead zone", 0.2f, {0.1f, 0.1f}, {0, 0}},
        {"just past the dead zone keeps its value", 0.2f, {0.15f, 0.15f}, {0.15f, 0.15f}},
        {"not a number", 0.0f, {std::nanf(""), 1}, {0, 0}},
        {"infinite", 0.0f, {INFINITY, 0}, {0, 0}},
    };
    engine::Scene scene;
    for (const StickCase& c : cases) {
        auto& stick = scene.CreateGameObject("stick").AddComponent<Joystick>();
        stick.SetDeadZone(c.deadZone);
        stick.SetInput(c.input);
        EXPECT_NEAR(stick.Horizontal(), c.expected.x, 1e-6f) << c.name;
        EXPECT_NEAR(stick.Vertical(), c.expected.y, 1e-6f) << c.name;
        EXPECT_LE(stick.Direction().Magnitude(), 1.0f + 1e-6f) << c.name;
    }
}

TEST(JoystickInput, RaisingTheDeadZoneAppliesToTheHeldInput) {
    engine::Scene scene;
    auto& stick = scene.CreateGameObject("stick").AddComponent<Joystick>();
    stick.SetInput(0.3f, 0);
    stick.SetDeadZone(0.5f);
    EXPECT_EQ(stick.Direction(), (Vector2{0, 0}));
    // The input comes back without being set again, so the stick must keep it while the dead zone
    // hides it.
    stick.SetDeadZone(0.1f);
    EXPECT_EQ(stick.Direction(), (Vector2{0.3f, 0}));
}

TEST(JoystickPointer, DragsFromWhereThePressBegan) {
    engine::Scene scene;
    auto& stick = scene.CreateGameObject("stick").AddComponent<Joystick>();
    stick.SetHandleRange(100);
    stick.OnPointerDrag({500, 500});
    EXPECT_EQ(stick.Direction(), (Vector2{0, 0})) << "no press yet";

    stick.OnPointerDown({300, 400});
    EXPECT_TRUE(stick.IsPressed());
    // 50 units from the press, over a range of 100, is 0.5.
    stick.OnPointerDrag({350, 400});
    EXPECT_EQ(stick.Direction(), (Vector2{0.5f, 0}));
    // 300 units down is cut to the range, so the handle offset stops at -100.
    stick.OnPointerDrag({300, 100});
    EXPECT_EQ(stick.Direction(), (Vector2{0, -1})) << "beyond the range is full deflection";
    EXPECT_EQ(stick.HandleOffset(), (Vector2{0, -100}));
    stick.OnPointerUp();
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(stick.Direction(), (Vector2{0, 0}));
}

}  // namespace
