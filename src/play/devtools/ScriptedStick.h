#pragma once
// Scripted input for tests of recording: a slow ellipse with a rest every 400 frames, the
// same in every driver, nothing like the bot's sixteen headings.
#include <cmath>

#include "engine/input/Joystick.h"

namespace battle {

struct ScriptedStick {
    static void Steer(engine::Joystick& stick, int frame) {
        const float angle = static_cast<float>(frame) * 0.013f;
        if (frame % 400 < 40)
            stick.SetInput(0.0f, 0.0f);
        else
            stick.SetInput(std::cos(angle), std::sin(angle) * 0.8f);
    }
};

}  // namespace battle
