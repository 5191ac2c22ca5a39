/*
 * Keeps the main line's chapter and wave progress and one best wave per endless dungeon, and
 * writes changes to the save system as they happen. Initialize has to run first: it loads the
 * saved values and sizes the dungeon list, and until then no dungeon number finds a record. After
 * that ChapterComplete sends a result either to the dungeon records or to the main line. Dungeons
 * carry negative chapter numbers, which DungeonIndex turns into list positions.
 */
#include "battle/progress/ChapterProgressController.h"

#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/bank/CurrencyValidator.h"

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "engine/log/Log.h"
#include "save/NumberRange.h"
#include "save/SaveSystem.h"

namespace battle {

ChapterProgressController::ChapterProgressController(save::SaveSystem& saveSystem,
                                                     AllChaptersConfig& allChaptersConfig)
    : _saveSystem(saveSystem), _allChaptersConfig(allChaptersConfig) {}

void ChapterProgressController::Initialize() {
    using save::NameField;
    if (auto* validator = economy::CurrencyValidator::Instance())
        validator->SetDungeonRecords(this);
    constexpr int most = std::numeric_limits<int>::max();
    _maxChapterNumber = _saveSystem.GetNumber(NameField::MaxChapterNumber, 0, most, 0);
    _currentChapterNumber = _saveSystem.GetNumber(NameField::CurrentChapterNumber, 0, most, 0);
    _currentChapterWaveRecord =
        _saveSystem.GetNumber(NameField::CurrentChapterWaveRecord, 0, most, 0);
    LoadDungeonRecords();
    // Registering with the bank's currency validator is wired when that validator exists.
}

void ChapterProgressController::LoadDungeonRecords() {
    const auto dungeons = static_cast<std::size_t>(_allChaptersConfig.DungeonCount());
    std::optional<std::vector<int>> stored;
    if (!_saveSystem.Check_IsNullOrEmpty(save::NameField::EndlessWaveRecordMap))
        stored = ReadDungeonRecords();
    // An unreadable list was reported by the save system; it starts over like an absent one.
    // A dungeon never played holds no wave: 0, so a first run ending at wave 1 is a record too.
    if (!stored || stored->empty()) {
        _endlessWaveRecords.assign(dungeons, NoRecord);
        StoreDungeonRecords();
        return;
    }
    _endlessWaveRecords = std::move(*stored);
    // Fits the saved list to the configured number of dungeons, changing it at the end so that
    // earlier records keep their positions. With 3 saved and 5 configured, two NoRecord entries
    // are appended; with 2 configured, the third record is dropped for good. A list that already
    // fits is not written again.
    while (_endlessWaveRecords.size() != dungeons) {
        if (_endlessWaveRecords.size() < dungeons)
            _endlessWaveRecords.push_back(NoRecord);
        else
            _endlessWaveRecords.pop_back();
        StoreDungeonRecords();
    }
}

// Each record within 0..the largest int (one outside is moved to the nearer end and logged);
// nothing, as for an unreadable list, when the text is no list of numbers.
std::optional<std::vector<int>> ChapterProgressController::ReadDungeonRecords() const {
    const auto list = _saveSystem.GetValue<nlohmann::json>(save::NameField::EndlessWaveRecordMap);
    std::vector<int> records;
    for (std::size_t i = 0; list && list->is_array() && i < list->size(); ++i) {
        const nlohmann::json& record = (*list)[i];
        // Stopping early leaves fewer records than list entries, which the size comparison after
        // the loop detects. One bad entry thus discards the whole list: [4, null, 7] ends with 1
        // record against 3 entries.
        if (!record.is_number()) break;
        constexpr int most = std::numeric_limits<int>::max();
        if (save::NumberWithin(record, 0, most)) {
            records.push_back(record.get<int>());
            continue;
        }
        // Read as a double because the value may not fit an int; its sign picks the end. -3
        // becomes 0 and 5000000000 becomes 2147483647.
        records.push_back(record.get<double>() < 0.0 ? 0 : most);
        engine::Log::Warning("ChapterProgressController: EndlessWaveRecordMap record " +
                             record.dump() + " is out of its range; " +
                             std::to_string(records.back()) + " is used");
    }
    // An empty array passes here as an empty list, and LoadDungeonRecords then treats it like an
    // absent one.
    if (list && list->is_array() && records.size() == list->size()) return records;
    engine::Log::Error("ChapterProgressController: EndlessWaveRecordMap is no list of numbers: " +
                       (list ? list->dump() : std::string("unreadable")));
    return std::nullopt;
}

void ChapterProgressController::StoreDungeonRecords() {
    _saveSystem.SetValue(save::NameField::EndlessWaveRecordMap, _endlessWaveRecords);
}

// A main line result counts just for the chapter at _maxChapterNumber; replaying an earlier one
// changes nothing.
void ChapterProgressController::ChapterComplete(const Chapter& chapter, int wave) {
    if (chapter.IsEndless)
        RecordEndless(chapter, wave);
    else if (chapter.ChapterNumber == _maxChapterNumber)
        RecordMainLine(chapter, wave);
}

// Only a wave above the stored one is a record: with 12 stored, another 12 writes nothing, while
// 13 is saved and also sent to the records database. A number without a dungeon is ignored.
void ChapterProgressController::RecordEndless(const Chapter& chapter, int wave) {
    const int index = DungeonIndex(chapter.ChapterNumber);
    if (index < 0) return;
    int& record = _endlessWaveRecords[static_cast<std::size_t>(index)];
    if (record >= wave) return;
    record = wave;
    StoreDungeonRecords();
    _saveSystem.SaveRecordsToDB(ToString(chapter.ChapterNameEnum), wave);
}

void ChapterProgressController::RecordMainLine(const Chapter& chapter, int wave) {
    using save::NameField;
    // A wave other than 0 is progress within the chapter, kept if it beats the record; 0 means the
    // chapter is finished. Finishing chapter 3 while the maximum is 3 sets both chapter numbers to
    // 4 and restarts the wave record at 0.
    if (wave != 0) {
        if (wave <= _currentChapterWaveRecord) return;
        _currentChapterWaveRecord = wave;
        _saveSystem.SetValue(NameField::CurrentChapterWaveRecord, _currentChapterWaveRecord);
        return;
    }
    _currentChapterNumber = _maxChapterNumber = chapter.ChapterNumber + 1;
    _currentChapterWaveRecord = 0;
    _saveSystem.SetValue(NameField::MaxChapterNumber, _maxChapterNumber);
    _saveSystem.SetValue(NameField::CurrentChapterNumber, _currentChapterNumber);
    _saveSystem.SetValue(NameField::CurrentChapterWaveRecord, _currentChapterWaveRecord);
}

int ChapterProgressController::GetDungeonRecord(int chapterNumber) const {
    const int index = DungeonIndex(chapterNumber);
    // A number without a dungeon gives 0 instead of an error.
    return index < 0 ? 0 : _endlessWaveRecords[static_cast<std::size_t>(index)];
}

int ChapterProgressController::DungeonIndex(int chapterNumber) const {
    if (chapterNumber >= 0) return -1;
    // Chapter -1 is position 0 and -3 is position 2; with three records, -4 gives 3, which is past
    // the end, so the result is -1. The wider type keeps negating the smallest int from
    // overflowing.
    const long long index = -static_cast<long long>(chapterNumber) - 1;
    return index < static_cast<long long>(_endlessWaveRecords.size()) ? static_cast<int>(index)
                                                                      : -1;
}

}  // namespace battle
