#pragma once
// The tutorial's missions as authored in content/tutorial/Tutorial.json: index = step. A
// mission names its window's scene object and the button object under it ("Row/Button" for
// a button inside a named row); the scene binds the names to objects once the windows exist.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "services/tutorial/TutorialMission.h"

namespace content {
class ConfigReader;
}

namespace services {

struct TutorialMissionEntry {
    std::string MissionInfo;
    TutorialMissionType MissionType = TutorialMissionType::NoTrigger;
    std::string Window;  // both empty, or both set
    std::string Button;
    std::string Path;  // JSON path of the entry, for binding errors
};

class TutorialConfig : public engine::Object {
  public:
    TutorialConfig() : engine::Object("TutorialConfig") {}

    // Off: the scene gets no tutorial, so every new player starts in the lobby.
    bool Enabled = true;
    std::vector<TutorialMissionEntry> Missions;
    std::string Source;  // the file, for binding errors

    // "Enabled" is optional (true). At least one mission; MissionType "NoTrigger" or "Trigger";
    // Window and Button given together and not empty. Leaves `out` untouched on failure.
    static bool Load(content::ConfigReader& reader, TutorialConfig& out);
};

}  // namespace services
