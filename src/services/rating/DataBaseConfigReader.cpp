/*
 * Fills a local config from the content tree, reporting each bad value on the node it came from
 * and reading on. Load judges the result once, at the end, through reader.Ok(), so the helpers
 * return even a rejected text or entry.
 */
#include "services/rating/DataBaseConfigReader.h"

#include <string>

#include "engine/storage/CloudPath.h"
#include "model/ChapterName.h"

namespace services {
namespace {

// The two children every rating row holds besides the configured ones.
constexpr const char* AvatarChild = "AvatarId";
constexpr const char* FrameChild = "FrameId";

std::string Segment(const content::ConfigNode& node) {
    std::string text = node.AsString();
    // Exists() has to come before Raw() is dereferenced. A missing or non-string node skips the
    // segment check, which makes sense just for text that was really read.
    if (!node.Exists() || !node.Raw()->is_string()) return text;
    if (std::string why = engine::CloudPath::CheckSegment(text); !why.empty())
        node.Fail("a usable database name (" + why + ")");
    return text;
}

save::Raitingdatabase ReadEntry(const content::ConfigNode& node) {
    save::Raitingdatabase entry;
    const content::ConfigNode mode = node["DatabaseChapterNameRaiting"];
    entry.DatabaseChapterNameRaiting = mode.AsString();
    if (mode.Exists() && !battle::ParseChapterName(entry.DatabaseChapterNameRaiting))
        mode.Fail("a chapter name (MainLine, EndlessAncientForest)");
    entry.NamePlayer = Segment(node["NamePlayer"]);
    const content::ConfigNode value = node["NameSavefield"];
    entry.NameSavefield = Segment(value);
    // The configured names become children of the same row as the two fixed ones; a NamePlayer of
    // "AvatarId" would put the name and the avatar in one place. The next check keeps the two
    // configured names apart likewise.
    for (const std::string* name : {&entry.NamePlayer, &entry.NameSavefield})
        if (*name == AvatarChild || *name == FrameChild)
            node.Fail("field names other than AvatarId and FrameId");
    if (!entry.NamePlayer.empty() && entry.NamePlayer == entry.NameSavefield)
        value.Fail("a value field other than the name field");
    return entry;
}

}  // namespace

bool DataBaseConfigReader::Load(content::ConfigReader& reader, save::DataBaseConfig& out) {
    const content::ConfigNode root = reader.Root();
    save::DataBaseConfig config;
    config.DATABASENAME_MAIN = Segment(root["DATABASENAME_MAIN"]);
    const content::ConfigNode list = root["RaitingDatabases"];
    const std::size_t count = list.Size();
    for (std::size_t i = 0; i < count; ++i) {
        const content::ConfigNode node = list.At(i);
        save::Raitingdatabase entry = ReadEntry(node);
        // Looks before the push, or the entry would find itself. With two "MainLine" entries, the
        // second one is reported.
        if (config.FindRating(entry.DatabaseChapterNameRaiting))
            node["DatabaseChapterNameRaiting"].Fail("one entry per mode");
        config.RaitingDatabases.push_back(std::move(entry));
    }
    // On failure `out` keeps its former content; it is replaced as a whole or not at all.
    if (!reader.Ok()) return false;
    out = std::move(config);
    return true;
}

}  // namespace services
