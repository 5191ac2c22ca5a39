/*
 * Issues and checks signed id tokens. IssueToken writes the claims as JSON, computes a MAC over
 * those exact bytes and joins the two encoded parts with a dot; Verify splits and decodes them,
 * then checks the MAC before it parses the JSON, so claims are read only from bytes that match
 * their signature. The key is drawn per object, so the same instance has to issue and verify. Both
 * sides take the time from Now, which lets an injected clock drive expiry.
 */
#include "services/rating/LocalIdentityProvider.h"

#include <sodium.h>

#include <chrono>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace services {
namespace {

// The header writes the key size as a plain 32 without including libsodium; this stops the build
// if the two ever differ.
static_assert(crypto_auth_KEYBYTES == 32, "the key array holds one HMAC key");
constexpr int Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

std::string Encode(const unsigned char* data, std::size_t size) {
    // The library's length includes a terminating zero, which the resize below cuts off: a 32-byte
    // MAC needs 44 bytes here and ends as 43 characters.
    std::string out(sodium_base64_encoded_len(size, Variant), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, Variant);
    out.resize(out.find('\0'));
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    // Decoded data is never longer than its base64 text, so this size is enough.
    std::string out(text.size(), '\0');
    std::size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                          text.size(), nullptr, &size, nullptr, Variant) != 0)
        return std::nullopt;
    out.resize(size);
    return out;
}

// A claim that is absent or not a string reads as empty instead of throwing.
std::string TextClaim(const nlohmann::json& claims, const char* key) {
    const auto found = claims.find(key);
    return found != claims.end() && found->is_string() ? found->get<std::string>() : std::string();
}

LocalIdentityProvider::Verified Refuse(std::string why) {
    LocalIdentityProvider::Verified verified;
    verified.Error = std::move(why);
    return verified;
}

}  // namespace

LocalIdentityProvider::LocalIdentityProvider(Clock clock) : _clock(std::move(clock)) {
    if (sodium_init() < 0) return;  // the zero key then signs nothing a real key accepts
    crypto_auth_keygen(_key.data());
}

std::int64_t LocalIdentityProvider::Now() const {
    if (_clock) return _clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string LocalIdentityProvider::IssueToken(const LocalAccount& account,
                                              std::string_view audience) const {
    // The account texts and audience must be valid UTF-8, because dump throws on anything else.
    const nlohmann::json claims = {{"sub", account.Subject},
                                   {"name", account.DisplayName},
                                   {"email", account.Email},
                                   {"aud", audience},
                                   {"exp", Now() + TokenLifetimeSeconds}};
    const std::string body = claims.dump();
    std::array<unsigned char, crypto_auth_BYTES> mac{};
    crypto_auth(mac.data(), reinterpret_cast<const unsigned char*>(body.data()), body.size(),
                _key.data());
    return Encode(reinterpret_cast<const unsigned char*>(body.data()), body.size()) + "." +
           Encode(mac.data(), mac.size());
}

LocalIdentityProvider::Verified LocalIdentityProvider::Verify(std::string_view token,
                                                              std::string_view audience) const {
    // The base64url alphabet has no dot, so the first one is the separator; a second one makes the
    // signature part fail to decode.
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) return Refuse("the id token is malformed");
    const std::optional<std::string> body = Decode(token.substr(0, dot));
    const std::optional<std::string> mac = Decode(token.substr(dot + 1));
    // The size must be settled before crypto_auth_verify, which reads crypto_auth_BYTES bytes from
    // the MAC whatever its real length.
    if (!body || !mac || mac->size() != crypto_auth_BYTES)
        return Refuse("the id token is malformed");
    if (crypto_auth_verify(reinterpret_cast<const unsigned char*>(mac->data()),
                           reinterpret_cast<const unsigned char*>(body->data()), body->size(),
                           _key.data()) != 0)
        return Refuse("the id token's signature is not valid");
    // With exceptions switched off, bad JSON gives a discarded value, which the object test below
    // refuses.
    const nlohmann::json claims = nlohmann::json::parse(*body, nullptr, false);
    if (!claims.is_object()) return Refuse("the id token is malformed");
    if (TextClaim(claims, "aud") != audience)
        return Refuse("the id token was issued for another client");
    const auto expiry = claims.find("exp");
    // The expiry second itself is already too late: a token issued at 1000 carries 4600, passes at
    // 4599 and is refused at 4600.
    if (expiry == claims.end() || !expiry->is_number_integer() ||
        expiry->get<std::int64_t>() <= Now())
        return Refuse("the id token has expired");
    Verified verified;
    verified.Ok = true;
    verified.Account = {TextClaim(claims, "sub"), TextClaim(claims, "name"),
                        TextClaim(claims, "email")};
    return verified;
}

}  // namespace services
