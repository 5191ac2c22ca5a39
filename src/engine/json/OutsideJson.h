#pragma once
// JSON text from outside the program (files, the save, cloud documents) parsed without throwing
// and with a bound on nesting, so no later recursive walk of the value can exhaust the stack.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class OutsideJson {
  public:
    // Far beyond anything the game writes; deep enough for any real document.
    static constexpr std::size_t MaxDepth = 64;

    struct Result {
        nlohmann::json Value;
        // Empty on success, else the fault and the JSON path where the text broke, e.g.
        // "number overflow parsing '1e999' at $.Waves[2].Count".
        std::string Error;
        bool Ok() const { return Error.empty(); }
    };

    static Result Parse(std::string_view text, std::size_t maxDepth = MaxDepth);

    // For values built in memory on their way out: true when no more than `maxDepth` objects
    // and arrays are nested. Walks without recursion, so any depth is safe to ask about.
    static bool WithinDepth(const nlohmann::json& value, std::size_t maxDepth = MaxDepth);
};

}  // namespace engine
