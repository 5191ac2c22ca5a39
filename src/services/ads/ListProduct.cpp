/*
 * Builds the offline catalogue by reading price and payout out of each product name, so the names
 * are the single source of these numbers.
 */
#include "services/ads/ListProduct.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace services {
namespace {

// Reads one number and moves position past it and its separator. After the last number position
// lies beyond the end of the name, so it must not be used for another read.
int NumberAt(std::string_view name, std::size_t& position) {
    int value = 0;
    const char* begin = name.data() + position;
    const auto [end, error] = std::from_chars(begin, name.data() + name.size(), value);
    position += static_cast<std::size_t>(end - begin) + 1;  // the number and its '_'
    return error == std::errc() ? value : 0;
}

}  // namespace

std::vector<engine::StoreProduct> OfflineCatalogue() {
    std::vector<engine::StoreProduct> catalogue;
    for (std::string_view name : ListProductNames) {
        // For emeralds_14_99_1200 the reads start at 9, 12 and 15 and give 14, 99 and 1200: a
        // price of 14.99, shown as "$14.99", paying 1200.
        std::size_t position = name.find('_') + 1;
        const int whole = NumberAt(name, position);
        const int cents = NumberAt(name, position);
        const int emeralds = NumberAt(name, position);
        engine::StoreProduct product;
        product.id = std::string(name);
        product.payout = {"Currency", std::string(EmeraldsPayoutSubtype),
                          static_cast<double>(emeralds)};
        product.hasMetadata = true;
        product.metadata.localizedPrice = whole + cents / 100.0;
        char price[32];
        std::snprintf(price, sizeof price, "$%d.%02d", whole, cents);
        product.metadata.localizedPriceString = price;
        product.metadata.isoCurrencyCode = "USD";
        catalogue.push_back(std::move(product));
    }
    return catalogue;
}

}  // namespace services
