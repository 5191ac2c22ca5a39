/*
 * Converts a verdict to and from JSON. FromJson is lenient: a missing or mistyped field becomes an
 * empty string or 0, while input without a known outcome becomes a Failed verdict, so unusable
 * output leads to another try and not to a refusal.
 */
#include "server/rating/ReplayVerdict.h"

namespace server {
namespace {
const char* OutcomeText(ReplayVerdict::Outcome outcome) {
    switch (outcome) {
        case ReplayVerdict::Outcome::Accepted:
            return "accepted";
        case ReplayVerdict::Outcome::Refused:
            return "refused";
        case ReplayVerdict::Outcome::Failed:
            break;
    }
    return "failed";
}
}  // namespace

nlohmann::json ReplayVerdict::ToJson() const {
    return {{"outcome", OutcomeText(Result)},
            {"reason", Reason},
            {"wave", Wave},
            {"frames", Frames},
            {"simulatedSeconds", SimulatedSeconds},
            {"wallSeconds", WallSeconds}};
}

ReplayVerdict ReplayVerdict::FromJson(const nlohmann::json& line) {
    const auto text = [&line](const char* key) {
        const auto found = line.find(key);
        return found != line.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
    };
    const auto number = [&line](const char* key) {
        const auto found = line.find(key);
        return found != line.end() && found->is_number() ? found->get<double>() : 0.0;
    };
    // A line that did not parse arrives as a discarded value, which is no object either.
    if (!line.is_object()) return Fail("the verifier gave no verdict");
    ReplayVerdict verdict;
    const std::string outcome = text("outcome");
    if (outcome == "accepted") {
        verdict.Result = Outcome::Accepted;
    } else if (outcome == "refused") {
        // The word "failed" matches no branch and keeps the default Result along with its own
        // reason; an unknown or missing outcome gets the fixed reason instead.
        verdict.Result = Outcome::Refused;
    } else if (outcome != "failed") {
        return Fail("the verifier gave no verdict");
    }
    verdict.Reason = text("reason");
    verdict.Wave = static_cast<int>(number("wave"));
    verdict.Frames = static_cast<int>(number("frames"));
    verdict.SimulatedSeconds = number("simulatedSeconds");
    verdict.WallSeconds = number("wallSeconds");
    return verdict;
}

}  // namespace server
