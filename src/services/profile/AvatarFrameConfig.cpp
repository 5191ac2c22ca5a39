/*
 * Turns the configuration tree of a ConfigReader into two checked lists of entries and finds
 * entries in them by name. Load runs ReadList once for the avatars and once for the frames, and
 * each problem is reported on the node it concerns, after which reader.Ok() stops further work.
 * Both lists are built in locals and moved into the result together, so lookups never see a
 * half-read configuration.
 */
#include "services/profile/AvatarFrameConfig.h"

#include <algorithm>
#include <array>

#include "core/ConfigReader.h"

namespace services {
namespace {

// The position in this array is the enum's numeric value, because ParseTypeTaked casts the index:
// "Shop" at index 2 becomes Shop = 2. Reordering one side requires reordering the other.
constexpr std::array<std::string_view, 4> TypeTakedNames = {"Null", "Common", "Shop", "Blocked"};

const AvatarData* FindIn(const std::vector<AvatarData>& list, std::string_view name) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const AvatarData& entry) { return entry.Name == name; });
    // The result points into the vector, so it holds only until that vector is changed or
    // destroyed.
    return it == list.end() ? nullptr : &*it;
}

std::string ReadNonEmpty(const content::ConfigNode& node, std::string_view expected) {
    std::string text = node.AsString();
    // Only a string that is present but empty is failed here; a missing or non-string node gets no
    // second message from this check.
    if (node.Exists() && node.Raw()->is_string() && text.empty()) node.Fail(expected);
    return text;
}

std::vector<AvatarData> ReadList(content::ConfigReader& reader, const content::ConfigNode& list) {
    std::vector<AvatarData> entries;
    const std::size_t size = list.Size();
    for (std::size_t i = 0; i < size && reader.Ok(); ++i) {
        const content::ConfigNode node = list.At(i);
        AvatarData entry;
        entry.Icon = ReadNonEmpty(node["Icon"], "a sprite name");
        entry.Name = ReadNonEmpty(node["Name"], "a name");
        const content::ConfigNode type = node["TypeTaked"];
        const std::string typeName = type.AsString();
        // Skipped once something has failed, so an unreadable type is not also reported as an
        // unknown one.
        if (reader.Ok()) {
            if (auto parsed = ParseTypeTaked(typeName))
                entry.TypeTaked = *parsed;
            else
                type.Fail("one of Null, Common, Shop, Blocked");
        }
        entry.Description = ReadNonEmpty(node["Description"], "a localisation term");
        entry.SpriteRomb = ReadNonEmpty(node["SpriteRomb"], "a sprite name");
        // The entry is not in the list yet, so it is compared with earlier ones only: for A, B, A
        // the third fails.
        if (reader.Ok() && FindIn(entries, entry.Name))
            node["Name"].Fail("a name not used earlier in the list");
        entries.push_back(std::move(entry));
    }
    // An empty list fails here as well, since it cannot hold the default entry.
    if (reader.Ok() && !FindIn(entries, AvatarFrameConfig::DefaultName))
        list.Fail("a list holding an entry named \"First\"");
    return entries;
}

}  // namespace

// The match is exact and case-sensitive, so "shop" yields nullopt.
std::optional<TypeTakedAvatarFrame> ParseTypeTaked(std::string_view name) {
    for (std::size_t i = 0; i < TypeTakedNames.size(); ++i)
        if (TypeTakedNames[i] == name) return static_cast<TypeTakedAvatarFrame>(i);
    return std::nullopt;
}

const AvatarData* AvatarFrameConfig::FindAvatar(std::string_view name) const {
    return FindIn(AvatarData, name);
}

const AvatarData* AvatarFrameConfig::FindFrame(std::string_view name) const {
    return FindIn(FrameData, name);
}

bool AvatarFrameConfig::Load(content::ConfigReader& reader, AvatarFrameConfig& out) {
    const content::ConfigNode root = reader.Root();
    // The word struct is needed because inside this class plain AvatarData names the member list,
    // not the type.
    std::vector<struct AvatarData> avatars = ReadList(reader, root["AvatarData"]);
    std::vector<struct AvatarData> frames;
    if (reader.Ok()) frames = ReadList(reader, root["FrameData"]);
    if (!reader.Ok()) return false;
    out.AvatarData = std::move(avatars);
    out.FrameData = std::move(frames);
    return true;
}

}  // namespace services
