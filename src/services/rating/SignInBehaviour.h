#pragma once
// The scene's sign-in: when it wakes it prepares the platform request (an id token for the
// game's web client), when it starts it signs in, and it keeps the signed-in user.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/rating/SignInTypes.h"

namespace services {

class ICloudAuthentication;
class IPlatformSignIn;
class SignInFlow;

class SignInBehaviour final : public engine::Component {
  public:
    // Both services must outlive the component.
    SignInBehaviour(std::string webClientId, IPlatformSignIn& platformSignIn,
                    ICloudAuthentication& authentication);
    ~SignInBehaviour() override;

    bool IsSignedIn() const { return !_userId.empty(); }
    const std::string& DisplayName() const { return _displayName; }
    const std::string& UserId() const { return _userId; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::string _webClientId;
    std::unique_ptr<SignInFlow> _flow;
    PlatformSignInConfiguration _configuration;
    std::string _displayName;
    std::string _userId;
};

}  // namespace services
