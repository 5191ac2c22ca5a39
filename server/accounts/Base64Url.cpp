/*
 * Wraps libsodium's base64 calls, which work on raw buffers, in functions that take views and
 * return strings of the exact length.
 */
#include "server/accounts/Base64Url.h"

#include <sodium.h>

namespace server {

std::string Base64Url::Encode(std::string_view bytes) {
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), variant);
    // The encoded length from libsodium counts the NUL: 32 bytes give 44, cut here to 43
    // characters.
    out.resize(out.size() - 1);  // the terminating NUL
    return out;
}

std::optional<std::string> Base64Url::Decode(std::string_view text) {
    // Room to spare: 43 characters reserve 35 bytes and decode to 32.
    std::string out(text.size() * 3 / 4 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, libsodium may stop at a foreign character and still report success, so
    // the end must be compared too.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                          text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

}  // namespace server
