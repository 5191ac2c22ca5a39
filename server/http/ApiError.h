#pragma once
// A refused request: the HTTP status and a message naming what is wrong. Thrown before anything
// is written, so a refusal changes nothing.
#include <stdexcept>
#include <string>

namespace server {

class ApiError : public std::runtime_error {
  public:
    ApiError(int status, const std::string& message)
        : std::runtime_error(message), _status(status) {}
    int Status() const { return _status; }

  private:
    int _status;
};

}  // namespace server
