#pragma once
// Answers of the cloud JSON database: success or an error message, and the data read.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct CloudResult {
    bool Ok = false;
    std::string Error;
    // The node read by Get; empty when nothing is stored there (and for writes).
    std::optional<nlohmann::json> Value;

    static CloudResult Success(std::optional<nlohmann::json> value = std::nullopt) {
        return {true, {}, std::move(value)};
    }
    static CloudResult Failure(std::string error) { return {false, std::move(error), {}}; }
};

struct CloudChild {
    std::string Key;
    nlohmann::json Value;
};

struct CloudChildrenResult {
    bool Ok = false;
    std::string Error;
    // Ascending by the ordering field; ties by key.
    std::vector<CloudChild> Children;

    static CloudChildrenResult Success(std::vector<CloudChild> children) {
        return {true, {}, std::move(children)};
    }
    static CloudChildrenResult Failure(std::string error) { return {false, std::move(error), {}}; }
};

using CloudCallback = std::function<void(CloudResult)>;
using CloudChildrenCallback = std::function<void(CloudChildrenResult)>;

}  // namespace engine
