#pragma once
// The store's products; a product's id is the member's name. Names read
// emeralds_<price whole>_<price cents>_<emeralds>.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/store/StoreTypes.h"

namespace services {

enum class ListProduct {
    emeralds_1_99_80 = 0,
    emeralds_9_99_500 = 1,
    emeralds_14_99_1200 = 2,
    emeralds_39_99_2500 = 3,
    emeralds_99_99_6500 = 4,
    emeralds_149_99_14000 = 5,
};

inline constexpr std::array<std::string_view, 6> ListProductNames = {
    "emeralds_1_99_80",    "emeralds_9_99_500",   "emeralds_14_99_1200",
    "emeralds_39_99_2500", "emeralds_99_99_6500", "emeralds_149_99_14000",
};

constexpr std::string_view ToString(ListProduct product) {
    return ListProductNames[static_cast<std::size_t>(product)];
}

// The payout of an emerald product and the subtype of the ad-free product.
inline constexpr std::string_view EmeraldsPayoutSubtype = "emeralds";
inline constexpr std::string_view AdFreePayoutSubtype = "adfree";

// What the offline store sells: every product, priced in US dollars and paying the emeralds its
// name says.
std::vector<engine::StoreProduct> OfflineCatalogue();

}  // namespace services
