#pragma once
// The six languages of the game's texts; a language travels as its name ("English").
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

enum class Language { English, Russian, German, Italian, Spanish, French };

inline constexpr std::array<Language, 6> AllLanguages = {
    Language::English, Language::Russian, Language::German,
    Language::Italian, Language::Spanish, Language::French,
};

constexpr std::size_t IndexOf(Language language) {
    return static_cast<std::size_t>(language);
}

const char* ToString(Language language);
// Exact, case-sensitive names; empty for anything else.
std::optional<Language> LanguageFromString(std::string_view name);

}  // namespace engine
