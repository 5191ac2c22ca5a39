#pragma once
// The login stamp inside a save text (saveFields.TimeLastLoginGame, an ISO 8601 date-time with
// an offset), as milliseconds since the epoch so stamps from different time zones compare.
#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

class LoginStamp {
  public:
    // Empty when the save text has no readable stamp.
    static std::optional<std::int64_t> FromSaveText(std::string_view saveText);
    // "2026-12-31T23:10:05.250+01:00" (fraction and offset optional; "Z" is UTC).
    static std::optional<std::int64_t> ParseIso8601(std::string_view text);
};

}  // namespace server
