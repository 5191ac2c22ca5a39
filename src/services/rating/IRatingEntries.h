#pragma once
// The service that takes rating entries (a row with the replay of the battle that earned it)
// and says how their verification went. Answers arrive on the main thread.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

struct RatingEntryAnswer {
    enum class Kind {
        Answered,  // Body holds the server's answer
        Refused,   // the request itself was refused: sending it again gives the same
        Later,     // no answer, or "not now" (too many waiting, the server busy): try again
    };
    Kind What = Kind::Later;
    std::string Error;
    nlohmann::json Body;
};
using RatingEntryCallback = std::function<void(RatingEntryAnswer)>;

class IRatingEntries {
  public:
    virtual ~IRatingEntries() = default;
    // `entry`: {"mode", "row", "replay" (URL-safe base64)}; answered {"entry": id, "status"}.
    virtual void SubmitRatingEntry(const nlohmann::json& entry, RatingEntryCallback done) = 0;
    // Answered {"status": "pending" | "accepted" | "refused", "reason", ...}.
    virtual void RatingEntryStatus(const std::string& id, RatingEntryCallback done) = 0;
};

}  // namespace services
