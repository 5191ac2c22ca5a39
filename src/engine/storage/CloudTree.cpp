/*
 * Reads and edits a JSON tree by path segments, treating null and empty objects as not stored.
 * Normalize prepares a value before Assign puts it in the tree, and Erase removes a node together
 * with the ancestors it empties. Find applies the same absence rule on reading, and
 * OrderedChildren uses it to fetch each child's sort field.
 */
#include "engine/storage/CloudTree.h"

#include <algorithm>

#include "engine/storage/CloudPath.h"

namespace engine {
namespace {
using nlohmann::json;

// The order of kinds when children are sorted by a field.
enum class Kind { Missing, Boolean, Number, String, Object };

// Arrays fall through to Object. The enum's declaration order is the sort order, so reordering it
// changes query results.
Kind KindOf(const json* value) {
    if (value == nullptr || value->is_null()) return Kind::Missing;
    if (value->is_boolean()) return Kind::Boolean;
    if (value->is_number()) return Kind::Number;
    if (value->is_string()) return Kind::String;
    return Kind::Object;
}

// Points into the node being listed, so sorting moves small records and only the children finally
// returned are copied.
struct SortEntry {
    const std::string* key;
    const json* value;
    const json* field;
    Kind kind;
};

bool FieldLess(const SortEntry& a, const SortEntry& b) {
    // Values are compared only within one kind; across kinds the enum decides, so true sorts
    // before 0.
    if (a.kind != b.kind) return a.kind < b.kind;
    switch (a.kind) {
        case Kind::Boolean:
        case Kind::Number:
        case Kind::String:
            if (*a.field < *b.field) return true;
            if (*b.field < *a.field) return false;
            break;
        case Kind::Missing:
        case Kind::Object:
            break;
    }
    // Keys within an object are unique, so the order is total and std::sort's lack of stability
    // does not show.
    return *a.key < *b.key;
}

std::string JoinPath(std::string_view where, std::string_view key) {
    std::string path(where);
    if (!path.empty()) path += '/';
    return path.append(key);
}
}  // namespace

bool CloudTree::IsAbsent(const json& node) {
    return node.is_null() || (node.is_object() && node.empty());
}

std::string CloudTree::Normalize(json& value, std::string_view where) {
    // Arrays are not entered, so nulls inside them stay and object keys there go unchecked.
    if (!value.is_object()) return {};
    for (auto it = value.begin(); it != value.end();) {
        // The key is checked before its value is pruned, so a bad key is an error even when it
        // holds null.
        if (auto reason = CloudPath::CheckSegment(it.key()); !reason.empty()) {
            const std::string under = where.empty() ? "" : " under " + CloudPath::Quote(where);
            return "bad key " + CloudPath::Quote(it.key()) + under + ": " + reason;
        }
        if (auto error = Normalize(it.value(), JoinPath(where, it.key())); !error.empty())
            return error;
        // Children are pruned first: in {"a":{"b":null}} the inner object becomes {} and then "a"
        // goes too. The outermost value can itself end up as {}, which the caller has to handle.
        it = IsAbsent(it.value()) ? value.erase(it) : std::next(it);
    }
    return {};
}

const json* CloudTree::Find(const json& root, Segments segments) {
    // With no segments the result is the root itself, unless it is absent.
    const json* node = &root;
    for (const auto& segment : segments) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(segment);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return IsAbsent(*node) ? nullptr : node;
}

void CloudTree::Assign(json& root, Segments segments, json value) {
    if (value.is_null()) {
        Erase(root, segments);
        return;
    }
    json* node = &root;
    for (const auto& segment : segments) {
        // A leaf in the way is overwritten: assigning 1 at a/b in {"a":5} gives {"a":{"b":1}}.
        if (!node->is_object()) *node = json::object();
        node = &(*node)[segment];
    }
    *node = std::move(value);
}

void CloudTree::Erase(json& root, Segments segments) {
    if (segments.empty()) {
        root = nullptr;
        return;
    }
    if (!root.is_object()) return;
    auto it = root.find(segments.front());
    if (it == root.end()) return;
    Erase(*it, segments.subspan(1));
    // Runs as the recursion unwinds, so emptiness travels upwards: erasing a/b from
    // {"a":{"b":1},"c":2} leaves {"c":2}. The root is not removed by this and may be left as {}.
    if (IsAbsent(*it)) root.erase(it);
}

std::vector<CloudChild> CloudTree::OrderedChildren(const json* node, Segments field,
                                                   std::size_t limitLast) {
    std::vector<CloudChild> children;
    if (node == nullptr || !node->is_object()) return children;

    std::vector<SortEntry> entries;
    entries.reserve(node->size());
    for (auto it = node->begin(); it != node->end(); ++it) {
        const json* fieldValue = Find(it.value(), field);
        entries.push_back({&it.key(), &it.value(), fieldValue, KindOf(fieldValue)});
    }
    std::sort(entries.begin(), entries.end(), FieldLess);

    // The largest entries are at the end: 5 entries with a limit of 2 skip 3. A limit of 0, or one
    // not below the count, skips none.
    const std::size_t skip =
        limitLast > 0 && limitLast < entries.size() ? entries.size() - limitLast : 0;
    children.reserve(entries.size() - skip);
    for (std::size_t i = skip; i < entries.size(); ++i)
        children.push_back({*entries[i].key, *entries[i].value});
    return children;
}

}  // namespace engine
