#pragma once
// How far the player got: the furthest unlocked main-line chapter, the selected chapter, the
// best wave in the furthest chapter and the best wave of every endless dungeon. Stored values.
#include <optional>
#include <vector>

#include "container/Inject.h"
#include "economy/bank/IDungeonRecords.h"

namespace save {
class SaveSystem;
}

namespace battle {

class AllChaptersConfig;
class Chapter;

class ChapterProgressController final : public economy::IDungeonRecords {
  public:
    QUILLON_INJECT(ChapterProgressController, save::SaveSystem& saveSystem,
                   AllChaptersConfig& allChaptersConfig);

    // The record of a dungeon never played.
    static constexpr int NoRecord = 0;

    // Loads the three numbers and the dungeon records, fitting the record list to the number of
    // endless dungeons (missing ones start at NoRecord, extra ones are dropped) and storing each
    // fix.
    void Initialize();
    // `wave` is the 1-based wave at death, 0 for a victory. Only the furthest main-line chapter
    // and the endless dungeons record anything.
    void ChapterComplete(const Chapter& chapter, int wave);
    // Not stored by itself.
    void ChangeCurrentChapter(int chapterNumber) { _currentChapterNumber = chapterNumber; }
    // By the dungeon's negative chapter number; 0 for a number that has no record.
    int GetDungeonRecord(int chapterNumber) const override;

    int MaxChapterNumber() const { return _maxChapterNumber; }
    int CurrentChapterNumber() const { return _currentChapterNumber; }
    int CurrentChapterWaveRecord() const { return _currentChapterWaveRecord; }
    const std::vector<int>& DungeonRecords() const { return _endlessWaveRecords; }

  private:
    // Dungeon -1 is index 0, -2 is 1, ...; -1 when the number is not a dungeon's.
    int DungeonIndex(int chapterNumber) const;
    void LoadDungeonRecords();
    std::optional<std::vector<int>> ReadDungeonRecords() const;
    void StoreDungeonRecords();
    void RecordEndless(const Chapter& chapter, int wave);
    void RecordMainLine(const Chapter& chapter, int wave);

    save::SaveSystem& _saveSystem;
    AllChaptersConfig& _allChaptersConfig;
    int _maxChapterNumber = 0;
    int _currentChapterNumber = 0;
    int _currentChapterWaveRecord = 0;
    std::vector<int> _endlessWaveRecords;
};

}  // namespace battle
