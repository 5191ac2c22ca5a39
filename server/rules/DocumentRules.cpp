/*
 * Measures a JSON value's nesting, normalises it in place, then measures its serialised size,
 * turning a breach into an ApiError. Check runs the steps in that order, so the size limit applies
 * to what remains after normalising.
 */
#include "server/rules/DocumentRules.h"

#include "engine/storage/CloudTree.h"
#include "server/http/ApiError.h"

namespace server {

// A scalar counts 0 and a container one more than its deepest child, so {} is 1 and {"a":[1]} is
// 2.
int DocumentRules::Depth(const nlohmann::json& value) {
    if (!value.is_object() && !value.is_array()) return 0;
    int deepest = 0;
    for (const auto& child : value) deepest = std::max(deepest, Depth(child));
    return deepest + 1;
}

void DocumentRules::Check(nlohmann::json& value, std::string_view where) const {
    // Depth first: a deeply nested value must not reach the recursive normaliser.
    const int depth = Depth(value);
    if (depth > _maxDepth)
        throw ApiError(413, "the value at " + std::string(where) + " is nested " +
                                std::to_string(depth) + " levels deep; at most " +
                                std::to_string(_maxDepth) + " are allowed");
    if (auto error = engine::CloudTree::Normalize(value, where); !error.empty())
        throw ApiError(400, error);
    // Serialising also tests the text: dump throws on a string that is not valid UTF-8, which
    // becomes a 400.
    std::string text;
    try {
        text = value.dump();
    } catch (const nlohmann::json::exception&) {
        throw ApiError(400, "the value at " + std::string(where) + " holds text that is not UTF-8");
    }
    if (text.size() > _maxBytes)
        throw ApiError(413, "the value at " + std::string(where) + " is " +
                                std::to_string(text.size()) + " bytes; at most " +
                                std::to_string(_maxBytes) + " are allowed");
}

}  // namespace server
