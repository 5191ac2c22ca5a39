#pragma once
// What every lint run reads once: the UI's two font files and the word lists of the term
// tables, per language.
#include <map>
#include <string>

#include "engine/localization/Language.h"
#include "ui_lint/LayoutLint.h"
#include "ui_lint/TextLayout.h"
#include "ui_lint/TrueTypeMetrics.h"

namespace ui_lint {

class LintSetup {
  public:
    // The fonts the window draws with (Debian's fonts-dejavu-core).
    static constexpr const char* FontDir = "/usr/share/fonts/truetype/dejavu";

    // False with the reason when a font or a term file cannot be read.
    bool Load(std::string& error);
    const TextLayout& Layout() const { return _layout; }
    const Vocabulary& For(engine::Language language) const { return _vocabularies.at(language); }

  private:
    TrueTypeMetrics _regular, _bold;
    TextLayout _layout{_regular, _bold};
    std::map<engine::Language, Vocabulary> _vocabularies;
};

}  // namespace ui_lint
