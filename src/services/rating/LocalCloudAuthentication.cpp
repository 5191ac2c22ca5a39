/*
 * Answers a sign-in within the call itself: a pending cancel comes first, then the provider's
 * verdict on the token, then the check of the account id.
 */
#include "services/rating/LocalCloudAuthentication.h"

#include <utility>

namespace services {

void LocalCloudAuthentication::SignInWithCredential(const CloudCredential& credential,
                                                    std::function<void(CloudSignInResult)> done) {
    CloudSignInResult result;
    if (_cancelNext) {
        // Cleared on use, so one request is canceled and the next is judged normally.
        _cancelNext = false;
        result.Status = SignInStatus::Canceled;
    } else if (LocalIdentityProvider::Verified verified =
                   _provider.Verify(credential.IdToken, _webClientId);
               !verified.Ok) {
        result.Error = std::move(verified.Error);
    } else if (!IsUsableUserId(verified.Account.Subject)) {
        result.Error = "the account id is not usable";
    } else {
        result.Status = SignInStatus::Succeeded;
        result.User = {verified.Account.DisplayName, verified.Account.Subject};
        // Written only on success and before the callback, so CurrentUser is up to date inside
        // done, and a refused attempt leaves an earlier user in place.
        _currentUser = result.User;
    }
    if (done) done(std::move(result));
}

}  // namespace services
