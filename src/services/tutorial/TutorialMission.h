#pragma once
// One step of the tutorial: the explanation's term, when it starts, and the button of the
// window it points at (none for the battle's step, which its own window explains).
#include <string>

#include "core/UIWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace services {

enum class TutorialMissionType {
    NoTrigger = 0,  // starts as soon as the previous mission is done
    Trigger = 1,    // waits until the main screen is entered again
};

struct TutorialMission {
    std::string MissionInfo;
    TutorialMissionType MissionType = TutorialMissionType::NoTrigger;
    engine::Handle<engine::GameObject> TutorialButton;
    engine::Handle<core::UIWindow> Window;
};

}  // namespace services
