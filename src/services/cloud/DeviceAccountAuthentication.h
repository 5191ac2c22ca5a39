#pragma once
// Signed in as the device account grovewarden-server gave this device: known from the stored
// account at start, or from the server's first answer.
#include <string>
#include <utility>

#include "save/IAuthentication.h"

namespace services {

class DeviceAccountAuthentication final : public save::IAuthentication {
  public:
    const std::string& CurrentUserId() const override { return _player; }
    void SignedIn(std::string player) { _player = std::move(player); }

  private:
    std::string _player;
};

}  // namespace services
