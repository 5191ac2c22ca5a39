/*
 * Splits slash-separated text into checked segments, or records why it cannot. Parse always
 * returns a CloudPath, so callers have to test IsValid first: a rejected path has no segments and
 * IsRoot is true for it as well.
 */
#include "engine/storage/CloudPath.h"

#include <cstdio>

namespace engine {
namespace {
bool IsControl(char c) {
    // Where char is signed, bytes from 0x80 up would be negative and pass as below 0x20; the cast
    // keeps UTF-8 text acceptable.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}
}  // namespace

CloudPath CloudPath::Parse(std::string_view text) {
    CloudPath path;
    path._text = text;
    if (text.empty()) return path;
    std::size_t start = 0;
    while (true) {
        // "a/" yields "a" and then an empty segment, so leading, trailing and doubled slashes are
        // all rejected.
        const std::size_t slash = text.find('/', start);
        const std::string_view segment =
            text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (auto reason = CheckSegment(segment); !reason.empty()) {
            path._segments.clear();
            path._error = "bad path " + Quote(text) + ": " + reason;
            return path;
        }
        path._segments.emplace_back(segment);
        if (slash == std::string_view::npos) return path;
        start = slash + 1;
    }
}

std::string CloudPath::CheckSegment(std::string_view segment) {
    if (segment.empty()) return "empty segment";
    if (segment == "." || segment == "..") return "segment " + Quote(segment) + " is not allowed";
    for (char c : segment) {
        // Parse has already split at slashes; this catches object keys passed in by
        // CloudTree::Normalize.
        if (c == '/') return "'/' inside a name";
        if (IsControl(c)) return "control character in " + Quote(segment);
    }
    return {};
}

std::string CloudPath::Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (IsControl(c)) {
            // Four characters such as \x0A plus the terminator.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace engine
