#pragma once
// What the replay verifier made of one rating entry: accepted, or refused with the reason; and
// what it cost (the battle's simulated seconds against the wall-clock seconds of playing it).
// Travels from the verifier process to the server as one JSON line.
#include <string>

#include <nlohmann/json.hpp>

namespace server {

struct ReplayVerdict {
    enum class Outcome { Accepted, Refused, Failed };
    // Failed: the verifier could not run (no process, the store away); the entry waits for
    // another try rather than being refused for what is not its fault.
    Outcome Result = Outcome::Failed;
    std::string Reason;
    int Wave = 0;  // the 1-based wave the battle reached when played again
    int Frames = 0;
    double SimulatedSeconds = 0.0;
    double WallSeconds = 0.0;

    static ReplayVerdict Accept(int wave) { return {Outcome::Accepted, {}, wave}; }
    static ReplayVerdict Refuse(std::string reason) {
        return {Outcome::Refused, std::move(reason)};
    }
    static ReplayVerdict Fail(std::string reason) { return {Outcome::Failed, std::move(reason)}; }
    bool Accepted() const { return Result == Outcome::Accepted; }

    nlohmann::json ToJson() const;
    // A line that is not a verdict gives a Failed one saying so.
    static ReplayVerdict FromJson(const nlohmann::json& line);
};

}  // namespace server
