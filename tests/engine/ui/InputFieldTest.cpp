/*
 * Checks how an input field filters, limits and reports its text. One test feeds a table of raw
 * strings through the content type and the character limit, another walks through focus, typing
 * and deactivation while recording both events, and the last ties the field to a text component
 * and a placeholder and then copies the whole box. Focus has to come before typed input, whereas
 * SetText works without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::InputContentType;
using engine::InputField;

// A limit of 0 means unlimited. Limits count characters, not bytes, so the euro sign row keeps
// four bytes under a limit of 2.
struct FilterCase {
    InputContentType type;
    int limit;
    std::string input, expected;
};

TEST(InputFieldText, IsFilteredAndLimitedByCharacters) {
    const FilterCase cases[] = {
        {InputContentType::Standard, 0, "Warden", "Warden"},
        {InputContentType::Standard, 4, "Warden", "Ward"},
        // Four characters of two bytes each: the limit never splits one.
        {InputContentType::Standard, 3, "\xD0\x98\xD0\xB3\xD0\xBE\xD1\x80",
         "\xD0\x98\xD0\xB3\xD0\xBE"},
        {InputContentType::Standard, 2,
         "a\xE2\x82\xAC"
         "b",
         "a\xE2\x82\xAC"},
        {InputContentType::IntegerNumber, 0, "12a3", "123"},
        {InputContentType::IntegerNumber, 0, "-45", "-45"},
        {InputContentType::IntegerNumber, 0, "4-5", "45"},
        {InputContentType::IntegerNumber, 0,
         "\xD0\x98"
         "7",
         "7"},
        {InputContentType::IntegerNumber, 3, "98765", "987"},
    };
    engine::Scene scene;
    for (const FilterCase& c : cases) {
        auto& field = scene.CreateGameObject("name").AddComponent<InputField>();
        field.SetContentType(c.type);
        field.SetCharacterLimit(c.limit);
        field.SetText(c.input);
        EXPECT_EQ(field.GetText(), c.expected) << c.input;
        EXPECT_LE(InputField::CountCharacters(field.GetText()), c.limit > 0 ? c.limit : 99);
    }
}

TEST(InputFieldText, TypingNeedsFocusAndEndsWithEndEdit) {
    engine::Scene scene;
    auto& field = scene.CreateGameObject("name").AddComponent<InputField>();
    field.SetCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field.OnValueChanged.AddCallback([&](const std::string& t) { changes.push_back(t); });
    field.OnEndEdit.AddCallback([&](const std::string& t) { ends.push_back(t); });

    field.AppendText("x");
    EXPECT_EQ(field.GetText(), "") << "not focused";
    field.OnPointerClick({0, 0});
    ASSERT_TRUE(field.IsFocused());
    field.AppendText("Bo");
    field.AppendText("\xC3\xB8");  // one two-byte character
    field.Backspace();
    // Two characters are already there, so the limit of 5 leaves room for three of these six and
    // the field ends up as Boris.
    field.AppendText("risXYZ");
    field.DeactivateInputField();
    // A repeated deactivation must stay silent, as ends may hold one entry.
    field.DeactivateInputField();
    EXPECT_EQ(changes, (std::vector<std::string>{"Bo", "Bo\xC3\xB8", "Bo", "Boris"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Boris"}));
}

TEST(InputFieldText, ShownTextAndPlaceholderFollow) {
    uitest::UiTestScene ui;
    engine::GameObject& box = ui.Element("box", {0, 0}, {300, 80});
    auto& field = box.AddComponent<InputField>();
    auto& shown = ui.Element("text", {0, 0}, {300, 80}, &box).AddComponent<engine::Text>();
    engine::GameObject& hint = ui.Element("hint", {0, 0}, {300, 80}, &box);
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&hint);
    EXPECT_TRUE(hint.ActiveSelf());
    field.SetText("Ayla");
    EXPECT_EQ(shown.GetText(), "Ayla");
    EXPECT_FALSE(hint.ActiveSelf());

    // The copy must point at its own text and hint. Clearing it therefore leaves the source
    // showing Ayla and turns on the copied hint, which is child 1 because the text was created
    // first.
    engine::GameObject& copy = ui.scene.Instantiate(box, &ui.canvasObject.GetTransform());
    auto* copiedField = copy.GetComponent<InputField>();
    copiedField->SetText("");
    EXPECT_EQ(shown.GetText(), "Ayla") << "the copy drives its own text";
    EXPECT_TRUE(copy.GetTransform().GetChild(1)->GetGameObject().ActiveSelf());
}

}  // namespace
