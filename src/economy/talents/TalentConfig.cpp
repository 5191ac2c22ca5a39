/*
 * Loads the display texts and icon of each talent and looks them up by talent number. Load places
 * entries by name, so their order in the list is free, and it fills a local array that replaces
 * the caller's only after every check has passed.
 */
#include "economy/talents/TalentConfig.h"

#include "core/ConfigReader.h"

namespace economy {
namespace {

// A non-empty string member; empty on a fault (reported).
std::string ReadText(const content::ConfigNode& node) {
    const std::string text = node.AsString();
    // The raw value is looked at only once the node is known to exist; a missing or non-string
    // member is not reported as an empty text.
    if (node.Exists() && node.Raw()->is_string() && text.empty()) node.Fail("a non-empty string");
    return text;
}

}  // namespace

const TalentUiData& TalentConfig::Get(TalentName name) const {
    const auto index = static_cast<std::size_t>(name);
    // A negative name becomes a huge index in the cast, so this one comparison covers both ends.
    return Talents[index < Talents.size() ? index : 0];
}

bool TalentConfig::Load(content::ConfigReader& reader, TalentConfig& out) {
    content::ConfigNode list = reader.Root()["Talents"];
    const std::size_t count = list.Size();
    if (!reader.Ok()) return false;
    std::array<TalentUiData, TalentNameCount> talents;
    std::array<bool, TalentNameCount> seen{};
    for (std::size_t i = 0; i < count; ++i) {
        content::ConfigNode entry = list.At(i);
        content::ConfigNode nameNode = entry["Name"];
        const std::string name = nameNode.AsString();
        if (!reader.Ok()) return false;
        std::size_t index = 0;
        while (index < TalentNameCount && TalentNames[index] != name) ++index;
        if (index == TalentNameCount) {
            nameNode.Fail("one of \"Strenght\", \"Stamina\", \"Armor\", \"Regeneration\"");
            return false;
        }
        // Together with the unknown-name check this limits the list to one entry per talent; a
        // longer list must fail in the loop.
        if (seen[index]) {
            reader.Report(nameNode.Path(), "duplicate entry for \"" + name + "\"");
            return false;
        }
        seen[index] = true;
        talents[index] = {ReadText(entry["Title"]), ReadText(entry["Description"]),
                          ReadText(entry["Icon"])};
        if (!reader.Ok()) return false;
    }
    // Catches short lists, including an empty one, and names the first absent talent.
    for (std::size_t i = 0; i < TalentNameCount; ++i) {
        if (seen[i]) continue;
        reader.Report(list.Path(), "missing the entry for \"" + std::string(TalentNames[i]) + "\"");
        return false;
    }
    out.Talents = std::move(talents);
    return true;
}

}  // namespace economy
