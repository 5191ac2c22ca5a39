/*
 * Checks the notice that tells the player why something was refused. The first test covers the
 * static text helpers with a small set of terms, including rounding and extreme numbers. The
 * second builds the notice under a canvas and steps the engine through its hold time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/RefusalNotice.h"

namespace battle {
namespace {

TEST(RefusalNotice, AmountsUseTheThousandsFormatWhereTheTermPutsThem) {
    engine::Localization localization;
    ASSERT_TRUE(localization
                    .LoadFromText(R"({"Gold": {"English": "Not enough gold: {0} needed"},
                                      "Tail": {"English": "Energy"}})",
                                  "terms")
                    .Ok());
    // The amount is rounded to a whole number before grouping, so 999.6 reads "1,000", and a
    // negative amount reads as 0. The 5e9 case does not fit in a 32-bit int, so the amount must
    // not pass through one.
    const struct {
        const char* term;
        double amount;
        const char* said;
    } cases[] = {
        {"Gold", 1000, "Not enough gold: 1,000 needed"},
        {"Gold", 999.6, "Not enough gold: 1,000 needed"},
        {"Gold", 5e9, "Not enough gold: 5,000,000,000 needed"},
        {"Gold", -3, "Not enough gold: 0 needed"},
        {"Tail", 15, "Energy 15"},  // a text without the slot takes the number at its end
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalNotice::Needed(localization, c.term, c.amount), c.said) << c.amount;
    // Unlike Needed, Thousands keeps the minus sign. LLONG_MIN is the edge case, as its magnitude
    // is one more than long long can hold.
    const std::pair<long long, const char*> numbers[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1234567, "-1,234,567"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : numbers) EXPECT_EQ(RefusalNotice::Thousands(value), text);
}

// A reason shows at once, a second replaces the first and holds anew, and the notice then goes
// by itself on real time, even with the game's clock stopped.
TEST(RefusalNotice, AReasonShowsAndGoesByItself) {
    engine::Engine engine;
    engine::GameObject& ui = engine.GetScene().CreateGameObject("UI");
    ui.AddComponent<engine::RectTransform>();
    ui.AddComponent<engine::Canvas>();
    RefusalNotice& notice = RefusalNotice::Build(engine.GetScene(), ui.GetTransform());
    engine.GetTime().SetTimeScale(0.0f);
    auto seconds = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine.RunFrame(1.0f / 60.0f);
    };
    EXPECT_FALSE(notice.IsShown());
    notice.Say("first");
    EXPECT_TRUE(notice.IsShown());
    seconds(RefusalNotice::HoldSeconds - 0.5f);
    // This test loads no terms, so the key itself is what the notice says.
    notice.SayTerm("Refusal/NoVideo");
    EXPECT_EQ(notice.Said(), "Refusal/NoVideo");
    // Now half a second past the first reason's hold (HoldSeconds - 0.5 + 1.0), so the notice is
    // still up only if the second reason started the hold again.
    seconds(1.0f);
    EXPECT_TRUE(notice.IsShown()) << "the second reason holds from its own start";
    // This ends one second after the second reason's hold, which leaves time for the notice to go.
    seconds(RefusalNotice::HoldSeconds);
    EXPECT_FALSE(notice.IsShown());
}

}  // namespace
}  // namespace battle
