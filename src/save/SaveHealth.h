#pragma once
// Whether the progress in memory reaches the device store. After a failed write the next tries
// wait 1, 2, 4 ... up to 60 counted seconds; while Failing the lobby and battle show a banner.
#include <string>
#include <string_view>

#include "engine/event/Event.h"

namespace save {

class SaveHealth {
  public:
    // The banner's text; the reason follows it on a line of its own.
    static constexpr std::string_view BannerKey = "Save/CannotSave";
    static constexpr int MaxWaitSeconds = 60;

    bool Failing() const { return _failures > 0; }
    // The store's own words for the last failure; empty while saves succeed.
    const std::string& Reason() const { return _reason; }
    int Failures() const { return _failures; }
    // Counted seconds until the next try; 0 while saves succeed.
    int WaitSeconds() const { return _wait; }

    // Called once per counted second: true when a write is to be tried in it.
    bool Due();
    void Succeeded();
    void Failed(std::string reason);

    // Raised when Failing or Reason changes, not on every retry.
    engine::Event<> OnChanged;

  private:
    int _failures = 0;
    int _wait = 0;
    int _countdown = 0;
    std::string _reason;
};

}  // namespace save
