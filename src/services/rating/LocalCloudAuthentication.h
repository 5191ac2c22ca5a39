#pragma once
// The offline cloud authentication service: signs in only with an id token that the local
// identity provider signed for this game's web client and that has not expired, for an
// account whose id is usable in database paths.
#include <optional>
#include <string>

#include "services/rating/ICloudAuthentication.h"
#include "services/rating/LocalIdentityProvider.h"

namespace services {

class LocalCloudAuthentication final : public ICloudAuthentication {
  public:
    LocalCloudAuthentication(const LocalIdentityProvider& provider, std::string webClientId)
        : _provider(provider), _webClientId(std::move(webClientId)) {}

    // The next sign-in answers "canceled" (as when the request is dropped).
    void CancelNextSignIn() { _cancelNext = true; }

    CloudCredential GetCredential(const std::string& idToken) const override { return {idToken}; }
    void SignInWithCredential(const CloudCredential& credential,
                              std::function<void(CloudSignInResult)> done) override;
    const CloudUser* CurrentUser() const override {
        return _currentUser ? &*_currentUser : nullptr;
    }

  private:
    const LocalIdentityProvider& _provider;
    std::string _webClientId;
    std::optional<CloudUser> _currentUser;
    bool _cancelNext = false;
};

}  // namespace services
