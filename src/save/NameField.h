/*
 * Ties each save key's number to its text and converts between the two, at compile time if wanted.
 * The text array is indexed by the enum value, so members, texts and count have to change together
 * and keep the same order. Only the conversion from text checks its input; the ones that start
 * from a member or an index rely on the caller to stay within 0 to 41.
 */
#pragma once
// The forty-two keys of the save table; an entry's key is the member's name as text. The values are
// fixed: they may be stored by number elsewhere, so members are only ever appended.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace save {

// The values run from 0 to 41 without a gap, which their use as array indexes needs.
enum class NameField {
    IsSoundEnabled = 0,
    IsMusicEnabled = 1,
    NamePlayer = 2,
    NameAvatar = 3,
    NameFrame = 4,
    NameWasChanged = 5,
    FirstOpeningDay = 6,
    NumberSessionsPerDay = 7,
    TimeLastLoginGame = 8,
    NumberSessions = 9,
    TimeLastPatrol = 10,
    TimeOnlineDaily = 11,
    TimeOnlineCommon = 12,
    AdFree = 13,
    LangCode = 14,
    DailyReward = 15,
    DailyRewardRecieved = 16,
    PermanentSkills = 17,
    PlayerGold = 18,
    PlayerBattleGoldRecord = 19,
    Emeralds = 20,
    CurrentEnergy = 21,
    LastEnergyAddTime = 22,
    PlayerEquipment = 23,
    PlayerResources = 24,
    PlayerMetaLevel = 25,
    PlayerMetaExp = 26,
    PlayerTalents = 27,
    MaxChapterNumber = 28,
    CurrentChapterNumber = 29,
    CurrentChapterWaveRecord = 30,
    EndlessWaveRecordMap = 31,
    DailyGoods = 32,
    ShowedAdInShop = 33,
    LastPatrolRewardTime = 34,
    ShowedAdInPatrol = 35,
    TakenEnergyPatrol = 36,
    TutorialStep = 37,
    RatingMembers = 38,
    PlayerId = 39,
    PlayerSettings = 40,
    KeyBindings = 41,
};

// A new member needs this raised and its text added at the end of the array. Too many texts do not
// compile, but one too few does, and leaves an empty name in the last place.
inline constexpr std::size_t NameFieldCount = 42;

// Indexed by the member's value.
inline constexpr std::array<std::string_view, NameFieldCount> NameFieldNames = {
    "IsSoundEnabled",
    "IsMusicEnabled",
    "NamePlayer",
    "NameAvatar",
    "NameFrame",
    "NameWasChanged",
    "FirstOpeningDay",
    "NumberSessionsPerDay",
    "TimeLastLoginGame",
    "NumberSessions",
    "TimeLastPatrol",
    "TimeOnlineDaily",
    "TimeOnlineCommon",
    "AdFree",
    "LangCode",
    "DailyReward",
    "DailyRewardRecieved",
    "PermanentSkills",
    "PlayerGold",
    "PlayerBattleGoldRecord",
    "Emeralds",
    "CurrentEnergy",
    "LastEnergyAddTime",
    "PlayerEquipment",
    "PlayerResources",
    "PlayerMetaLevel",
    "PlayerMetaExp",
    "PlayerTalents",
    "MaxChapterNumber",
    "CurrentChapterNumber",
    "CurrentChapterWaveRecord",
    "EndlessWaveRecordMap",
    "DailyGoods",
    "ShowedAdInShop",
    "LastPatrolRewardTime",
    "ShowedAdInPatrol",
    "TakenEnergyPatrol",
    "TutorialStep",
    "RatingMembers",
    "PlayerId",
    "PlayerSettings",
    "KeyBindings",
};

// PlayerGold, for example, reads index 18. The view points at a string literal, so it stays valid
// for the whole run.
constexpr std::string_view ToString(NameField field) {
    return NameFieldNames[static_cast<std::size_t>(field)];
}

// Compares exactly, upper and lower case included: "PlayerGold" gives the member and "playerGold"
// gives nothing.
constexpr std::optional<NameField> NameFieldFromString(std::string_view name) {
    for (std::size_t i = 0; i < NameFieldCount; ++i)
        if (NameFieldNames[i] == name) return static_cast<NameField>(i);
    return std::nullopt;
}

// Lets a loop from 0 up to NameFieldCount visit each member; the index is not checked.
constexpr NameField NameFieldAt(std::size_t index) {
    return static_cast<NameField>(index);
}

}  // namespace save
