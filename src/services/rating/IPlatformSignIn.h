#pragma once
// The platform account sign-in (the device's own account picker). Answers on the main thread.
#include <functional>

#include "services/rating/SignInTypes.h"

namespace services {

class IPlatformSignIn {
  public:
    virtual ~IPlatformSignIn() = default;
    virtual void Configure(const PlatformSignInConfiguration& configuration) = 0;
    virtual void SignIn(std::function<void(PlatformSignInResult)> done) = 0;
};

}  // namespace services
