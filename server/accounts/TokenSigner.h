#pragma once
// Short-lived request tokens signed with Ed25519: "<payload>.<signature>" in URL-safe base64,
// the payload naming the player, the expiry and a one-time id. The signing key is read from a
// file that every server instance shares (created owner-only when missing).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sodium.h>

namespace server {

struct TokenClaims {
    std::string Player;
    std::string Id;              // one-time id: a token is accepted once
    std::int64_t ExpiresAt = 0;  // seconds since the epoch
};

class TokenSigner {
  public:
    // Throws std::runtime_error naming the file when it cannot be read or made.
    static TokenSigner FromKeyFile(const std::filesystem::path& path);

    std::string Issue(std::string_view player, std::int64_t now,
                      std::int64_t lifetimeSeconds) const;
    // Empty on success; else why the token is refused. `claims` is filled on success.
    std::string Verify(std::string_view token, std::int64_t now, TokenClaims& claims) const;

  private:
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> _secret{};
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> _public{};
};

}  // namespace server
