#pragma once
// One avatar of the profile window's list; a locked avatar also shows its picture at half opacity.
#include <memory>

#include "services/profile/ProfileListElement.h"

namespace services {

class AvatarElement final : public ProfileListElement {
  public:
    AvatarElement() : ProfileListElement(true) {}

  protected:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<AvatarElement>(*this);
    }
};

}  // namespace services
