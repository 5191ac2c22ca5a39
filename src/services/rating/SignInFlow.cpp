/*
 * Chains two asynchronous steps: the platform sign-in yields an id token, and that token becomes a
 * credential for the cloud sign-in. Start begins the first step, PlatformFinished either ends the
 * flow or begins the second, and CloudFinished delivers the user. Failures are reported as text
 * and passed to the caller as a null user. If the flow is destroyed while a step is pending, the
 * caller's callback is not called at all.
 */
#include "services/rating/SignInFlow.h"

#include <utility>

#include "services/rating/ICloudAuthentication.h"
#include "services/rating/IPlatformSignIn.h"

namespace services {

SignInFlow::SignInFlow(IPlatformSignIn& platformSignIn, ICloudAuthentication& authentication,
                       Report report)
    : _platformSignIn(platformSignIn),
      _authentication(authentication),
      _report(report),
      _alive(std::make_shared<SignInFlow*>(this)) {}

PlatformSignInConfiguration SignInFlow::MakeConfiguration(std::string webClientId) {
    PlatformSignInConfiguration configuration;
    configuration.WebClientId = std::move(webClientId);
    configuration.RequestIdToken = true;
    configuration.RequestEmail = true;
    configuration.UseGameSignIn = false;
    return configuration;
}

void SignInFlow::Start(const PlatformSignInConfiguration& configuration, Finished finished) {
    // The configuration is set before SignIn, so that the request made next can use it.
    _platformSignIn.Configure(configuration);
    std::weak_ptr<SignInFlow*> alive = _alive;
    _platformSignIn.SignIn([alive, finished = std::move(finished)](PlatformSignInResult result) {
        if (auto self = alive.lock()) (*self)->PlatformFinished(std::move(result), finished);
    });
}

void SignInFlow::PlatformFinished(PlatformSignInResult result, Finished finished) {
    // Failure and cancellation end here without touching the cloud service; success alone leaves
    // the switch and goes on with the token.
    switch (result.Status) {
        case SignInStatus::Failed:
            _report("Fault");
            if (finished) finished(nullptr);
            return;
        case SignInStatus::Canceled:
            _report("Login Cancel");
            if (finished) finished(nullptr);
            return;
        case SignInStatus::Succeeded:
            break;
    }
    const CloudCredential credential = _authentication.GetCredential(result.IdToken);
    std::weak_ptr<SignInFlow*> alive = _alive;
    // The second step gets its own weak pointer, since the flow may also be destroyed between the
    // platform's answer and the cloud's.
    _authentication.SignInWithCredential(
        credential, [alive, finished = std::move(finished)](CloudSignInResult answer) {
            if (auto self = alive.lock()) (*self)->CloudFinished(answer, finished);
        });
}

void SignInFlow::CloudFinished(const CloudSignInResult& result, const Finished& finished) {
    // Stays null unless the sign-in succeeded with a usable id, so the single call at the end
    // covers each outcome.
    const CloudUser* user = nullptr;
    switch (result.Status) {
        case SignInStatus::Canceled:
            _report("SignInWithCredentialAsync was canceled");
            break;
        case SignInStatus::Failed:
            _report("SignInWithCredentialAsync encountered an error: " + result.Error);
            break;
        case SignInStatus::Succeeded:
            // Whatever service answers, an id that cannot be a path segment is not accepted.
            if (IsUsableUserId(result.User.UserId)) {
                // Points into the result, which the callback must not outlive: a caller that wants
                // to keep the user has to copy the fields during the call.
                user = &result.User;
            } else {
                _report(
                    "SignInWithCredentialAsync encountered an error: the user id is not "
                    "usable");
            }
            break;
    }
    if (finished) finished(user);
}

}  // namespace services
