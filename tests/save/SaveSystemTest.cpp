/*
 * Drives a SaveSystem through whole runs of the game: Start() stands for launching it, and a later
 * Start() in the same test for launching it again on the same files. A test sets the account,
 * language or stored text first, starts, changes fields, then counts a second, because saving
 * happens on the timer's second tick and not in SetValue. Results are read back from the running
 * system, the device store or the local cloud database. Each Start() destroys the system before
 * it, so a reference from an earlier run must not be used after the next one, and anything needed
 * later is copied out first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "SaveFixture.h"
#include "engine/log/Log.h"

namespace save::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Adds nothing to the fixture but its own suite name. GoogleTest builds a new fixture object for
// each test, so no folder, account or cloud record carries over between tests.
class SaveSystemTest : public SaveFixture {};

TEST_F(SaveSystemTest, NewPlayerGetsIdSoundMusicLanguageAndIsStoredAfterOneSecond) {
    // Set before Start(), because initialising a new player is what copies the current language
    // into LangCode.
    _localization.SetCurrentLanguage(engine::Language::German);
    SaveSystem& system = Start();
    ASSERT_TRUE(_initialized.IsResolved());

    const std::string& id = system.PlayerId();
    EXPECT_EQ(id.size(), 30u);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(c); }));
    EXPECT_EQ(system.GetValue<std::string>(NameField::PlayerId), id);
    EXPECT_EQ(system.GetValue<bool>(NameField::IsSoundEnabled), true);
    EXPECT_EQ(system.GetValue<bool>(NameField::IsMusicEnabled), true);
    EXPECT_EQ(system.GetValue<std::string>(NameField::LangCode), "German");
    // The values given to a new player do not count as a change by SetValue, which is what stamps
    // this field.
    EXPECT_TRUE(system.Check_IsNullOrEmpty(NameField::TimeLastLoginGame)) << "no stamp yet";

    EXPECT_EQ(ReadStored().State, StoreRead::Status::Missing) << "nothing before a second";
    CountSeconds(1);
    StoreRead stored = ReadStored();
    ASSERT_EQ(stored.State, StoreRead::Status::Ok);
    auto parsed = SaveData::FromJsonText(stored.Value);
    ASSERT_TRUE(parsed.Data);
    // Every known field is stored, the unset ones included, so the count equals NameFieldCount and
    // not just the few set above.
    EXPECT_EQ(parsed.Data->saveFields.size(), NameFieldCount);
    // Each field holds JSON text, so a string is stored together with its quotes.
    EXPECT_EQ(parsed.Data->saveFields.at("PlayerId"), "\"" + id + "\"");
}

TEST_F(SaveSystemTest, TwoNewPlayersGetDifferentIds) {
    const std::string first = Start().PlayerId();
    // The store and the key folder must both go. A key left without its store is taken for a saved
    // player whose data was lost, and the start would be refused instead of making a new player.
    std::filesystem::remove(StoreFile());
    std::filesystem::remove_all(KeyFolder());
    SaveSystem& second = Start();
    ASSERT_TRUE(_initialized.IsResolved());
    EXPECT_EQ(second.PlayerId().size(), SaveSystem::PlayerIdLength);
    EXPECT_NE(second.PlayerId(), first);
}

TEST_F(SaveSystemTest, StoredValuesComeBackInTheNextRun) {
    SaveSystem& first = Start();
    first.SetValue(NameField::PlayerGold, 1234.5);
    first.SetValue(NameField::EndlessWaveRecordMap, std::vector<int>{3, 7, 11});
    first.SetValue(NameField::NamePlayer, std::string("Ива \"the\" Grove"));
    // A copy, since the system that `first` refers to is destroyed by the next Start().
    const std::string id = first.PlayerId();
    CountSeconds(1);

    SaveSystem& second = Start();
    ASSERT_TRUE(_initialized.IsResolved());
    EXPECT_EQ(second.PlayerId(), id);
    EXPECT_EQ(second.GetValue<double>(NameField::PlayerGold), 1234.5);
    EXPECT_EQ(second.GetValue<std::vector<int>>(NameField::EndlessWaveRecordMap),
              (std::vector<int>{3, 7, 11}));
    EXPECT_EQ(second.GetValue<std::string>(NameField::NamePlayer), "Ива \"the\" Grove");
    // The stored copy keeps the raw JSON text of the number, while GetValue above parses it.
    EXPECT_EQ(second.StoredCopy().saveFields.at("PlayerGold"), "1234.5");
}

TEST_F(SaveSystemTest, StoredCopyLackingANewerKeyKeepsThatKeysDefault) {
    // An older build's copy: no TutorialStep, and a value for a key this build does not know.
    Start();
    SaveData old;
    // Every known name starts with empty text; the lines below then take one key out, give one a
    // value and add one that is unknown.
    for (std::string_view name : NameFieldNames) old.saveFields.emplace(name, "");
    old.saveFields.erase("TutorialStep");
    old.saveFields["PlayerGold"] = "77";
    old.saveFields["RetiredKey"] = "1";
    // Written straight to the device store behind the running system. No second is counted before
    // the next Start(), so no timed save replaces it.
    ASSERT_TRUE(_device->Store()->Write(SaveSlots::MainEntry, old.ToJsonText()));

    SaveSystem& system = Start();
    EXPECT_EQ(system.GetSaveData().saveFields.at("TutorialStep"),
              _defaults.SaveFields().at("TutorialStep"));
    EXPECT_EQ(system.GetValue<double>(NameField::PlayerGold), 77.0);
    EXPECT_EQ(system.GetSaveData().saveFields.at("RetiredKey"), "1") << "kept, not lost";
}

TEST_F(SaveSystemTest, SetValueStampsTimeLastLoginGameWithLocalTime) {
    SaveSystem& system = Start();
    const auto before = LocalDateTime::Clock::now();
    system.SetValue(NameField::CurrentEnergy, 20);
    const auto after = LocalDateTime::Clock::now();

    EXPECT_EQ(system.GetValue<int>(NameField::CurrentEnergy), 20);
    const auto text = system.GetValue<std::string>(NameField::TimeLastLoginGame);
    ASSERT_TRUE(text);
    const auto stamp = LocalDateTime::Parse(*text);
    ASSERT_TRUE(stamp) << *text;
    EXPECT_EQ(stamp->OffsetMinutes(), LocalDateTime::Now().OffsetMinutes());
    using std::chrono::milliseconds;
    // A stamp cut to milliseconds can fall just before `before`: a reading of 10.1239 s would come
    // back as 10.123 s. The lower bound is therefore floored to 10.123 too, while the upper bound
    // needs no rounding because cutting digits only lowers the stamp.
    EXPECT_GE(stamp->TimePoint(), std::chrono::floor<milliseconds>(before));
    EXPECT_LE(stamp->TimePoint(), after);
}

TEST_F(SaveSystemTest, CheckIsNullOrEmptyIsTrueExactlyForUnsetEmptyDefaults) {
    SaveSystem& system = Start();
    // The fields that initialising fills for a new player although their defaults may be empty.
    const std::set<std::string_view> setForNewPlayer = {"PlayerId", "IsSoundEnabled",
                                                        "IsMusicEnabled", "LangCode"};
    for (std::size_t i = 0; i < NameFieldCount; ++i) {
        const NameField field = NameFieldAt(i);
        // The expectation comes from the loaded defaults, so a field that gains a default value
        // needs no change here.
        const bool emptyDefault = _defaults.SaveFields().at(std::string(ToString(field))).empty();
        const bool expected = emptyDefault && !setForNewPlayer.contains(ToString(field));
        EXPECT_EQ(system.Check_IsNullOrEmpty(field), expected) << ToString(field);
    }
    // An empty list is stored as the text [], which is a value and not an unset field. This comes
    // after the loop because SetValue also stamps TimeLastLoginGame, which the loop expects to be
    // unset.
    system.SetValue(NameField::DailyGoods, std::vector<int>{});
    EXPECT_FALSE(system.Check_IsNullOrEmpty(NameField::DailyGoods));
    EXPECT_EQ(system.GetValue<std::vector<int>>(NameField::LastEnergyAddTime), std::nullopt)
        << "empty text parses to nothing";
}

TEST_F(SaveSystemTest, GetValueOfTheWrongShapeGivesNothingAndAnError) {
    SaveSystem& system = Start();
    system.SetValue(NameField::NamePlayer, std::string("Rowan"));
    LogCapture log;
    EXPECT_EQ(system.GetValue<int>(NameField::NamePlayer), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NamePlayer"));
}

// Stored numbers come back within their field's range, from the device copy or the cloud copy.
TEST_F(SaveSystemTest, StoredNumbersAreKeptWithinTheirRangeAndEachFixIsLogged) {
    struct Case {
        const char* Stored;  // the value text
        int Energy;          // read within 0..30, 7 when unreadable
        std::optional<LogLevel> Logged;
    };
    constexpr auto Quiet = std::nullopt;
    // Both ends of the range are allowed, so 0 and 30 pass quietly, and 12.75 loses its fraction
    // to give 12. A number outside is moved to the nearer end with a warning: 31 gives 30 and
    // -1000000 gives 0. Text that is no usable number gives the fallback 7 with an error, but
    // empty text means unset and gives 7 without a message.
    const Case cases[] = {
        {"20", 20, Quiet},
        {"0", 0, Quiet},
        {"30", 30, Quiet},
        {"12.75", 12, Quiet},
        {"", 7, Quiet},
        {"-1000000", 0, LogLevel::Warning},
        {"31", 30, LogLevel::Warning},
        {"1e300", 30, LogLevel::Warning},
        {"-1e300", 0, LogLevel::Warning},
        {"18446744073709551615", 30, LogLevel::Warning},
        {"1e400", 7, LogLevel::Error},  // beyond a double: refused, not read as infinity
        {"null", 7, LogLevel::Error},
        {"\"20\"", 7, LogLevel::Error},
        {"[20]", 7, LogLevel::Error},
    };
    // The device pass comes first because SignIn is not undone, and once signed in with cloud save
    // on, the cloud copy is the one loaded.
    for (const bool fromCloud : {false, true}) {
        if (fromCloud) SignIn(true);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fromCloud ? "cloud " : "device ") + c.Stored);
            SaveSystem& first = Start();
            SaveData data = first.GetSaveData();
            // Put in as raw text, not through SetValue, so that text such as 1e400 reaches the
            // reader unchanged. The other fields stay as a real save has them.
            data.saveFields["CurrentEnergy"] = c.Stored;
            if (fromCloud)
                _cloud->Set("Users/user-1/Save", data.ToJsonText(), {});
            else
                SaveSlots(*_device->Store()).Write(data.ToJsonText());

            SaveSystem& second = Start();
            ASSERT_TRUE(_initialized.IsResolved());
            // Opened after loading, so the counts below cover the single GetNumber call.
            LogCapture log;
            EXPECT_EQ(second.GetNumber(NameField::CurrentEnergy, 0, 30, 7), c.Energy);
            if (!c.Logged) {
                EXPECT_TRUE(log.Entries().empty());
            } else {
                EXPECT_EQ(log.Count(*c.Logged), 1);
                EXPECT_TRUE(log.Contains(*c.Logged, "CurrentEnergy"));
            }
        }
    }
}

// Converting a number the type cannot hold is undefined: it is refused and reported instead.
TEST_F(SaveSystemTest, GetValueRefusesANumberItsTypeCannotHold) {
    SaveSystem& system = Start();
    struct Case {
        nlohmann::json Stored;
        bool FitsInt;
        bool FitsFloat;
    };
    // 2147483648 is one above the largest 32-bit int, yet a float holds it. 1e38 is still below
    // the float limit of about 3.4e38, while 1e300 exceeds both types. A fraction alone is no
    // reason to refuse: -0.5 can be read as an int.
    const Case cases[] = {
        {2147483647, true, true}, {-2147483648LL, true, true}, {2147483648LL, false, true},
        {1e300, false, false},    {-1e300, false, false},      {1e38, false, true},
        {-0.5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored.dump());
        system.SetValue(NameField::TutorialStep, c.Stored);
        LogCapture log;
        EXPECT_EQ(system.GetValue<int>(NameField::TutorialStep).has_value(), c.FitsInt);
        EXPECT_EQ(system.GetValue<float>(NameField::TutorialStep).has_value(), c.FitsFloat);
        // One error for each refused read: 1e300 gives two, 2147483648 gives one and -0.5 gives
        // none.
        EXPECT_EQ(log.Count(LogLevel::Error), (c.FitsInt ? 0 : 1) + (c.FitsFloat ? 0 : 1));
        EXPECT_TRUE(system.GetValue<double>(NameField::TutorialStep).has_value());
    }
}

TEST_F(SaveSystemTest, NothingIsWrittenWhileTheTimerIsPaused) {
    SaveSystem& system = Start();
    // Lets the first save happen, so that `before` holds a real entry to compare with.
    CountSeconds(1);
    const auto before = _device->Store()->ReadStored(SaveSlots::MainEntry);
    system.SetValue(NameField::PlayerGold, 5.0);

    _timer.Pause();
    // Ticks directly, because CountSeconds waits for second ticks to arrive and gives up only at
    // its frame limit.
    for (int i = 0; i < 10; ++i) _timer.Tick();
    EXPECT_EQ(_device->Store()->ReadStored(SaveSlots::MainEntry), before);

    _timer.Unpause();
    // The gold set before the pause is still waiting to be saved and goes out with the first
    // counted second.
    CountSeconds(1);
    EXPECT_NE(_device->Store()->ReadStored(SaveSlots::MainEntry), before);
}

TEST_F(SaveSystemTest, CloudCopyIsWrittenAndPreferredWhenSignedInWithCloudSaveOn) {
    SignIn(true);
    SaveSystem& first = Start();
    first.SetValue(NameField::PlayerGold, 10.0);
    CountSeconds(1);

    // The cloud copy wins over the device copy.
    _cloud->Set("Users/user-1/Save",
                [&] {
                    // Only the gold differs from the device copy, 99 against 10, so the value
                    // loaded next shows which copy was used.
                    SaveData data = first.GetSaveData();
                    data.saveFields["PlayerGold"] = "99";
                    return data.ToJsonText();
                }(),
                {});
    const std::string firstId = first.PlayerId();
    SaveSystem& second = Start();
    ASSERT_TRUE(_initialized.IsResolved());
    EXPECT_EQ(second.GetValue<double>(NameField::PlayerGold), 99.0);
    EXPECT_EQ(second.PlayerId(), firstId);
}

TEST_F(SaveSystemTest, CloudIsLeftAloneWithoutSignInOrWithCloudSaveOff) {
    // Signed out comes first, since SignIn leaves the account set for the following pass.
    for (bool signedIn : {false, true}) {
        if (signedIn) SignIn(false);
        Start();
        CountSeconds(1);
        engine::CloudResult read;
        // The local database calls back before Get returns, so `read` can be checked on the next
        // line; the other tests rely on this too.
        _cloud->Get("Users", [&](engine::CloudResult r) { read = std::move(r); });
        // Ok without a value means the read succeeded and found nothing, which a failed read could
        // not prove.
        EXPECT_TRUE(read.Ok);
        EXPECT_FALSE(read.Value) << "signed in: " << signedIn;
    }
}

TEST_F(SaveSystemTest, MissingCloudRecordLogsAndFallsBackToTheDevice) {
    Start().SetValue(NameField::PlayerGold, 3.0);
    CountSeconds(1);
    // Signing in only now leaves the device with a save and the cloud without a record.
    SignIn(true);
    LogCapture log;
    SaveSystem& system = Start();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Нет записи игрока"));
    EXPECT_EQ(system.GetValue<double>(NameField::PlayerGold), 3.0);
}

TEST_F(SaveSystemTest, UnreadableCloudCopyIsKeptAsideAndTheDeviceCopyLoads) {
    Start().SetValue(NameField::PlayerGold, 3.0);
    CountSeconds(1);
    SignIn(true);
    _cloud->Set("Users/user-1/Save", "{not json", {});

    LogCapture log;
    SaveSystem& system = Start();
    ASSERT_TRUE(_initialized.IsResolved());
    EXPECT_EQ(system.GetValue<double>(NameField::PlayerGold), 3.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cloud copy"));
    CountSeconds(1);  // overwrites Save, not the copy kept aside

    engine::CloudResult record;
    _cloud->Get("Users/user-1", [&](engine::CloudResult r) { record = std::move(r); });
    ASSERT_TRUE(record.Value);
    // Adds 1 for a copy with the original text and 100 for any other, so the sum is 1 only when
    // exactly one copy was kept and it is intact. Two intact copies would give 2.
    int kept = 0;
    for (const auto& [key, value] : record.Value->items())
        if (key.starts_with("Save.unreadable.")) kept += value == "{not json" ? 1 : 100;
    EXPECT_EQ(kept, 1);
}

TEST_F(SaveSystemTest, SaveWaitsForALateCloudAnswer) {
    // A cloud that answers later: the defaults must not be written over the cloud copy.
    struct LateCloud final : engine::ICloudDatabase {
        // Holds the callback until the test calls it, which lets the test choose when the cloud
        // answers.
        engine::CloudCallback pending;
        int writes = 0;
        void Get(std::string_view, engine::CloudCallback done) override {
            pending = std::move(done);
        }
        void Set(std::string_view, const nlohmann::json&, engine::CloudCallback) override {
            ++writes;
        }
        void Remove(std::string_view, engine::CloudCallback) override {}
        void GetChildrenOrderedBy(std::string_view, std::string_view, std::size_t,
                                  engine::CloudChildrenCallback) override {}
    } late;
    SignIn(true);
    _device = std::make_unique<DeviceSaveStore>(StoreFile(), KeyFolder());
    // Built by hand because Start() passes the fixture's own cloud database. `late` is declared
    // earlier and so outlives the system that points to it.
    SaveSystem system(_defaults, _config, _auth, _timer, _localization, *_device, &late);
    engine::Promise<> ready = system.Initialize();
    CountSeconds(2);
    EXPECT_TRUE(ready.IsPending());
    EXPECT_EQ(late.writes, 0);
    EXPECT_EQ(ReadStored().State, StoreRead::Status::Missing);

    // An answer that no record exists. It settles the promise and lets saving begin, so the next
    // second brings exactly one cloud write.
    late.pending(engine::CloudResult::Success(std::nullopt));
    EXPECT_TRUE(ready.IsResolved());
    CountSeconds(1);
    EXPECT_EQ(late.writes, 1);
}

// The row is the signed-in account's (a server takes rows only under it), else the player id's.
TEST_F(SaveSystemTest, SaveRecordsToDBWritesTheRatingEntryOnlyForAConfiguredMode) {
    for (const bool signedIn : {true, false}) {
        SignIn(true);
        SaveSystem& system = Start();
        // Signs out after Start(), so the row's owner has to be worked out when the record is
        // saved and not remembered from loading.
        if (!signedIn) _auth.SetUserId("");
        system.SetValue(NameField::NamePlayer, std::string("Rowan"));
        system.SetValue(NameField::NameAvatar, std::string("Owl"));
        system.SetValue(NameField::NameFrame, std::string("Gold"));

        system.SaveRecordsToDB("AncientForest", 12);  // no rating entry for this mode
        engine::CloudResult read;
        // The empty path reads the whole database, so a row under any top-level name would show.
        _cloud->Get("", [&](engine::CloudResult r) { read = std::move(r); });
        EXPECT_FALSE(read.Value && read.Value->contains("AncientForest"));

        system.SaveRecordsToDB("EndlessAncientForest", 12);
        const std::string owner = signedIn ? "user-1" : system.PlayerId();
        _cloud->Get("EndlessAncientForest/" + owner,
                    [&](engine::CloudResult r) { read = std::move(r); });
        ASSERT_TRUE(read.Value) << "signed in: " << signedIn;
        // Compares the whole row, so an extra or missing field fails as well. The wave is stored
        // under the name given by the mode's entry in the configuration.
        EXPECT_EQ(*read.Value,
                  (nlohmann::json{
                      {"Name", "Rowan"}, {"AvatarId", "Owl"}, {"FrameId", "Gold"}, {"Wave", 12}}));
        EXPECT_EQ(system.RatingId(), owner);
    }
}

TEST_F(SaveSystemTest, AStoredPlayerIdThatIsNoSingleSegmentWritesNoRatingRecord) {
    SignIn(true);
    Start().SetValue(NameField::PlayerId, std::string("../Users/user-2"));
    CountSeconds(1);
    SaveSystem& system = Start();  // the next start reads the tampered id back
    // Loading keeps the id as stored; it is refused only when it would become part of a rating
    // path.
    ASSERT_EQ(system.PlayerId(), "../Users/user-2");
    _auth.SetUserId("");  // signed out, the row would be named by the stored id
    LogCapture log;
    system.SaveRecordsToDB("EndlessAncientForest", 99);
    engine::CloudResult read;
    _cloud->Get("", [&](engine::CloudResult r) { read = std::move(r); });
    EXPECT_FALSE(read.Value && read.Value->contains("EndlessAncientForest"));
    // Joined to the mode's path, this id would climb out to Users/user-2 if the dots were
    // resolved, so that place is checked as well as the rating branch.
    EXPECT_FALSE(read.Value && read.Value->contains("Users") &&
                 (*read.Value)["Users"].contains("user-2"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "player id"));
}

TEST_F(SaveSystemTest, DeletePrefOperationsEraseDeviceStoreAndCloudRecord) {
    SignIn(true);
    Start();
    CountSeconds(1);
    // The fixture never hands the system to the component, so this shows that starting the system
    // registered it. The calls below depend on it.
    ASSERT_EQ(_pref->RegisteredSaveSystem(), _system.get());

    _pref->DeletePreferences2();
    engine::CloudResult read;
    _cloud->Get("Users/user-1", [&](engine::CloudResult r) { read = std::move(r); });
    EXPECT_FALSE(read.Value);

    // The two calls have separate targets: the one above removes the cloud record, this one the
    // device entries. No second is counted after either, so no timed save can write the data back
    // before the check.
    _pref->DeletePreferences();
    EXPECT_EQ(ReadStored().State, StoreRead::Status::Missing);
}

}  // namespace
}  // namespace save::testing
