#pragma once
// Every chapter of the game by number: main-line chapters under 1, 2, 3 ..., endless dungeons
// under -1, -2 ... Read from content/chapters/: AllChaptersConfig.json names one file per key.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/chapters/Chapter.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace battle {

class MonsterKindSet;

class AllChaptersConfig : public engine::Object {
  public:
    AllChaptersConfig() : engine::Object("AllChaptersConfig") {}

    static constexpr int WavesPerBoss = 5;
    static constexpr int MaxMainLineBosses = 3;  // only waves 5, 10 and 15 call a boss

    std::map<int, Chapter*> ChaptersMap;  // ordered: the last key is the fallback chapter

    // Reads the index `reader` holds ({"ChaptersMap": {"1": "Chapter1.json", ...}}) and every
    // chapter file it names, from the index's folder. Fails with the first fault ("<file>:
    // <json path>: ...") in `error` and leaves `out` as it was.
    static bool Load(content::ConfigReader& reader, const MonsterKindSet& kinds,
                     AllChaptersConfig& out, std::string& error);
    // Reads one chapter file and checks it against the bounds a run needs.
    static bool LoadChapter(content::ConfigReader& reader, const MonsterKindSet& kinds,
                            Chapter& out);

    // Number of negative keys: the endless dungeons.
    int DungeonCount() const;
    // Null for a number that is not a key.
    Chapter* Find(int chapterNumber) const;
    // For tests that build chapters by code.
    Chapter& Add(int chapterNumber, std::unique_ptr<Chapter> chapter);

  private:
    std::vector<std::unique_ptr<Chapter>> _owned;
};

}  // namespace battle
