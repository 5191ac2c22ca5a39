#pragma once
// The offline platform sign-in: the device's one local account, with the player's next answer
// (sign in, cancel, fail) set by a test or tool. Answers at once.
#include <optional>
#include <utility>

#include "services/rating/IPlatformSignIn.h"
#include "services/rating/LocalIdentityProvider.h"

namespace services {

class LocalPlatformSignIn final : public IPlatformSignIn {
  public:
    explicit LocalPlatformSignIn(const LocalIdentityProvider& provider) : _provider(provider) {}

    // Without an account every sign-in fails.
    void SetAccount(std::optional<LocalAccount> account) { _account = std::move(account); }
    void SetNextOutcome(SignInStatus outcome) { _nextOutcome = outcome; }
    const PlatformSignInConfiguration& Configuration() const { return _configuration; }

    void Configure(const PlatformSignInConfiguration& configuration) override {
        _configuration = configuration;
    }
    void SignIn(std::function<void(PlatformSignInResult)> done) override;

  private:
    const LocalIdentityProvider& _provider;
    std::optional<LocalAccount> _account;
    PlatformSignInConfiguration _configuration;
    SignInStatus _nextOutcome = SignInStatus::Succeeded;
};

}  // namespace services
