/*
 * Hands the platform configuration from Awake to Start, which runs the flow and copies the
 * resulting user's name and id. Until that succeeds the id stays empty and IsSignedIn is false.
 */
#include "services/rating/SignInBehaviour.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Handle.h"
#include "services/rating/SignInFlow.h"

namespace services {
namespace {
void ToLog(const std::string& message) {
    engine::Log::Warning(message);
}
}  // namespace

SignInBehaviour::SignInBehaviour(std::string webClientId, IPlatformSignIn& platformSignIn,
                                 ICloudAuthentication& authentication)
    : _webClientId(std::move(webClientId)),
      _flow(std::make_unique<SignInFlow>(platformSignIn, authentication, &ToLog)) {
    SetReceivesFrameCallbacks(false);
}

// Defined here because the unique pointer needs the complete SignInFlow type to delete it, and the
// header just declares that type.
SignInBehaviour::~SignInBehaviour() = default;

void SignInBehaviour::Awake() {
    _configuration = SignInFlow::MakeConfiguration(_webClientId);
}

void SignInBehaviour::Start() {
    // The answer may come after the component is gone, so the callback holds a handle and checks
    // it before writing.
    engine::Handle<SignInBehaviour> self(this);
    _flow->Start(_configuration, [self](const CloudUser* user) {
        SignInBehaviour* behaviour = self.Get();
        if (!behaviour || !user) return;
        behaviour->_displayName = user->DisplayName;
        behaviour->_userId = user->UserId;
    });
}

}  // namespace services
