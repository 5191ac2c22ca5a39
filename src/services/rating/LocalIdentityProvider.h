#pragma once
// The offline stand-in for the platform's identity service: issues id tokens for local
// accounts (claims signed with a key only it holds) and verifies them for the cloud service.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace services {

struct LocalAccount {
    std::string Subject;  // the account's id
    std::string DisplayName;
    std::string Email;
};

class LocalIdentityProvider {
  public:
    static constexpr std::int64_t TokenLifetimeSeconds = 3600;
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    // A fresh random signing key; `clock` defaults to the system clock.
    explicit LocalIdentityProvider(Clock clock = {});

    // "<claims>.<signature>", both base64url; valid for TokenLifetimeSeconds.
    std::string IssueToken(const LocalAccount& account, std::string_view audience) const;

    struct Verified {
        bool Ok = false;
        std::string Error;  // why the token is refused
        LocalAccount Account;
    };
    // Checks the signature, the audience and the expiry, in that order.
    Verified Verify(std::string_view token, std::string_view audience) const;

  private:
    std::int64_t Now() const;

    std::array<unsigned char, 32> _key{};
    Clock _clock;
};

}  // namespace services
