/*
 * Runs the sign-in flow and turns its callback into a promise, keeping the user's name and id when
 * there is one. SetWebClientId has to come before Initialize, which reads the id as it starts the
 * flow.
 */
#include "services/rating/AuthenticationController.h"

#include <iostream>

#include "services/rating/SignInFlow.h"

namespace services {
namespace {
void ToConsole(const std::string& message) {
    std::clog << message << '\n';
}
}  // namespace

AuthenticationController::AuthenticationController(IPlatformSignIn& platformSignIn,
                                                   ICloudAuthentication& authentication)
    : _flow(std::make_unique<SignInFlow>(platformSignIn, authentication, &ToConsole)) {}

AuthenticationController::~AuthenticationController() = default;

engine::Promise<> AuthenticationController::Initialize() {
    engine::Promise<> done;
    _flow->Start(SignInFlow::MakeConfiguration(_webClientId), [this, done](const CloudUser* user) {
        if (user) {
            _userName = user->DisplayName;
            _userId = user->UserId;
        }
        // Also reached with a null user, which leaves the stored name and id unchanged, so a
        // waiter must look at the id to learn the outcome.
        done.Resolve();
    });
    return done;
}

}  // namespace services
