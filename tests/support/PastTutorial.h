#pragma once
// For fixtures that want the lobby on start-up: a new profile starts with the tutorial
// finished, as a player who has played it through would. Call it between building the scene
// and its first frame.
#include "flow/EntryPoint.h"
#include "services/tutorial/TutorialManager.h"

namespace support {

inline void StartPastTheTutorial(flow::EntryPoint& entry) {
    if (services::TutorialManager* tutorial = entry.GetReferences().tutorialManager.Get())
        tutorial->FinishForNewProfile();
}

}  // namespace support
