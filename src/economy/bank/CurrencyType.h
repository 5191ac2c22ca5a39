#pragma once
// What a price or a good is paid in, and which of the bank's gold figures is asked for. The
// values are fixed: configuration and saved goods refer to them by number.
namespace economy {

enum class CurrencyType {
    Gold = 0,
    Emeralds = 1,
};

enum class PlayerGoldType {
    Total = 0,
    Battle = 1,
    BattleRecord = 2,
};

}  // namespace economy
