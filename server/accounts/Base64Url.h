#pragma once
// URL-safe base64 without padding, through libsodium.
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Base64Url {
  public:
    static std::string Encode(std::string_view bytes);
    // Empty when the text is not URL-safe base64.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace server
