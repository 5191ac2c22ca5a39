#pragma once
// The six languages the player can choose. A language reaches the localisation service by its
// member's name ("German"), which is also what the save table keeps.
#include "engine/localization/Language.h"

namespace services {

enum class LangKey { English = 0, Russian = 1, German = 2, Italian = 3, Spanish = 4, French = 5 };

static_assert(static_cast<int>(LangKey::French) == static_cast<int>(engine::Language::French),
              "a key is passed to the localisation service as its language");

inline engine::Language ToLanguage(LangKey key) {
    return static_cast<engine::Language>(key);
}
inline const char* ToString(LangKey key) {
    return engine::ToString(ToLanguage(key));
}

}  // namespace services
