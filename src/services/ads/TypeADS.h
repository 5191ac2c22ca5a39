#pragma once
// What a pending rewarded video is for; the member's name is what analytics reports.
#include <string_view>

namespace services {

enum class TypeADS {
    Null = 0,
    Shop_BuyEmeralds = 1,
    PatrolReward = 2,
    AddEnergy = 3,
};

constexpr std::string_view ToString(TypeADS type) {
    switch (type) {
        case TypeADS::Shop_BuyEmeralds:
            return "Shop_BuyEmeralds";
        case TypeADS::PatrolReward:
            return "PatrolReward";
        case TypeADS::AddEnergy:
            return "AddEnergy";
        case TypeADS::Null:
            break;
    }
    return "Null";
}

}  // namespace services
