/*
 * Answers a sign-in at once with the preset outcome, adding an id token on success if the
 * configuration asks for one.
 */
#include "services/rating/LocalPlatformSignIn.h"

#include <utility>

namespace services {

void LocalPlatformSignIn::SignIn(std::function<void(PlatformSignInResult)> done) {
    PlatformSignInResult result;
    result.Status = _nextOutcome;
    // Reset before the callback, so a preset outcome serves one sign-in, even if done starts
    // another.
    _nextOutcome = SignInStatus::Succeeded;
    if (result.Status == SignInStatus::Succeeded && !_account) {
        result.Status = SignInStatus::Failed;
        result.Error = "there is no account on this device";
    }
    if (result.Status == SignInStatus::Failed && result.Error.empty())
        result.Error = "the platform sign-in failed";
    // The token's audience comes from the configuration, so Configure has to run before SignIn.
    if (result.Status == SignInStatus::Succeeded && _configuration.RequestIdToken)
        result.IdToken = _provider.IssueToken(*_account, _configuration.WebClientId);
    if (done) done(std::move(result));
}

}  // namespace services
