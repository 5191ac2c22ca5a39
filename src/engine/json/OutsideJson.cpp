/*
 * Parses JSON text with a nesting limit and reports failures with the path where they happened.
 * The parser's callback feeds a tracker that holds one frame per open container; when parsing
 * throws, those frames are still in place and are turned into the path for the message. A separate
 * check applies the same limit to a value already in memory.
 */
#include "engine/json/OutsideJson.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
using nlohmann::json;

// Thrown from the parser callback to abandon the parse at once; Parse catches it, so it doesn't
// reach callers.
struct TooDeep {};

// Follows the parser's events to know the JSON path of the value being read.
class PathTracker {
  public:
    explicit PathTracker(std::size_t maxDepth) : _maxDepth(maxDepth) {}

    bool OnEvent(int depth, json::parse_event_t event, const json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                // The outermost container has depth 0. With a limit of 1, [1] passes, while the
                // inner array of [[1]] arrives at depth 1 and throws. This happens before its
                // frame is pushed, so the path names its place in the parent, $[0].
                if (static_cast<std::size_t>(depth) >= _maxDepth) throw TooDeep{};
                _frames.push_back({event == json::parse_event_t::array_start, 0, {}});
                break;
            case json::parse_event_t::key:
                _frames.back().key = parsed.get<std::string>();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                _frames.pop_back();
                // Runs after the pop, since the closed container is itself one finished element of
                // its parent.
                Completed();
                break;
            case json::parse_event_t::value:
                Completed();
                break;
        }
        // Returning false would make the parser discard the value.
        return true;
    }

    // Where the value now being read sits.
    std::string Path() const {
        std::string path = "$";
        for (const Frame& frame : _frames) {
            if (frame.isArray) {
                path += "[" + std::to_string(frame.index) + "]";
            } else if (IsPlainKey(frame.key)) {
                path += "." + frame.key;
            } else {
                // Other keys are written as quoted, escaped JSON strings. The replace handler
                // keeps dump from throwing on invalid UTF-8, which matters because Path runs
                // inside Parse's catch handlers.
                path += "[" + json(frame.key).dump(-1, ' ', false, json::error_handler_t::replace) +
                        "]";
            }
        }
        return path;
    }

  private:
    struct Frame {
        bool isArray;
        std::size_t index;
        std::string key;
    };

    void Completed() {
        // Only arrays advance: after 1 and 2 in [1, 2, x the index is 2, so the error is placed at
        // $[2]. An object keeps its last key until the next one arrives.
        if (!_frames.empty() && _frames.back().isArray) ++_frames.back().index;
    }

    static bool IsPlainKey(const std::string& key) {
        if (key.empty()) return false;
        for (char c : key) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                               (c >= '0' && c <= '9') || c == '_';
            if (!plain) return false;
        }
        return true;
    }

    std::size_t _maxDepth;
    std::vector<Frame> _frames;
};

// nlohmann's messages start with a "[json.exception.<kind>] " tag that says nothing to a reader.
std::string WithoutTag(std::string_view what) {
    if (auto tag = what.find("] "); tag != std::string_view::npos) what.remove_prefix(tag + 2);
    return std::string(what);
}
}  // namespace

OutsideJson::Result OutsideJson::Parse(std::string_view text, std::size_t maxDepth) {
    // Declared outside the try block so that the handlers can still read the path.
    PathTracker tracker(maxDepth);
    Result result;
    try {
        result.Value = json::parse(
            text,
            [&tracker](int depth, json::parse_event_t event, json& parsed) {
                return tracker.OnEvent(depth, event, parsed);
            },
            true);
    } catch (const TooDeep&) {
        result.Error =
            "nested deeper than " + std::to_string(maxDepth) + " levels at " + tracker.Path();
    } catch (const json::exception& e) {
        result.Error = WithoutTag(e.what()) + " at " + tracker.Path();
    }
    if (!result.Ok()) result.Value = nullptr;
    return result;
}

bool OutsideJson::WithinDepth(const json& value, std::size_t maxDepth) {
    // An explicit stack replaces recursion, so a deeply nested value can't exhaust the call stack
    // here.
    std::vector<std::pair<const json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        // Scalars were skipped above, so only containers count, empty ones included: a limit of 0
        // accepts 5 but refuses [].
        if (depth >= maxDepth) return false;
        for (const json& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

}  // namespace engine
