/*
 * Merges JSON term tables into one map and looks texts up in the current language. A file load
 * reads the whole file and hands it to the text load, which parses into a table of its own and
 * touches _terms only after the whole document has passed. Translate is const but fills _missing,
 * which both limits the warnings and owns the strings returned for terms without a text. A
 * language change is announced through OnLanguageChanged.
 */
#include "engine/localization/Localization.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/json/OutsideJson.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
using nlohmann::json;

// $["UI/PatrolTime"]["Russian"]: keys keep their slashes, which a JSON pointer would escape.
std::string JsonPath(std::string_view term = {}, std::string_view language = {}) {
    // An empty name adds no step, so a call without arguments gives "$", the whole document.
    std::string path = "$";
    if (!term.empty()) path += "[" + json(term).dump() + "]";
    if (!language.empty()) path += "[" + json(language).dump() + "]";
    return path;
}

std::string Fault(std::string_view source, const std::string& path, std::string_view what) {
    return std::string(source) + ": " + path + ": " + std::string(what);
}

std::string LanguageNames() {
    std::string names;
    for (Language language : AllLanguages) {
        if (!names.empty()) names += ", ";
        names += ToString(language);
    }
    return names;
}
}  // namespace

LocalizationLoadResult Localization::LoadFromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {file.string() + ": cannot open the file"};
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, not of `in`, so it goes on to the parser as empty
    // text.
    text << in.rdbuf();
    if (in.bad()) return {file.string() + ": cannot read the file"};
    return LoadFromText(text.str(), file.string());
}

LocalizationLoadResult Localization::LoadFromText(std::string_view jsonText,
                                                  std::string_view source) {
    Table loaded;
    // An early return drops `loaded` with whatever was parsed before the fault.
    if (auto error = ParseTable(jsonText, source, loaded); !error.empty()) return {error};
    for (auto& [term, texts] : loaded) {
        // Creates the entry even when the term gives no text, so HasTerm then knows it. Empty
        // texts are skipped below and leave an earlier load's text standing.
        Texts& target = _terms[term];
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (!texts[i].empty()) target[i] = std::move(texts[i]);
    }
    return {};
}

std::string Localization::ParseTable(std::string_view jsonText, std::string_view source,
                                     Table& out) {
    OutsideJson::Result parsed = OutsideJson::Parse(jsonText);
    if (!parsed.Ok()) return Fault(source, JsonPath(), "not valid JSON: " + parsed.Error);
    const json root = std::move(parsed.Value);
    if (!root.is_object()) return Fault(source, JsonPath(), "expected an object of terms");

    for (auto term = root.begin(); term != root.end(); ++term) {
        if (!term->is_object())
            return Fault(source, JsonPath(term.key()), "expected an object of languages");
        // The texts start empty; a language the document leaves out stays so, which the merge
        // reads as "not given".
        Texts& texts = out[term.key()];
        for (auto text = term->begin(); text != term->end(); ++text) {
            const std::string path = JsonPath(term.key(), text.key());
            const auto language = LanguageFromString(text.key());
            if (!language)
                return Fault(source, path, "unknown language (expected " + LanguageNames() + ")");
            if (!text->is_string()) return Fault(source, path, "expected a string");
            texts[IndexOf(*language)] = text->get<std::string>();
        }
    }
    return {};
}

void Localization::SetCurrentLanguage(Language language) {
    if (language == _current) return;
    // Set before the event, so a listener that calls Translate already gets the new language.
    _current = language;
    OnLanguageChanged.Invoke(language);
}

const std::string& Localization::Translate(std::string_view term) const {
    if (auto it = _terms.find(term); it != _terms.end()) {
        const Texts& texts = it->second;
        if (!texts[IndexOf(_current)].empty()) return texts[IndexOf(_current)];
        if (!texts[IndexOf(Language::English)].empty()) return texts[IndexOf(Language::English)];
    }
    // Reached also for a known term that has neither a current nor an English text.
    if (auto known = _missing.find(term); known != _missing.end()) return *known;
    Log::Warning("Localization: no text for term \"" + std::string(term) + "\"");
    // Set nodes do not move when others are added, so references handed out earlier survive this
    // insertion.
    return *_missing.emplace(term).first;
}

bool Localization::HasTerm(std::string_view term) const {
    // True even when all the term's texts are empty, in which case Translate still returns the
    // term itself.
    return _terms.contains(term);
}

std::vector<IncompleteTerm> Localization::CheckComplete() const {
    std::vector<IncompleteTerm> incomplete;
    for (const auto& [term, texts] : _terms) {
        IncompleteTerm entry{term, {}};
        // A term with only English and German texts yields Russian, Italian, Spanish and French,
        // in the order of AllLanguages.
        for (Language language : AllLanguages)
            if (texts[IndexOf(language)].empty()) entry.Missing.push_back(language);
        if (!entry.Missing.empty()) incomplete.push_back(std::move(entry));
    }
    return incomplete;
}

}  // namespace engine
