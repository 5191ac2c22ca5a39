#pragma once
// The cloud authentication service: turns a platform id token into a credential, checks it and
// signs the user in. Answers on the main thread.
#include <functional>
#include <string>

#include "services/rating/SignInTypes.h"

namespace services {

class ICloudAuthentication {
  public:
    virtual ~ICloudAuthentication() = default;
    virtual CloudCredential GetCredential(const std::string& idToken) const = 0;
    // The service verifies the credential before anyone counts as signed in.
    virtual void SignInWithCredential(const CloudCredential& credential,
                                      std::function<void(CloudSignInResult)> done) = 0;
    // Null while nobody is signed in.
    virtual const CloudUser* CurrentUser() const = 0;
};

}  // namespace services
