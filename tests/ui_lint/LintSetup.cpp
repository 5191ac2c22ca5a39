/*
 * Reads both font files, then collects the words of each language and every term key from the JSON
 * tables, and last copies them into one vocabulary per language. The first unreadable input ends
 * the load with false, before any vocabulary is filled.
 */
#include "ui_lint/LintSetup.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "flow/GameScene.h"

namespace ui_lint {

bool LintSetup::Load(std::string& error) {
    if (!_regular.Load(std::string(FontDir) + "/DejaVuSans.ttf", error)) return false;
    if (!_bold.Load(std::string(FontDir) + "/DejaVuSans-Bold.ttf", error)) return false;
    std::map<engine::Language, std::set<std::string>> words;
    std::set<std::string> terms;
    const std::filesystem::path dir =
        content::GameScene::DefaultContentDirectory() / "localization";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions off, a parse failure gives a discarded value, which is not an object, so
        // the check below catches broken JSON and a wrong top level alike.
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        if (!table.is_object()) {
            error = entry.path().string() + ": not a term table";
            return false;
        }
        for (const auto& [term, texts] : table.items()) {
            terms.insert(term);
            for (engine::Language language : engine::AllLanguages) {
                const auto found = texts.find(engine::ToString(language));
                // A missing translation is skipped and is no load error.
                if (found == texts.end() || !found->is_string()) continue;
                for (std::string& word : LayoutLint::Words(found->get<std::string>()))
                    words[language].insert(std::move(word));
            }
        }
    }
    // Runs over all languages, so For finds an entry even for one without any text.
    for (engine::Language language : engine::AllLanguages) {
        Vocabulary& v = _vocabularies[language];
        v.english = words[engine::Language::English];
        v.current = words[language];
        v.terms = terms;
    }
    return true;
}

}  // namespace ui_lint
