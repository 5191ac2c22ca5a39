#pragma once
// The sign-in sequence shared by the scene's sign-in component and the authentication
// controller: platform sign-in for an id token, then the cloud sign-in with it, reporting
// each way it can end through the owner's message sink.
#include <functional>
#include <memory>
#include <string>

#include "services/rating/SignInTypes.h"

namespace services {

class ICloudAuthentication;
class IPlatformSignIn;

class SignInFlow {
  public:
    using Report = void (*)(const std::string& message);
    // The signed-in user, or null when the sign-in ended any other way.
    using Finished = std::function<void(const CloudUser* user)>;

    SignInFlow(IPlatformSignIn& platformSignIn, ICloudAuthentication& authentication,
               Report report);
    SignInFlow(const SignInFlow&) = delete;
    SignInFlow& operator=(const SignInFlow&) = delete;

    // An id token for the game's web client; no games sign-in, email requested.
    static PlatformSignInConfiguration MakeConfiguration(std::string webClientId);

    // Configures the platform sign-in and runs both steps; `finished` runs once at the end.
    void Start(const PlatformSignInConfiguration& configuration, Finished finished);

  private:
    void PlatformFinished(PlatformSignInResult result, Finished finished);
    void CloudFinished(const CloudSignInResult& result, const Finished& finished);

    IPlatformSignIn& _platformSignIn;
    ICloudAuthentication& _authentication;
    Report _report;
    // Answers may come after the owner is gone; they check this first.
    std::shared_ptr<SignInFlow*> _alive;
};

}  // namespace services
