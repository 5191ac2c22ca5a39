#pragma once
// A checked cloud database path: its segments, or why the text is not a path.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CloudPath {
  public:
    static CloudPath Parse(std::string_view text);
    // Why a single segment or object key is unusable; empty when it is fine.
    static std::string CheckSegment(std::string_view segment);
    // Printable form for messages: control characters as \xNN.
    static std::string Quote(std::string_view text);

    bool IsValid() const { return _error.empty(); }
    // "bad path \"a//b\": empty segment"
    const std::string& Error() const { return _error; }
    const std::vector<std::string>& Segments() const { return _segments; }
    const std::string& Text() const { return _text; }
    bool IsRoot() const { return _segments.empty(); }

  private:
    std::string _text;
    std::vector<std::string> _segments;
    std::string _error;
};

}  // namespace engine
