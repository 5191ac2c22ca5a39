/*
 * Turns the tutorial's JSON into the mission list and checks it on the way. Load reads everything
 * into a local config while the helpers report faults at the node where they occur; the reader's
 * Ok() then decides whether the result is handed over. The order of the array becomes the order of
 * the steps.
 */
#include "services/tutorial/TutorialConfig.h"

#include "core/ConfigReader.h"

namespace services {
namespace {

// An unknown name is reported and still yields NoTrigger; the value goes no further, because Load
// gives up once the reader has failed.
TutorialMissionType ReadType(const content::ConfigNode& node) {
    const std::string name = node.AsString();
    if (name == "Trigger") return TutorialMissionType::Trigger;
    if (name != "NoTrigger") node.Fail("\"NoTrigger\" or \"Trigger\"");
    return TutorialMissionType::NoTrigger;
}

// Both names or neither; a given name is not empty.
void ReadTarget(const content::ConfigNode& node, TutorialMissionEntry& entry) {
    const content::ConfigNode window = node.Optional("Window");
    const content::ConfigNode button = node.Optional("Button");
    if (window.Exists() != button.Exists()) {
        (void)node[window.Exists() ? "Button" : "Window"];  // reports the missing one
        return;
    }
    if (!window.Exists()) return;
    entry.Window = window.AsString();
    entry.Button = button.AsString();
    if (entry.Window.empty()) window.Fail("a window object's name");
    if (entry.Button.empty()) button.Fail("a button object's name");
}

}  // namespace

bool TutorialConfig::Load(content::ConfigReader& reader, TutorialConfig& out) {
    const content::ConfigNode missions = reader.Root()["Missions"];
    TutorialConfig loaded;
    loaded.Enabled = reader.Root().Optional("Enabled").AsBool(true);
    loaded.Source = reader.Source();
    const std::size_t count = missions.Size();
    // If a fault is already reported, a count of zero adds no second message.
    if (reader.Ok() && count == 0) missions.Fail("at least one mission");
    for (std::size_t i = 0; i < count && reader.Ok(); ++i) {
        const content::ConfigNode node = missions.At(i);
        TutorialMissionEntry entry;
        entry.Path = node.Path();
        entry.MissionInfo = node["MissionInfo"].AsString();
        entry.MissionType = ReadType(node["MissionType"]);
        ReadTarget(node, entry);
        loaded.Missions.push_back(std::move(entry));
    }
    // The last entry may be half read, since it is pushed even after a fault; returning here drops
    // it with the rest.
    if (!reader.Ok()) return false;
    out.Enabled = loaded.Enabled;
    out.Missions = std::move(loaded.Missions);
    out.Source = std::move(loaded.Source);
    return true;
}

}  // namespace services
