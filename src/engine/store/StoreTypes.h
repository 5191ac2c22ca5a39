#pragma once
// What the device's in-app store knows of a product and how a purchase or start-up can fail.
#include <string>
#include <string_view>

namespace engine {

struct StorePayout {
    std::string type;  // e.g. "Currency", "Other"
    std::string subtype;
    double quantity = 0.0;
};

struct StoreProductMetadata {
    std::string localizedPriceString;  // ready to show, currency sign included
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

struct StoreProduct {
    std::string id;
    StorePayout payout;
    // A consumable can be bought again and again; the others are owned once and restorable.
    bool consumable = true;
    bool hasMetadata = false;
    StoreProductMetadata metadata;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };

// What the listener did with a delivered purchase: a pending one is delivered again at the next
// start of the store until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

constexpr std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

constexpr std::string_view ToString(InitializationFailureReason reason) {
    return reason == InitializationFailureReason::NoProductsAvailable ? "NoProductsAvailable"
                                                                      : "PurchasingUnavailable";
}

}  // namespace engine
