#pragma once
// What a name typed by the player may be: 1 to 16 characters of letters (any alphabet), digits,
// spaces, '_' and '-', valid UTF-8, no leading or trailing space. Anything else could break the
// texts and records that carry the name.
#include <string_view>

namespace services {

enum class PlayerNameFault {
    None,
    Empty,
    TooLong,
    BadEncoding,
    BadCharacter,
    EdgeSpace,
};

class PlayerNameRules {
  public:
    static constexpr int MaxCharacters = 16;

    static PlayerNameFault Check(std::string_view name);
    static bool IsValid(std::string_view name) { return Check(name) == PlayerNameFault::None; }
    static std::string_view Describe(PlayerNameFault fault);
    // The term that tells the player what to mend.
    static const char* RefusalTerm(PlayerNameFault fault);
};

}  // namespace services
