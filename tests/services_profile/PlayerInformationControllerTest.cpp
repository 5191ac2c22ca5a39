/*
 * Checks a player's name, avatar and frame from the controller's answers through to the save
 * fields, the emerald balance and a restart. Most tests call the fixture's Boot with a starting
 * balance, act on the controller it returns, and compare the balance and `_changes`, the count of
 * announced changes, before and after. Where the state of the save itself matters, a test calls
 * Start and builds the bank and controller by hand, calling Initialize before reading anything.
 * The last test leaves the controller aside and loads the avatar and frame lists directly, from
 * the game's file and from damaged text.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/profile/PlayerNameRules.h"
#include "services_profile/ProfileFixture.h"

namespace services {
namespace {

using save::NameField;

class PlayerInformationControllerTest : public testing::ProfileFixture {};

TEST_F(PlayerInformationControllerTest, ANewPlayerStartsOnTheDefaultsAndChoicesSurviveARestart) {
    // The small list with one frame that can be chosen.
    std::string list = testing::SmallProfileList;
    // Must match the small list to the letter, line break and indent included. Were it not found,
    // npos plus the length would wrap round to a small offset and the new frame would land in the
    // wrong place.
    const std::string last = R"("Description": "D/Gold",
         "SpriteRomb": "R/Gold"})";
    ASSERT_NE(list.find(last), std::string::npos);
    // Goes in straight after the closing brace of the Gold frame; the leading comma keeps the
    // array valid JSON.
    list.insert(list.find(last) + last.size(),
                R"(, {"Icon": "F/Moss", "Name": "Moss", "TypeTaked": "Shop",
                      "Description": "D/Moss", "SpriteRomb": "R/Green"})");
    content::ConfigReader reader = content::ConfigReader::FromText(list, "AvatarFrameConfig.json");
    // Loaded before Boot, so the controllers made from `_config` know the Moss frame.
    ASSERT_TRUE(AvatarFrameConfig::Load(reader, _config)) << reader.Error();

    PlayerInformationController& profile = Boot(0.0);
    const std::string id = _system->PlayerId();
    ASSERT_EQ(id.size(), save::SaveSystem::PlayerIdLength);
    EXPECT_EQ(profile.PlayerName(), "Player" + id);
    EXPECT_EQ(profile.AvatarName(), "First");
    EXPECT_EQ(profile.FrameName(), "First");
    EXPECT_FALSE(profile.NameWasChanged());
    EXPECT_EQ(_system->GetValue<std::string>(NameField::NamePlayer), "Player" + id);
    // Settling the defaults on a first start announces one change, not one for each field.
    EXPECT_EQ(_changes, 1);
    EXPECT_EQ(profile.GetAvatarIcon(), "A/First");

    ASSERT_TRUE(profile.SetAvatar("Hunter"));
    ASSERT_TRUE(profile.SetFrame("Moss"));
    CountSeconds(1);
    PlayerInformationController& again = Boot(0.0);
    EXPECT_EQ(again.AvatarName(), "Hunter") << "kept before any rename";
    EXPECT_EQ(again.GetAvatarIcon(), "A/Hunter");
    EXPECT_EQ(again.FrameName(), "Moss");
    EXPECT_EQ(again.GetFrameIcon(), "F/Moss");
    EXPECT_EQ(again.PlayerName(), "Player" + id) << "the default name stays until a rename";

    // The balance is 0, yet this rename goes through because the first one is free.
    _profile->SetPlayerName("Fox");
    _profile->SetAvatar("Hunter");
    _profile->SetFrame("First");
    CountSeconds(1);
    _system.reset();
    _bank.reset();
    _profile.reset();
    // Opens the save anew without Boot, so the values checked below can have come only from what
    // was stored.
    Start();
    _bank = std::make_unique<economy::BankController>(*_system, _wave);
    PlayerInformationController restarted(*_system, *_bank, _config);
    restarted.Initialize();
    EXPECT_EQ(restarted.PlayerName(), "Fox");
    EXPECT_EQ(restarted.AvatarName(), "Hunter");
    EXPECT_TRUE(restarted.NameWasChanged());
}

TEST_F(PlayerInformationControllerTest, TheFirstRenameIsFreeAndEachLaterOneCostsAHundred) {
    // 150 is chosen to reach each outcome: the free rename leaves 150, the second takes 100 and
    // leaves 50, and the third is refused because 50 is less than 100.
    PlayerInformationController& profile = Boot(150.0);
    EXPECT_EQ(profile.CurrentRenamePrice(), 0.0);
    ASSERT_TRUE(profile.SetPlayerName("Fox"));
    EXPECT_EQ(Emeralds(), 150.0);
    EXPECT_TRUE(profile.NameWasChanged());
    EXPECT_EQ(_system->GetValue<bool>(NameField::NameWasChanged), true);
    EXPECT_EQ(profile.CurrentRenamePrice(), 100.0);
    ASSERT_TRUE(profile.SetPlayerName("Wolf"));
    EXPECT_EQ(Emeralds(), 50.0);
    // Taken after the two accepted renames, so only the refused one could move it.
    const int changes = _changes;
    EXPECT_FALSE(profile.SetPlayerName("Bear")) << "50 emeralds do not cover 100";
    EXPECT_EQ(profile.PlayerName(), "Wolf");
    EXPECT_EQ(Emeralds(), 50.0);
    EXPECT_EQ(_changes, changes) << "a refused rename announces nothing";
}

TEST_F(PlayerInformationControllerTest, ANameThatBreaksTheRulesIsRefusedAndCostsNothing) {
    struct Case {
        std::string name;
        PlayerNameFault fault;
    };
    // The limit is 16 characters, not bytes: 17 Latin letters are too long, while 16 Cyrillic ones
    // pass. In the first BadEncoding case, C3 opens a two-byte UTF-8 sequence but 28 is no
    // continuation byte.
    const Case cases[] = {
        {"", PlayerNameFault::Empty},
        {"ABCDEFGHIJKLMNOPQ", PlayerNameFault::TooLong},
        {"../saves", PlayerNameFault::BadCharacter},
        {"a\"b", PlayerNameFault::BadCharacter},
        {"Robert'); DROP", PlayerNameFault::BadCharacter},
        {"tab\there", PlayerNameFault::BadCharacter},
        {"\xC3\x28", PlayerNameFault::BadEncoding},
        {"\xC0\xAF", PlayerNameFault::BadEncoding},  // an overlong '/'
        {" Fox", PlayerNameFault::EdgeSpace},
        {"Fox ", PlayerNameFault::EdgeSpace},
        {"Fox", PlayerNameFault::None},
        {"Лиса_2", PlayerNameFault::None},
        {"Zoë-Größe", PlayerNameFault::None},
        {"ABCDEFGHIJKLMNOP", PlayerNameFault::None},
        {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", PlayerNameFault::None},  // 16 characters in 32 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerNameRules::Check(c.name), c.fault);
        // Each case boots afresh with 500 emeralds and a name already chosen, so the free rename
        // is used up: an accepted name leaves 400, a refused one leaves 500 and "Old" in place.
        PlayerInformationController& profile = Boot(500.0, "Old");
        EXPECT_EQ(profile.SetPlayerName(c.name), c.fault == PlayerNameFault::None);
        EXPECT_EQ(profile.PlayerName(), c.fault == PlayerNameFault::None ? c.name : "Old");
        EXPECT_EQ(Emeralds(), c.fault == PlayerNameFault::None ? 400.0 : 500.0);
    }
}

TEST_F(PlayerInformationControllerTest, OnlyKnownUnlockedAvatarsAndFramesCanBeApplied) {
    PlayerInformationController& profile = Boot(0.0);
    // Counted after Boot, so its own announcements are left out. The three refusals must not move
    // it, and the accepted avatar must add exactly one.
    const int changes = _changes;
    EXPECT_FALSE(profile.SetAvatar("Ancient"));
    EXPECT_FALSE(profile.SetAvatar("Nobody"));
    EXPECT_FALSE(profile.SetFrame("Gold"));
    EXPECT_EQ(profile.AvatarName(), "First");
    EXPECT_EQ(profile.FrameName(), "First");
    EXPECT_EQ(_changes, changes);
    EXPECT_TRUE(profile.SetAvatar("Hunter"));
    EXPECT_EQ(_system->GetValue<std::string>(NameField::NameAvatar), "Hunter");
    EXPECT_EQ(profile.GetAvatarIcon(), "A/Hunter");
    EXPECT_EQ(_changes, changes + 1);
}

TEST_F(PlayerInformationControllerTest, AStoredChoiceMissingFromTheListHasNoPicture) {
    _system.reset();
    Start();
    // The fields are written before the controller exists, as if an earlier run had stored them.
    // The unknown avatar keeps its stored name and gets an empty icon instead of falling back to
    // "First"; the frame, never stored here, does start as "First".
    _system->SetValue(NameField::NameWasChanged, true);
    _system->SetValue(NameField::NameAvatar, std::string("Retired"));
    _bank = std::make_unique<economy::BankController>(*_system, _wave);
    PlayerInformationController profile(*_system, *_bank, _config);
    profile.Initialize();
    EXPECT_EQ(profile.AvatarName(), "Retired");
    EXPECT_EQ(profile.GetAvatarIcon(), "");
    EXPECT_EQ(profile.GetFrameIcon(), "F/First");
}

TEST(AvatarFrameConfigTest, TheGameListLoadsAndFaultsNameTheirPlace) {
    content::ConfigReader real = content::ConfigReader::FromFile(
        std::filesystem::path(GROVE_CONTENT_DIR) / "profile" / "AvatarFrameConfig.json");
    AvatarFrameConfig config;
    ASSERT_TRUE(AvatarFrameConfig::Load(real, config)) << real.Error();
    EXPECT_NE(config.FindAvatar("First"), nullptr);
    EXPECT_NE(config.FindFrame("First"), nullptr);

    struct Case {
        std::string from;
        std::string to;
        const char* expected;
    };
    // Each case swaps one piece of the small list and expects the error to name the spot. Indexes
    // count from zero: renaming "Hunter" to "First" makes a duplicate at the second avatar, hence
    // "$.AvatarData[1].Name". With "First" itself renamed no single entry is at fault, so the
    // whole list is named.
    const Case cases[] = {
        {R"("Name": "First", "TypeTaked": "Common", "Description": "D/First")",
         R"("Name": "Second", "TypeTaked": "Common", "Description": "D/First")", "$.AvatarData"},
        {R"("Name": "Hunter")", R"("Name": "First")", "$.AvatarData[1].Name"},
        {R"("TypeTaked": "Shop")", R"("TypeTaked": "Rented")", "$.AvatarData[1].TypeTaked"},
        {R"("Icon": "F/Gold")", R"("Icon": "")", "$.FrameData[1].Icon"},
        {R"("FrameData")", R"("Frames")", "FrameData"},
    };
    const std::string small = testing::SmallProfileList;
    for (const Case& c : cases) {
        std::string text = small;
        const auto at = text.find(c.from);
        // replace() throws on npos, so a case whose text is no longer in the list stops here and
        // shows that text.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        content::ConfigReader reader = content::ConfigReader::FromText(text, "Avatars.json");
        EXPECT_FALSE(AvatarFrameConfig::Load(reader, config));
        EXPECT_NE(reader.Error().find(c.expected), std::string::npos) << reader.Error();
        // `config` still holds the game's list from above and is shared by all the cases, so a
        // load that failed halfway must not have emptied it.
        EXPECT_NE(config.FindAvatar("Druid"), nullptr) << "a failed load changes nothing";
    }
}

}  // namespace
}  // namespace services
