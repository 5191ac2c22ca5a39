#pragma once
// The rating mode a chapter's records belong to, with the names the content files use.
#include <optional>
#include <string_view>

namespace battle {

enum class ChapterName { MainLine = 0, EndlessAncientForest = 1 };

constexpr std::string_view ToString(ChapterName value) {
    switch (value) {
        case ChapterName::MainLine:
            return "MainLine";
        case ChapterName::EndlessAncientForest:
            return "EndlessAncientForest";
    }
    return {};
}

// Exact, case-sensitive match; nullopt for anything else.
constexpr std::optional<ChapterName> ParseChapterName(std::string_view text) {
    if (text == "MainLine") return ChapterName::MainLine;
    if (text == "EndlessAncientForest") return ChapterName::EndlessAncientForest;
    return std::nullopt;
}

}  // namespace battle
