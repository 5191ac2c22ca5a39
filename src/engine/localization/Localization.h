#pragma once
// Term tables per language, loaded from JSON, and the current language; translates a term
// such as "UI/PatrolTime" into the current language's text.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "engine/localization/Language.h"

namespace engine {

struct LocalizationLoadResult {
    // "<file>: <JSON path>: <what is wrong>"; empty on success.
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

struct IncompleteTerm {
    std::string Term;
    std::vector<Language> Missing;
};

class Localization {
  public:
    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Input: { "<term>": { "<language name>": "<text>", ... }, ... }. Loads merge: a later
    // load replaces the texts it gives. A load with any error adds nothing.
    LocalizationLoadResult LoadFromFile(const std::filesystem::path& file);
    // `source` names the input in errors.
    LocalizationLoadResult LoadFromText(std::string_view jsonText, std::string_view source);

    Language CurrentLanguage() const { return _current; }
    // Raises OnLanguageChanged when the language actually changes.
    void SetCurrentLanguage(Language language);

    // The current language's text, else the English one, else the term itself (logging a
    // warning once per term). An empty text counts as missing. The reference stays valid
    // until the next load. Allocates only the first time a term is found missing.
    const std::string& Translate(std::string_view term) const;
    bool HasTerm(std::string_view term) const;
    // Terms lacking any language, sorted by term.
    std::vector<IncompleteTerm> CheckComplete() const;

    Event<Language> OnLanguageChanged;

  private:
    using Texts = std::array<std::string, AllLanguages.size()>;
    using Table = std::map<std::string, Texts, std::less<>>;

    static std::string ParseTable(std::string_view jsonText, std::string_view source, Table& out);

    Table _terms;
    // Missing terms already reported; Translate hands out references to them.
    mutable std::set<std::string, std::less<>> _missing;
    Language _current = Language::English;
};

}  // namespace engine
