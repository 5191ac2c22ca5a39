/*
 * Checks how translations are loaded from JSON, looked up with fallbacks and switched between
 * languages. The fixture loads one table whose terms lack different languages, and the lookup,
 * event and completeness tests work on it. The loading tests start from an empty object instead,
 * to see what a failed load leaves behind and how several files combine. Lookups depend on the
 * current language, so the tests set it before they compare texts.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/TempFolder.h"

namespace {

using engine::Language;
using engine::Localization;
using engine::LogCapture;
using engine::LogLevel;

// Only UI/PatrolTime has a text in all six languages. The completeness test counts on the exact
// gaps of the other three, so a change here must be matched there.
constexpr const char* Table = R"({
    "UI/PatrolTime": {
        "English": "Patrol time", "Russian": "Время патруля",
        "German": "Patrouillenzeit", "Italian": "Tempo di pattuglia",
        "Spanish": "Tiempo de patrulla", "French": "Temps de patrouille"
    },
    "Chapters/Ch.": { "English": "Ch.", "Russian": "Гл." },
    "Dungeons/MaxWaveFull": { "Russian": "Рекорд волны:" },
    "Inventory/Lv.": { "English": "Lv.", "German": "" }
})";

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto result = _localization.LoadFromText(Table, "terms.json");
        // A fatal failure in SetUp keeps the test body from running on an empty table.
        ASSERT_TRUE(result.Ok()) << result.Error;
    }
    Localization _localization;
};

TEST(Language, NamesRoundTripExactly) {
    for (Language language : engine::AllLanguages)
        EXPECT_EQ(engine::LanguageFromString(engine::ToString(language)), language);
    EXPECT_STREQ(engine::ToString(Language::Russian), "Russian");
    // Matching is exact: wrong case and a trailing space are refused, not repaired.
    for (const char* bad : {"english", "ENGLISH", "", "Klingon", "English "})
        EXPECT_FALSE(engine::LanguageFromString(bad).has_value()) << bad;
}

TEST_F(LocalizationTest, TranslateFallsBackToEnglishThenToTheTerm) {
    struct Case {
        Language language;
        const char* term;
        const char* expected;
    };
    // The order is the current language, then English, then the term itself. Other languages are
    // not borrowed: Spanish gets the bare term for Dungeons/MaxWaveFull although a Russian text
    // exists.
    const Case cases[] = {
        {Language::English, "UI/PatrolTime", "Patrol time"},
        {Language::Russian, "UI/PatrolTime", "Время патруля"},
        {Language::French, "UI/PatrolTime", "Temps de patrouille"},
        {Language::Russian, "Chapters/Ch.", "Гл."},
        {Language::Italian, "Chapters/Ch.", "Ch."},  // no Italian: English
        {Language::German, "Inventory/Lv.", "Lv."},  // empty German counts as missing
        {Language::Russian, "Dungeons/MaxWaveFull", "Рекорд волны:"},
        {Language::Spanish, "Dungeons/MaxWaveFull", "Dungeons/MaxWaveFull"},  // no English
        {Language::English, "No/SuchTerm", "No/SuchTerm"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        _localization.SetCurrentLanguage(c.language);
        EXPECT_EQ(_localization.Translate(c.term), c.expected)
            << engine::ToString(c.language) << " " << c.term;
    }
}

TEST_F(LocalizationTest, AMissingTermIsWarnedAboutOnce) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(_localization.Translate("UI/Missing"), "UI/Missing");
        EXPECT_EQ(_localization.Translate("UI/PatrolTime"), "Patrol time");
    }
    EXPECT_EQ(_localization.Translate("UI/AlsoMissing"), "UI/AlsoMissing");
    // Four failed lookups give two warnings, one for each missing term. The successful lookups in
    // between do not make the first term warn again.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"UI/Missing\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"UI/AlsoMissing\""));

    EXPECT_TRUE(_localization.HasTerm("UI/PatrolTime"));
    EXPECT_FALSE(_localization.HasTerm("UI/Missing"));
}

struct LanguageListener {
    std::vector<Language> seen;
    void OnLanguageChanged(Language language) { seen.push_back(language); }
};

TEST_F(LocalizationTest, SwitchingLanguageRaisesTheEventOnlyOnAChange) {
    LanguageListener listener;
    // The handlers refer to the local listener and texts, so both must live until the last
    // language change.
    _localization.OnLanguageChanged.Add<&LanguageListener::OnLanguageChanged>(&listener);
    // A handler reading the texts sees the new language already.
    std::vector<std::string> texts;
    // If the event came before the switch, the first text recorded would be the English "Patrol
    // time".
    _localization.OnLanguageChanged.AddCallback(
        [&](Language) { texts.push_back(_localization.Translate("UI/PatrolTime")); });

    EXPECT_EQ(_localization.CurrentLanguage(), Language::English);
    // Four calls raise two events: setting English at the start and Russian a second time change
    // nothing.
    _localization.SetCurrentLanguage(Language::English);
    _localization.SetCurrentLanguage(Language::Russian);
    _localization.SetCurrentLanguage(Language::Russian);
    _localization.SetCurrentLanguage(Language::German);

    EXPECT_EQ(_localization.CurrentLanguage(), Language::German);
    EXPECT_EQ(listener.seen, (std::vector<Language>{Language::Russian, Language::German}));
    EXPECT_EQ(texts, (std::vector<std::string>{"Время патруля", "Patrouillenzeit"}));
}

TEST_F(LocalizationTest, CheckCompleteListsTheLanguagesEachTermLacks) {
    const auto incomplete = _localization.CheckComplete();
    // The complete term is left out. The missing languages are listed in a fixed order, with
    // German before Italian, Spanish and French.
    ASSERT_EQ(incomplete.size(), 3u);
    EXPECT_EQ(incomplete[0].Term, "Chapters/Ch.");
    EXPECT_EQ(incomplete[0].Missing, (std::vector<Language>{Language::German, Language::Italian,
                                                            Language::Spanish, Language::French}));
    EXPECT_EQ(incomplete[1].Term, "Dungeons/MaxWaveFull");
    EXPECT_EQ(incomplete[1].Missing.size(), 5u);
    EXPECT_EQ(incomplete[2].Term, "Inventory/Lv.");
    EXPECT_EQ(incomplete[2].Missing.front(), Language::Russian);
    // Only English is usable here. The empty German text counts as missing, which makes five.
    EXPECT_EQ(incomplete[2].Missing.size(), 5u);
}

TEST(LocalizationLoad, ErrorsNameTheSourceAndTheJsonPathAndAddNothing) {
    struct Case {
        std::string json;
        std::string fragment;
    };
    // Where a valid term A stands ahead of the fault, adding terms while reading would leave A
    // behind. The byte \xff is not valid UTF-8, and 1e999 is beyond a double, so both fail as JSON
    // before the terms are looked at. Faults in the terms quote each key in the path, while the
    // JSON error leaves a plain key such as English unquoted.
    const Case cases[] = {
        {R"({"A": {"English": "a"}, )", "ui.json: $: not valid JSON"},
        {"{\"A\": {\"English\": \"a\"},\n \"B\": {\"English\" \"b\"}}", "line 2"},
        {R"(["A", "B"])", "ui.json: $: expected an object of terms"},
        {R"({"A": {"English": "a"}, "UI/Bad": "text"})",
         R"(ui.json: $["UI/Bad"]: expected an object of languages)"},
        {R"({"A": {"English": "a"}, "UI/Bad": {"Klingon": "x"}})",
         R"(ui.json: $["UI/Bad"]["Klingon"]: unknown language (expected English, Russian,)"},
        {R"({"A": {"English": "a"}, "UI/Bad": {"Russian": 5}})",
         R"(ui.json: $["UI/Bad"]["Russian"]: expected a string)"},
        {R"({"A": {"English": "a"}, "UI/Bad": {"Russian": null}})",
         R"(ui.json: $["UI/Bad"]["Russian"]: expected a string)"},
        {"{\"A\": {\"English\": \"\xff\"}}", "ui.json: $: not valid JSON"},
        {R"({"A": {"English": "a"}, "UI/Count": {"English": 1e999}})",
         R"(ui.json: $: not valid JSON: number overflow parsing '1e999' at $["UI/Count"].English)"},
        {R"({"A": {"English": "a"}, "B": )" + std::string(70, '[') + std::string(70, ']') + "}",
         "ui.json: $: not valid JSON: nested deeper than 64 levels at $.B"},
    };
    for (const auto& c : cases) {
        // A new object for each case, so that A cannot come from an earlier one.
        Localization localization;
        const auto result = localization.LoadFromText(c.json, "ui.json");
        EXPECT_FALSE(result.Ok()) << c.json;
        EXPECT_NE(result.Error.find(c.fragment), std::string::npos)
            << c.json << "\n  gave: " << result.Error;
        EXPECT_FALSE(localization.HasTerm("A")) << c.json;
    }
}

TEST(LocalizationLoad, FilesMergeAndALaterFileReplacesTheTextsItGives) {
    grove_test::TempFolder temp;
    const auto& folder = temp.Path();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the file is loaded.
    std::ofstream(folder / "base.json") << R"({
        "UI/PatrolTime": {"English": "Patrol", "Russian": "Патруль"},
        "UI/Shop": {"English": "Shop"}
    })";
    std::ofstream(folder / "more.json") << R"({
        "UI/PatrolTime": {"English": "Patrol time", "French": "Temps"},
        "UI/Talents": {"English": "Talents"}
    })";

    Localization localization;
    ASSERT_TRUE(localization.LoadFromFile(folder / "base.json").Ok());
    ASSERT_TRUE(localization.LoadFromFile(folder / "more.json").Ok());
    // A failed load gives the full path and leaves the terms of the earlier files in place.
    const auto missing = localization.LoadFromFile(folder / "absent.json");
    EXPECT_NE(missing.Error.find((folder / "absent.json").string()), std::string::npos);

    EXPECT_EQ(localization.Translate("UI/PatrolTime"), "Patrol time");
    EXPECT_EQ(localization.Translate("UI/Shop"), "Shop");
    EXPECT_EQ(localization.Translate("UI/Talents"), "Talents");
    localization.SetCurrentLanguage(Language::Russian);
    // Merging works per language, not per term: more.json replaces the English text and adds
    // French, but the Russian text from base.json stays.
    EXPECT_EQ(localization.Translate("UI/PatrolTime"), "Патруль");
    localization.SetCurrentLanguage(Language::French);
    EXPECT_EQ(localization.Translate("UI/PatrolTime"), "Temps");
}

}  // namespace
