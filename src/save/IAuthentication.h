#pragma once
// Who is signed in to the cloud service, as far as the save system needs to know.
#include <string>

namespace save {

class IAuthentication {
  public:
    virtual ~IAuthentication() = default;
    // Empty while nobody is signed in.
    virtual const std::string& CurrentUserId() const = 0;
};

}  // namespace save
