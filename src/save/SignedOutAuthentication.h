#pragma once
// The sign-in stand-in until a platform sign-in exists: nobody is ever signed in, unless a
// test or tool sets a user.
#include <string>
#include <utility>

#include "save/IAuthentication.h"

namespace save {

class SignedOutAuthentication final : public IAuthentication {
  public:
    const std::string& CurrentUserId() const override { return _userId; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }

  private:
    std::string _userId;
};

}  // namespace save
