/*
 * Turns the chapter index and the chapter files it names into Chapter objects, and answers lookups
 * by chapter number. Load walks the index, opens one reader per chapter file, has LoadChapter
 * parse it, then checks the result against its key. Faults travel through the reader: a step
 * reports, and later steps test Ok() before they rely on what was read. Both loaders build into a
 * local object and move it to the output at the very end.
 */
#include "battle/chapters/AllChaptersConfig.h"

#include <charconv>
#include <optional>

#include "battle/chapters/MonsterKindSet.h"
#include "core/ConfigReader.h"

namespace battle {

namespace {

using content::ConfigNode;
using content::ConfigReader;
using KindList = std::vector<MonsterSpawnConfig*>;

// Resolves names to pointers into `kinds`, in file order. Repeated names are kept, so a kind
// listed twice weighs double in a uniform draw. Stops at the first fault and returns what it has
// so far, so the caller must test reader.Ok() before using the list.
KindList ReadKinds(ConfigReader& reader, const ConfigNode& node, const MonsterKindSet& kinds) {
    KindList list;
    const std::size_t count = node.Size();
    list.reserve(count);
    for (std::size_t i = 0; i < count && reader.Ok(); ++i) {
        ConfigNode entry = node.At(i);
        std::string key = entry.AsString();
        if (!reader.Ok()) break;
        MonsterSpawnConfig* kind = kinds.Find(key);
        if (!kind) {
            reader.Report(entry.Path(), "unknown monster kind \"" + key + "\"");
            break;
        }
        list.push_back(kind);
    }
    return list;
}

// Every list is drawn from uniformly at some point of a run, so none may be empty.
KindList ReadNonEmptyKinds(ConfigReader& reader, const ConfigNode& node,
                           const MonsterKindSet& kinds) {
    // After a fault the list may be short or empty; the Ok() test keeps that from also being
    // reported as an empty list.
    KindList list = ReadKinds(reader, node, kinds);
    if (reader.Ok() && list.empty()) reader.Report(node.Path(), "expected at least one kind");
    return list;
}

// The whole text must be one int. from_chars stops at the first character it cannot use, so "12a"
// leaves ptr short of the end and is refused, as are "+1", " 1" and numbers too large for int;
// "-1" passes.
std::optional<int> ParseKey(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Checks the counts of a chapter that has been read in full. An endless chapter needs only a boss
// and leaves before the wave and gold checks.
void CheckBounds(ConfigReader& reader, const ConfigNode& root, const Chapter& chapter) {
    const int bosses = static_cast<int>(chapter.BossConfigs.size());
    const int waves = static_cast<int>(chapter.MonsterConfigs.size());
    if (chapter.IsEndless) {
        if (bosses < 1) reader.Report(root["BossConfigs"].Path(), "expected at least one boss");
        return;
    }
    if (bosses < 1 || bosses > AllChaptersConfig::MaxMainLineBosses) {
        reader.Report(root["BossConfigs"].Path(),
                      "expected 1 to 3 bosses, found " + std::to_string(bosses));
        // The wave count needed is derived from the boss count, so a bad boss count ends the check
        // here.
        return;
    }
    // The last boss comes when wave index 5 x bosses is reached, and that wave is drawn from.
    const int needed = AllChaptersConfig::WavesPerBoss * bosses + 1;
    // Indices 0 to 5 x bosses must exist: 1 boss needs 6 waves, 3 bosses need 16.
    if (waves < needed)
        reader.Report(root["MonsterConfigs"].Path(), "expected at least " + std::to_string(needed) +
                                                         " waves for " + std::to_string(bosses) +
                                                         " bosses, found " + std::to_string(waves));
    if (chapter.ChapterGoldList.size() < 3)
        reader.Report(root["ChapterGoldList"].Path(), "expected 3 wave bands of gold");
}

}  // namespace

// Reads the plain values and the gold first, then the kind lists, and compares counts only once
// everything has been read.
bool AllChaptersConfig::LoadChapter(ConfigReader& reader, const MonsterKindSet& kinds,
                                    Chapter& out) {
    ConfigNode root = reader.Root();
    Chapter chapter;
    chapter.ChapterName = root["ChapterName"].AsString();
    ConfigNode nameEnum = root["ChapterNameEnum"];
    std::string enumText = nameEnum.AsString();
    chapter.LevelViewKey = root.Optional("LevelView").AsString(std::string());
    chapter.IsEndless = root["IsEndless"].AsBool();
    chapter.ChestSpawnTime = root["ChestSpawnTime"].AsFloat();
    chapter.ChapterNumber = root["ChapterNumber"].AsInt();
    chapter.PowerCorrectionFactor =
        static_cast<float>(root.Optional("PowerCorrectionFactor").AsDouble(0.0));
    ConfigNode gold = root["ChapterGoldList"];
    for (std::size_t i = 0, n = gold.Size(); i < n && reader.Ok(); ++i)
        chapter.ChapterGoldList.push_back(gold.At(i).AsDouble());
    // Stops before enumText is parsed, so a name that could not be read is not reported again as
    // an unknown one.
    if (!reader.Ok()) return false;

    if (auto parsed = ParseChapterName(enumText)) {
        chapter.ChapterNameEnum = *parsed;
    } else {
        reader.Report(nameEnum.Path(), "unknown ChapterName \"" + enumText + "\"");
        return false;
    }
    // The negated comparison refuses NaN as well as zero and negative times.
    if (!(chapter.ChestSpawnTime > 0.0f))
        reader.Report(root["ChestSpawnTime"].Path(), "expected more than 0 seconds");
    // One value is enough for an endless chapter; CheckBounds asks a main-line chapter for three.
    if (chapter.ChapterGoldList.empty())
        reader.Report(gold.Path(), "expected at least one gold value");

    ConfigNode waves = root["MonsterConfigs"];
    for (std::size_t i = 0, n = waves.Size(); i < n && reader.Ok(); ++i)
        chapter.MonsterConfigs.push_back(ReadNonEmptyKinds(reader, waves.At(i), kinds));
    if (reader.Ok() && chapter.MonsterConfigs.empty())
        reader.Report(waves.Path(), "expected at least one wave");
    chapter.MiniBossConfigs = ReadNonEmptyKinds(reader, root["MiniBossConfigs"], kinds);
    // An empty boss list passes here and is left to CheckBounds, whose message gives the allowed
    // count.
    chapter.BossConfigs = ReadKinds(reader, root["BossConfigs"], kinds);
    chapter.CircleMonstersConfigs = ReadNonEmptyKinds(reader, root["CircleMonstersConfigs"], kinds);
    chapter.FlockMonstersConfigs = ReadNonEmptyKinds(reader, root["FlockMonstersConfigs"], kinds);
    chapter.NestMonstersConfigs = ReadNonEmptyKinds(reader, root["NestMonstersConfigs"], kinds);
    if (reader.Ok()) CheckBounds(reader, root, chapter);
    if (!reader.Ok()) return false;

    // No check follows from here on. LevelView is not among the members moved, so a view already
    // bound to `out` stays bound.
    out.ChapterName = std::move(chapter.ChapterName);
    out.ChapterNameEnum = chapter.ChapterNameEnum;
    out.LevelViewKey = std::move(chapter.LevelViewKey);
    out.IsEndless = chapter.IsEndless;
    out.ChestSpawnTime = chapter.ChestSpawnTime;
    out.ChapterNumber = chapter.ChapterNumber;
    out.PowerCorrectionFactor = chapter.PowerCorrectionFactor;
    out.ChapterGoldList = std::move(chapter.ChapterGoldList);
    out.MonsterConfigs = std::move(chapter.MonsterConfigs);
    out.MiniBossConfigs = std::move(chapter.MiniBossConfigs);
    out.BossConfigs = std::move(chapter.BossConfigs);
    out.CircleMonstersConfigs = std::move(chapter.CircleMonstersConfigs);
    out.FlockMonstersConfigs = std::move(chapter.FlockMonstersConfigs);
    out.NestMonstersConfigs = std::move(chapter.NestMonstersConfigs);
    return true;
}

// On success the chapters `out` held before are destroyed, so pointers obtained from Find do not
// survive a reload. The new chapters point into `kinds`, which has to outlive them.
bool AllChaptersConfig::Load(ConfigReader& reader, const MonsterKindSet& kinds,
                             AllChaptersConfig& out, std::string& error) {
    ConfigNode map = reader.Root()["ChaptersMap"];
    // The loop below dereferences map.Raw(), so anything but a filled object must be stopped here.
    if (reader.Ok() && (!map.IsObject() || map.Raw()->empty()))
        reader.Report(map.Path(), "expected an object with at least one chapter");
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(reader.Source()).parent_path();
    AllChaptersConfig loaded;
    for (const auto& item : map.Raw()->items()) {
        ConfigNode entry = map[item.key()];
        std::optional<int> number = ParseKey(item.key());
        // The sign of a key tells endless chapters from main-line ones, which leaves 0 without a
        // meaning.
        if (!number || *number == 0) {
            reader.Report(entry.Path(), "expected a non-zero chapter number as key");
            break;
        }
        std::string file = entry.AsString();
        if (!reader.Ok()) break;

        // Each chapter file has its own reader, so its faults are copied to `error` and returned
        // on the spot, while faults of the index itself break out of the loop and are copied after
        // it.
        ConfigReader chapterReader = ConfigReader::FromFile(folder / file);
        auto chapter = std::make_unique<Chapter>();
        // The result can be ignored: LoadChapter returns false only when the reader holds a fault,
        // which the next line tests.
        if (chapterReader.Ok()) LoadChapter(chapterReader, kinds, *chapter);
        if (!chapterReader.Ok()) {
            error = chapterReader.Error();
            return false;
        }
        // Key, number and kind of chapter must agree: key "-2" needs ChapterNumber -2 and
        // IsEndless true.
        if (chapter->ChapterNumber != *number)
            chapterReader.Report("$.ChapterNumber",
                                 "expected " + item.key() + ", the key that names this file");
        else if (chapter->IsEndless != (*number < 0))
            chapterReader.Report("$.IsEndless", *number < 0
                                                    ? "expected true under a negative key"
                                                    : "expected false under a positive key");
        if (!chapterReader.Ok()) {
            error = chapterReader.Error();
            return false;
        }
        loaded.Add(*number, std::move(chapter));
    }
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    // The map holds plain pointers to the objects in _owned. Moving the unique_ptrs keeps those
    // addresses, and the two members must move together.
    out.ChaptersMap = std::move(loaded.ChaptersMap);
    out._owned = std::move(loaded._owned);
    return true;
}

int AllChaptersConfig::DungeonCount() const {
    int count = 0;
    for (const auto& [number, chapter] : ChaptersMap)
        if (number < 0) ++count;
    return count;
}

Chapter* AllChaptersConfig::Find(int chapterNumber) const {
    auto it = ChaptersMap.find(chapterNumber);
    return it == ChaptersMap.end() ? nullptr : it->second;
}

// Adding a number again repoints the map, but the earlier chapter stays in _owned, so pointers to
// it remain valid.
Chapter& AllChaptersConfig::Add(int chapterNumber, std::unique_ptr<Chapter> chapter) {
    Chapter& ref = *chapter;
    ChaptersMap[chapterNumber] = &ref;
    _owned.push_back(std::move(chapter));
    return ref;
}

}  // namespace battle
