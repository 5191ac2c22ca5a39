#pragma once
// What a completed store purchase pays out, as the store announces it and analytics reports it.
#include <string>

namespace services {

struct PurchaseReward {
    std::string productId;
    std::string rewardType;     // the payout type's name
    std::string rewardSubType;  // "adfree" for the ad-free product
    double rewardQuantity = 0.0;
};

}  // namespace services
