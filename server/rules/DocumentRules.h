#pragma once
// Bounds on what a player may store: serialised size, nesting depth, and keys that are usable
// path segments. Nulls and empty objects are dropped first, as the database does.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

class DocumentRules {
  public:
    DocumentRules(std::size_t maxBytes, int maxDepth) : _maxBytes(maxBytes), _maxDepth(maxDepth) {}

    // Normalises `value`; throws ApiError (400 or 413) naming the fault.
    void Check(nlohmann::json& value, std::string_view where) const;
    static int Depth(const nlohmann::json& value);

  private:
    std::size_t _maxBytes;
    int _maxDepth;
};

}  // namespace server
