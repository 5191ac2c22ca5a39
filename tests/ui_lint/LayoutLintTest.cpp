// The lint's own rules on small windows, each with one fault, and its measures against known
// values: WCAG contrast, the font files' advances, word wrap and best fit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/WindowVisibility.h"
#include "ui_lint/Contrast.h"
#include "ui_lint/LayoutLint.h"
#include "ui_lint/LintSetup.h"

namespace ui_lint {
namespace {

// Black against white gives (1 + 0.05) / (0 + 0.05) = 21, the top of the scale, and equal colours
// give 1, the bottom. The #777 case, 4.48, lies just under the lint's MinContrast of 4.5, so a
// small error in the luminance curve would show where the limit is drawn.
TEST(Contrast, MatchesWcagReferenceValues) {
    const struct {
        engine::Color a, b;
        float ratio;
    } cases[] = {
        {engine::Color::Black(), engine::Color::White(), 21.0f},
        {engine::Color::White(), engine::Color::White(), 1.0f},
        {{0.4667f, 0.4667f, 0.4667f}, engine::Color::White(), 4.48f},  // #777 on white
        {{0.0f, 0.0f, 1.0f}, engine::Color::White(), 8.59f},           // pure blue
    };
    for (const auto& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.02f);
    // Half-transparent black over white is mid grey.
    EXPECT_NEAR(Over({0, 0, 0, 0.5f}, 1.0f, engine::Color::White()).r, 0.5f, 1e-5f);
}

// Loads the fonts and term tables anew for each test built on it. A fatal failure in SetUp keeps
// the test body from running, so no test measures with fonts that did not load.
class Fonts : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(setup.Load(error)) << error;
    }
    // SmallWindow keeps a reference to this, so it has to outlive the windows a test builds.
    LintSetup setup;
};

TEST_F(Fonts, AdvancesComeFromTheFontFile) {
    const TextLayout& layout = setup.Layout();
    // DejaVu Sans at 48 px: "W" is about 0.99 em wide (2025 of 2048 units), "i" 0.28 em.
    EXPECT_NEAR(layout.Width(U"W", 48, false), 48.0f * 2025.0f / 2384.0f, 0.5f);
    // Four narrow letters take about 1.1 em and two wide ones about 2 em. One fixed advance for
    // every character would turn this order round.
    EXPECT_LT(layout.Width(U"iiii", 48, false), layout.Width(U"WW", 48, false));
    EXPECT_GT(layout.Width(U"Gold", 48, true), layout.Width(U"Gold", 48, false));
    // Cyrillic is in the font, not counted as a missing glyph.
    EXPECT_NE(layout.Width(U"Ж", 48, false), layout.Width(U"\uFFFF", 48, false));
    // A font that cannot be opened must be reported through the return value and the text in
    // error, which LintSetup::Load passes on to its caller.
    TrueTypeMetrics missing;
    std::string error;
    EXPECT_FALSE(missing.Load("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST_F(Fonts, WrapAndBestFitAsTheWindowDrawsThem) {
    const TextLayout& layout = setup.Layout();
    // The height of a box is its line count times its size, and 5 % over the rect is allowed. The
    // seven-word case ends at two lines of 21.6 px, 43.2 in all: still over 40 * 1.05 = 42, but
    // the size may not drop further.
    const struct {
        const char* text;
        float width, height;
        int lines;
        bool broken;
        float size;  // drawn, pixels
    } cases[] = {
        {"Gold", 400, 40, 1, false, 36},
        {"Not enough gold to upgrade", 300, 200, 2, false, 36},
        // A word wider than the line shrinks the text first; split only when 60 % is not enough.
        {"Verbesserungsmöglichkeiten", 300, 200, 2, true, 36 * 0.6f},
        {"Verbesserungen", 200, 200, 1, false, 0},  // 0: shrunk just enough to fit
        // Three lines in a one-line rect shrink, but never under 60 %.
        {"one two three four five six seven", 200, 40, 2, false, 36 * 0.6f},
        // Mark-up stays one line at full size.
        {"<color=red>3</color>/10 parts needed", 100, 40, 1, false, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // At scale 1 the base size is 36 px, and a font size of 30 or more is measured with the
        // bold file.
        const TextBox box = layout.Fit(c.text, 36, 1.0f, c.width, c.height);
        EXPECT_EQ(box.lines, c.lines);
        EXPECT_EQ(box.brokenWord, c.broken);
        if (c.size > 0) {
            EXPECT_NEAR(box.size, c.size, 0.01f);
        } else {
            EXPECT_LT(box.size, 36.0f);
            EXPECT_GT(box.size, 36.0f * 0.6f);
            EXPECT_LE(box.width, c.width);
        }
        // The mark-up line is never wrapped and may run past its 100 px rect, so the width is
        // checked only where text was wrapped between words.
        if (!c.broken && c.lines > 1) {
            EXPECT_LE(box.width, c.width);
        }
    }
    EXPECT_EQ(TextLayout::StripMarkup("<color=red>3</color>/10"), "3/10");
}

// One window on a 1080 x 1920 canvas at scale 1, judged as a 1080 x 1920 screen.
struct SmallWindow {
    explicit SmallWindow(const LintSetup& lintSetup) : setup(lintSetup) {
        // These two terms serve SetTerm only. The word lists that the language check compares with
        // come from the content tables, through setup.For.
        EXPECT_TRUE(localization
                        .LoadFromText(R"({"UI/Close": {"English": "Close", "German": "Schliessen"},
                                          "UI/Wave": {"English": "Wave", "German": "Welle"}})",
                                      "test")
                        .Ok());
        window = &ui.Element("Window", {0, 0}, {1080, 1920});
        panel = &ui.Element("Panel", {90, 400}, {900, 1100}, window);
        panel->AddComponent<engine::Image>().SetColor({0.1f, 0.15f, 0.1f, 1.0f});
    }
    // Without a parent the label goes on the dark panel. Its 40 px is well above the 24 px minimum
    // of this screen, so a case about something else does not trip the size rule too.
    engine::Text& Label(const std::string& name, const std::string& shown, engine::Vector2 at,
                        engine::Vector2 size, engine::GameObject* parent = nullptr) {
        auto& text =
            ui.Element(name, at, size, parent ? parent : panel).AddComponent<engine::Text>();
        text.SetText(shown);
        text.SetFontSize(40);
        return text;
    }
    engine::GameObject& ButtonAt(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                                 engine::GameObject* parent = nullptr) {
        engine::GameObject& go = ui.Element(name, at, size, parent ? parent : panel);
        go.AddComponent<engine::Image>().SetColor({0.15f, 0.4f, 0.2f, 1.0f});
        go.AddComponent<engine::Button>();
        return go;
    }
    std::vector<std::string> Lint(engine::Language language = engine::Language::English) {
        localization.SetCurrentLanguage(language);
        // A new lint for each call, so no finding carries over from an earlier language. The
        // window test compares addresses; while menu is null it matches no object, and a case
        // without a menu has one window.
        LayoutLint lint(setup.Layout(), localization, setup.For(language),
                        [this](const engine::GameObject& o) { return &o == window || &o == menu; });
        engine::WindowVisibility seen;
        const LintCase at{"Window",
                          engine::ToString(language),
                          {1080, 1920},
                          language == engine::Language::English};
        return lint.Check({ui.canvas}, seen, *window, at);
    }

    const LintSetup& setup;
    uitest::UiTestScene ui;
    engine::Localization localization;
    // A second full-screen window, drawn over the first: a menu bar, say.
    engine::GameObject& Menu() {
        // Made on the first call, after the constructor has built the window, so the menu comes
        // later in draw order. Cases that never ask for it are checked without a second window.
        if (!menu) menu = &ui.Element("Menu", {0, 0}, {1080, 1920});
        return *menu;
    }

    engine::GameObject* window = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* menu = nullptr;
};

// Each case gets a fresh window with one fault and must yield exactly one finding, so a rule that
// fires where it should not fails the test as surely as one that stays silent.
TEST_F(Fonts, EachLayoutFaultIsNamedWithItsWidgetPath) {
    const struct {
        const char* fault;
        std::function<void(SmallWindow&)> build;
        const char* expected;  // in the one finding
        engine::Language language = engine::Language::English;
    } cases[] = {
        {"white on white",
         [](SmallWindow& w) {
             // Plate and label both keep their default colours, which are alike: hence the ratio
             // of 1.0.
             auto& plate = w.ui.Element("Plate", {100, 100}, {500, 100}, w.panel);
             plate.AddComponent<engine::Image>();
             w.Label("Name", "Ash Bow", {0, 0}, {500, 100}, &plate);
         },
         "Window/Panel/Plate/Name: contrast 1.0:1"},
        {"too long for its rect",
         [](SmallWindow& w) {
             // Fit may shrink 40 px to 60 %, which is 24 px and just meets the minimum size. The
             // sentence still needs more than one line, too tall for 30 px, so only the overflow
             // is reported.
             w.Label("Hint", "Not enough gold to buy this piece of armour", {100, 100}, {300, 30});
         },
         "Window/Panel/Hint: text"},
        {"too small",
         [](SmallWindow& w) {
             // The limit of 12 px at 540 x 960 doubles at 1080 x 1920, so 20 px falls under 24.
             w.Label("Note", "fine print", {100, 100}, {600, 100}).SetFontSize(20);
         },
         "px high, under 24.0"},
        {"word split",
         [](SmallWindow& w) {
             w.Label("Title", "Ausrüstungsgegenstände", {100, 100}, {200, 400});
         },
         "is broken inside"},
        {"close off screen",
         [](SmallWindow& w) {
             // The panel starts at 90, 400, so the button spans 1040 to 1240 across and 1850 to
             // 1950 along the height, past both 1080 and 1920.
             w.ButtonAt("CloseButton", {950, 1450}, {200, 100});
         },
         "Window/Panel/CloseButton: close/back control not wholly on screen"},
        {"buttons on one another",
         [](SmallWindow& w) {
             // Upgrade ends at 100 + 300 = 400 and Enchant starts at 350, which leaves 50 px in
             // common over the full height of 120.
             w.ButtonAt("Upgrade", {100, 100}, {300, 120});
             w.ButtonAt("Enchant", {350, 100}, {300, 120});
         },
         "Window/Panel/Upgrade: overlaps the control Window/Panel/Enchant by 50.0 x 120.0 px"},
        {"under another window's button",
         [](SmallWindow& w) {
             // On screen this button covers 190 to 490 by 500 to 620 and the menu's tab 150 to 450
             // by 450 to 570. They share 190 to 450 and 500 to 570, which is 260 x 70.
             w.ButtonAt("CloseButton", {100, 100}, {300, 120});
             w.ButtonAt("HomeTab", {150, 450}, {300, 120}, &w.Menu());
         },
         "Window/Panel/CloseButton: overlaps the control Menu/HomeTab of a window shown with it "
         "by 260.0 x 70.0 px"},
        {"raw key",
         [](SmallWindow& w) {
             w.Label("Hint", "", {100, 100}, {600, 100}).SetTerm("UI/NoSuchTerm");
         },
         "raw term key shown: \"UI/NoSuchTerm\""},
        {"English left in German",
         [](SmallWindow& w) {
             // Only "wave" is looked up: Words lower-cases the text and leaves out anything
             // shorter than three letters, the digit included.
             w.Label("WaveText", "Wave 3", {100, 100}, {600, 100});
         },
         "English word \"wave\" in German", engine::Language::German},
        {"blank picture",
         [](SmallWindow& w) {
             w.ui.Element("Picture", {100, 600}, {500, 300}, w.panel).AddComponent<engine::Image>();
         },
         "Window/Panel/Picture: empty image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        SmallWindow w(setup);
        c.build(w);
        const std::vector<std::string> findings = w.Lint(c.language);
        // An assertion that ends the test, because the lines below read findings[0].
        ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "" : findings[0]);
        EXPECT_NE(findings[0].find(c.expected), std::string::npos) << findings[0];
        // rfind with position 0 can match only at the start, so this checks the prefix without
        // searching the whole line.
        EXPECT_EQ(
            findings[0].rfind(
                "Window | " + std::string(engine::ToString(c.language)) + " | 1080x1920 | ", 0),
            0u)
            << findings[0];
    }
}

TEST_F(Fonts, AWellMadeWindowPasses) {
    SmallWindow w(setup);
    w.Label("Title", "", {50, 950}, {800, 100}).SetTerm("UI/Close");
    w.Label("Gold", "250", {50, 800}, {800, 100});
    w.ButtonAt("CloseButton", {600, 50}, {250, 120});
    engine::GameObject& buy = w.ButtonAt("BuyButton", {50, 50}, {250, 120});
    w.Label("Label", "Buy", {0, 0}, {250, 120}, &buy);
    // The window dims the whole screen and takes the pointer over a menu drawn before it: the
    // menu's tab under the close button is out of reach, not in its way.
    w.ButtonAt("HomeTab", {600, 450}, {300, 120}, &w.Menu());
    // Menu() added its object after the window, so the window must be moved behind it in the
    // sibling order to be drawn last. Otherwise the tab, at 600 to 900, would lie over the close
    // button, at 690 to 940, by 210 x 120 px.
    w.window->GetTransform().SetAsLastSibling();
    auto& dim = w.window->AddComponent<engine::Image>();
    dim.SetColor({0, 0, 0, 0.8f});
    dim.SetRaycastTarget(true);
    for (engine::Language language : {engine::Language::English, engine::Language::German}) {
        const std::vector<std::string> findings = w.Lint(language);
        // The message is evaluated only when the check fails, so an empty list is never indexed.
        EXPECT_TRUE(findings.empty()) << findings[0];
    }
}

}  // namespace
}  // namespace ui_lint
