/*
 * Checks how battle results move the player's chapter progress, and which parts of it reach the
 * save system and the cloud rating. Begin writes starting values into a started save system and
 * initialises a controller over them; the tests then report results through ChapterComplete and
 * compare the controller's state with what is stored. A wave of 0 reports a victory, a positive
 * wave the one the player died on. Negative chapter numbers are endless dungeons, whose records
 * live in a list apart from the main line's single record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/progress/ChapterProgressController.h"
#include "save/SaveFixture.h"

namespace battle {
namespace {

using save::NameField;

class ChapterProgressControllerTest : public save::testing::SaveFixture {
  protected:
    // One dungeon and three main-line chapters, so the dungeon list is expected to hold exactly
    // one record unless a test adds more.
    ChapterProgressControllerTest() {
        for (int number : {-1, 1, 2, 3}) AddChapter(number);
    }

    // The sign of the number decides the kind of chapter. All dungeons made here share one name,
    // which is also the first part of the rating path read below.
    Chapter& AddChapter(int number) {
        auto chapter = std::make_unique<Chapter>();
        chapter->ChapterNumber = number;
        chapter->IsEndless = number < 0;
        chapter->ChapterNameEnum =
            number < 0 ? ChapterName::EndlessAncientForest : ChapterName::MainLine;
        return _chapters.Add(number, std::move(chapter));
    }
    // Dereferences the lookup unchecked, so the number must have been added before.
    const Chapter& ChapterAt(int number) const { return *_chapters.Find(number); }

    // A started save system holding `stored` values, then a fresh controller initialised.
    ChapterProgressController& Begin(int maxChapter, int record,
                                     const std::vector<int>* dungeons = nullptr) {
        save::SaveSystem& system = Start();
        EXPECT_TRUE(system.IsLoaded());
        // The values must be stored before Initialize, which takes the progress from them. Without
        // a dungeon list nothing is written under that key, as for a new player.
        system.SetValue(NameField::MaxChapterNumber, maxChapter);
        system.SetValue(NameField::CurrentChapterNumber, maxChapter);
        system.SetValue(NameField::CurrentChapterWaveRecord, record);
        if (dungeons) system.SetValue(NameField::EndlessWaveRecordMap, *dungeons);
        _progress = std::make_unique<ChapterProgressController>(system, _chapters);
        _progress->Initialize();
        return *_progress;
    }

    // The fallback of -99 is a value that no test expects, so a list that was not stored cannot
    // pass for an empty or zeroed one.
    std::vector<int> StoredDungeons() const {
        return _system->GetValue<std::vector<int>>(NameField::EndlessWaveRecordMap)
            .value_or(std::vector<int>{-99});
    }

    // Declared before the controller, so the controller is destroyed first and the chapters
    // outlive it.
    AllChaptersConfig _chapters;
    std::unique_ptr<ChapterProgressController> _progress;
};

TEST_F(ChapterProgressControllerTest, DungeonListIsFittedToTheEndlessChaptersAndStored) {
    struct Case {
        const char* Name;
        std::vector<int> Stored;  // empty: nothing stored
        int ExtraDungeons;        // keys -2, -3 ... added to the map
        std::vector<int> Expected;
    };
    // The list is fitted to the number of dungeons: {7, 8, 9} with one dungeon keeps only its
    // first entry, while {7} with three dungeons is filled up with zeros.
    const std::vector<Case> cases = {
        {"FreshInstall", {}, 0, {0}},
        {"TooLongIsTrimmed", {7, 8, 9}, 0, {7}},
        {"ExactIsKept", {12}, 0, {12}},
        {"TooShortIsFilled", {7}, 2, {7, 0, 0}},  // last: the added keys stay
    };
    for (const Case& c : cases) {
        // For two extra dungeons this adds -2 and -3 beside the fixture's -1. They stay in the map
        // for the rest of the loop.
        for (int i = 0; i < c.ExtraDungeons; ++i) AddChapter(-2 - i);
        ChapterProgressController& progress = Begin(1, 0, c.Stored.empty() ? nullptr : &c.Stored);
        EXPECT_EQ(progress.DungeonRecords(), c.Expected) << c.Name;
        // The fitted list must be written back as well, not only held in memory.
        EXPECT_EQ(StoredDungeons(), c.Expected) << c.Name;
    }
}

TEST_F(ChapterProgressControllerTest, AnUnreadableDungeonListStartsOver) {
    Start();
    // A string under the key where a list is expected. Begin can only store a proper list, so this
    // test builds its controller by hand.
    _system->SetValue(NameField::EndlessWaveRecordMap, std::string("not a list"));
    ChapterProgressController progress(*_system, _chapters);
    progress.Initialize();
    EXPECT_EQ(progress.DungeonRecords(), std::vector<int>{0});
}

TEST_F(ChapterProgressControllerTest, DeathInTheFurthestChapterKeepsOrRaisesTheRecord) {
    ChapterProgressController& progress = Begin(3, 9);
    // Wave 7 is below the record of 9 and leaves it; wave 11 further down replaces it, in memory
    // and in the save.
    progress.ChapterComplete(ChapterAt(3), 7);
    EXPECT_EQ(progress.CurrentChapterWaveRecord(), 9);
    EXPECT_EQ(_system->GetValue<int>(NameField::CurrentChapterWaveRecord), 9);

    progress.ChapterComplete(ChapterAt(3), 11);
    EXPECT_EQ(progress.CurrentChapterWaveRecord(), 11);
    EXPECT_EQ(_system->GetValue<int>(NameField::CurrentChapterWaveRecord), 11);
    EXPECT_EQ(progress.MaxChapterNumber(), 3);
}

TEST_F(ChapterProgressControllerTest, OnlyAVictoryInTheFurthestChapterUnlocksTheNext) {
    ChapterProgressController& progress = Begin(3, 9);
    // Chapter 2 is behind the furthest chapter 3. Neither a victory nor a death at wave 14 there
    // may touch the record of 9, which belongs to chapter 3.
    progress.ChangeCurrentChapter(2);
    progress.ChapterComplete(ChapterAt(2), 0);
    progress.ChapterComplete(ChapterAt(2), 14);
    EXPECT_EQ(progress.MaxChapterNumber(), 3);
    EXPECT_EQ(progress.CurrentChapterNumber(), 2);
    EXPECT_EQ(progress.CurrentChapterWaveRecord(), 9);

    // The victory moves both the furthest and the current chapter to 4, although the fixture's map
    // ends at 3, and the record starts again at 0 for the new chapter.
    progress.ChapterComplete(ChapterAt(3), 0);
    EXPECT_EQ(progress.MaxChapterNumber(), 4);
    EXPECT_EQ(progress.CurrentChapterNumber(), 4);
    EXPECT_EQ(progress.CurrentChapterWaveRecord(), 0);
    EXPECT_EQ(_system->GetValue<int>(NameField::MaxChapterNumber), 4);
    EXPECT_EQ(_system->GetValue<int>(NameField::CurrentChapterNumber), 4);
    EXPECT_EQ(_system->GetValue<int>(NameField::CurrentChapterWaveRecord), 0);
}

TEST_F(ChapterProgressControllerTest, ChangeCurrentChapterIsNotStored) {
    ChapterProgressController& progress = Begin(3, 0);
    progress.ChangeCurrentChapter(1);
    EXPECT_EQ(progress.CurrentChapterNumber(), 1);
    // The save still holds the 3 that Begin wrote, so the choice lasts only as long as the
    // controller's state.
    EXPECT_EQ(_system->GetValue<int>(NameField::CurrentChapterNumber), 3);
}

TEST_F(ChapterProgressControllerTest, EndlessRecordRisesAndGoesToTheRating) {
    SignIn(true);
    ChapterProgressController& progress = Begin(1, 0);
    progress.ChapterComplete(ChapterAt(-1), 8);
    EXPECT_EQ(progress.GetDungeonRecord(-1), 8);
    EXPECT_EQ(StoredDungeons(), std::vector<int>{8});

    engine::CloudResult read;
    // The row is addressed by the dungeon's name, then the player's rating id, then the wave
    // field.
    const std::string path = "EndlessAncientForest/" + _system->RatingId() + "/Wave";
    // The assertion follows at once, so the test relies on the cloud calling back before Get
    // returns.
    _cloud->Get(path, [&](engine::CloudResult r) { read = std::move(r); });
    ASSERT_TRUE(read.Value);
    EXPECT_EQ(*read.Value, 8);

    progress.ChapterComplete(ChapterAt(-1), 5);  // below the record: nothing
    _cloud->Get(path, [&](engine::CloudResult r) { read = std::move(r); });
    EXPECT_EQ(progress.GetDungeonRecord(-1), 8);
    EXPECT_EQ(*read.Value, 8);
    // A dungeon result leaves the main line's furthest chapter alone.
    EXPECT_EQ(progress.MaxChapterNumber(), 1);
}

// The rating row is keyed by the signed-in account, else by the player id: nobody needs to be
// signed in, and a first run is a record however short.
TEST_F(ChapterProgressControllerTest, AFirstEndlessRunReachesTheRatingSignedInOrNot) {
    struct Case {
        const char* userId;  // empty: nobody signed in
        bool cloudSave;
        int wave;
    };
    const Case cases[] = {
        {"", false, 1}, {"", false, 16}, {"user-1", false, 1}, {"user-1", true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "user '" << c.userId << "', cloud save " << c.cloudSave
                                          << ", wave " << c.wave);
        Start().DeleteDevicePreferences();  // a new player each time
        // The account and the cloud save setting are in place before Begin starts the save system
        // again for this case.
        _auth.SetUserId(c.userId);
        _pref->useCloudSave = c.cloudSave;
        ChapterProgressController& progress = Begin(1, 0);
        // Guards the premise: if an earlier case's record were still there, a run to wave 1 would
        // not count as a first one.
        ASSERT_EQ(progress.GetDungeonRecord(-1), ChapterProgressController::NoRecord);
        progress.ChapterComplete(ChapterAt(-1), c.wave);
        EXPECT_EQ(progress.GetDungeonRecord(-1), c.wave);
        engine::CloudResult read;
        // The first character of an empty string is the terminating zero, so an empty userId picks
        // the player id.
        const std::string owner = *c.userId ? std::string(c.userId) : _system->PlayerId();
        _cloud->Get("EndlessAncientForest/" + owner + "/Wave",
                    [&](engine::CloudResult r) { read = std::move(r); });
        ASSERT_TRUE(read.Value) << read.Error;
        EXPECT_EQ(*read.Value, c.wave);
    }
}

TEST_F(ChapterProgressControllerTest, UnknownDungeonsRecordNothing) {
    ChapterProgressController& progress = Begin(1, 0);
    Chapter& stray = AddChapter(-5);  // added after loading: it has no record slot
    progress.ChapterComplete(stray, 30);
    // A dungeon without a slot reads as 0, and so does a main-line chapter number such as 2, which
    // has no place in the dungeon list.
    EXPECT_EQ(progress.GetDungeonRecord(-5), 0);
    EXPECT_EQ(progress.GetDungeonRecord(2), 0);
    EXPECT_EQ(progress.DungeonRecords(), std::vector<int>{0});
}

}  // namespace
}  // namespace battle
