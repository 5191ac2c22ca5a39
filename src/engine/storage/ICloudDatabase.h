#pragma once
// A path-addressed JSON tree kept by a cloud service ("users/abc/save"). Answers arrive through
// the callbacks on the caller's thread; an empty callback sends a request without waiting.
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/CloudResult.h"

namespace engine {

class ICloudDatabase {
  public:
    virtual ~ICloudDatabase() = default;

    // Paths are segments joined by '/': none empty, none "." or "..", no control characters.
    // The empty path is the root. Only objects have children; a node that is null or an
    // empty object does not exist.
    virtual void Get(std::string_view path, CloudCallback done) = 0;
    // Replaces the whole subtree at the path; setting null removes it.
    virtual void Set(std::string_view path, const nlohmann::json& value, CloudCallback done) = 0;
    virtual void Remove(std::string_view path, CloudCallback done) = 0;
    // The children of the node ordered by their value at `field` (a relative path; empty means
    // the child's own value): missing or null first, then booleans, numbers, strings, objects;
    // ties by key. With limitLast > 0 only the last limitLast children are given; 0 gives all.
    virtual void GetChildrenOrderedBy(std::string_view path, std::string_view field,
                                      std::size_t limitLast, CloudChildrenCallback done) = 0;
    // True for a store that could not be opened at all: every request fails with the reason,
    // which start-up has already reported.
    virtual bool IsUnavailable() const { return false; }
};

}  // namespace engine
