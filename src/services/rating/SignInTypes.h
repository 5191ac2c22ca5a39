#pragma once
// What the platform sign-in and the cloud authentication service exchange: the request, the
// platform's id token, the cloud credential made from it and the signed-in user.
#include <string>
#include <string_view>

namespace services {

enum class SignInStatus { Succeeded, Failed, Canceled };

struct PlatformSignInConfiguration {
    std::string WebClientId;  // the audience the id token is issued for
    bool RequestIdToken = false;
    bool RequestEmail = false;
    bool UseGameSignIn = false;
};

struct PlatformSignInResult {
    SignInStatus Status = SignInStatus::Failed;
    std::string IdToken;  // set on success when an id token was requested
    std::string Error;
};

struct CloudCredential {
    std::string IdToken;
};

struct CloudUser {
    std::string DisplayName;
    std::string UserId;  // checked by the service: usable as a database path segment
};

struct CloudSignInResult {
    SignInStatus Status = SignInStatus::Failed;
    CloudUser User;  // set on success
    std::string Error;
};

// A user id goes into database paths: 1 to 128 letters, digits, '-' or '_' only.
constexpr bool IsUsableUserId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '-' && c != '_') return false;
    }
    return true;
}

}  // namespace services
