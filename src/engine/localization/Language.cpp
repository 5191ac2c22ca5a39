/*
 * Maps languages to their names and back, with the switch as the single source of names for both
 * directions.
 */
#include "engine/localization/Language.h"

namespace engine {

const char* ToString(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::Russian:
            return "Russian";
        case Language::German:
            return "German";
        case Language::Italian:
            return "Italian";
        case Language::Spanish:
            return "Spanish";
        case Language::French:
            return "French";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

std::optional<Language> LanguageFromString(std::string_view name) {
    for (Language language : AllLanguages)
        if (name == ToString(language)) return language;
    return std::nullopt;
}

}  // namespace engine
