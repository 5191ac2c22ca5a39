#pragma once
// Operations on an in-memory JSON tree addressed by path segments, with the cloud database's
// rules: only objects have children, and null or empty objects are not stored.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/CloudResult.h"

namespace engine {

class CloudTree {
  public:
    using Segments = std::span<const std::string>;

    // Drops nulls and empty objects (deeply) and checks every object key as a path segment.
    // Empty on success, else the offending key and where it is below `where`.
    static std::string Normalize(nlohmann::json& value, std::string_view where);

    // Null when nothing is stored at the segments.
    static const nlohmann::json* Find(const nlohmann::json& root, Segments segments);
    // `value` must be normalised; null erases. Leaves on the way become objects.
    static void Assign(nlohmann::json& root, Segments segments, nlohmann::json value);
    // Removes the node and every ancestor that it leaves empty.
    static void Erase(nlohmann::json& root, Segments segments);
    static bool IsAbsent(const nlohmann::json& node);

    // The children of `node` (none unless it is an object), ascending by their value at
    // `field`, the last `limitLast` of them when it is above 0.
    static std::vector<CloudChild> OrderedChildren(const nlohmann::json* node, Segments field,
                                                   std::size_t limitLast);
};

}  // namespace engine
