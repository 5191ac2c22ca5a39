#pragma once
// One frame of the profile window's list; a locked frame only shows its lock mark.
#include <memory>

#include "services/profile/ProfileListElement.h"

namespace services {

class FrameElement final : public ProfileListElement {
  public:
    FrameElement() : ProfileListElement(false) {}

  protected:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FrameElement>(*this);
    }
};

}  // namespace services
