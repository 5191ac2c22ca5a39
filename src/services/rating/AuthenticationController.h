#pragma once
// Signs the player in with the platform account and the cloud authentication service, as a
// promise. It is who the save system asks for the signed-in user: only a user whose credential
// the service verified, with an id usable in database paths, ever counts as signed in.
#include <memory>
#include <string>

#include "container/Inject.h"
#include "engine/promise/Promise.h"
#include "save/IAuthentication.h"

namespace services {

class ICloudAuthentication;
class IPlatformSignIn;
class SignInFlow;

class AuthenticationController final : public save::IAuthentication {
  public:
    QUILLON_INJECT(AuthenticationController, IPlatformSignIn& platformSignIn,
                   ICloudAuthentication& authentication);
    ~AuthenticationController() override;
    AuthenticationController(const AuthenticationController&) = delete;
    AuthenticationController& operator=(const AuthenticationController&) = delete;

    // The game's web client id, which the id token must be issued for.
    void SetWebClientId(std::string webClientId) { _webClientId = std::move(webClientId); }

    // Resolves once the sign-in has ended, whichever way; failures go to the console.
    engine::Promise<> Initialize();

    // Empty until a sign-in succeeded.
    const std::string& UserName() const { return _userName; }
    const std::string& UserID() const { return _userId; }
    const std::string& CurrentUserId() const override { return _userId; }

  private:
    std::unique_ptr<SignInFlow> _flow;
    std::string _webClientId;
    std::string _userName;
    std::string _userId;
};

}  // namespace services
