/*
 * Drives the profile window through its buttons and checks both what it shows and what the profile
 * and bank hold afterwards. A test calls Boot to start the save, bank and profile, then
 * BuildWindow, then Show on the mediator, which fills the avatar and frame lists. Selecting an
 * entry only changes what the window previews; the profile changes when an apply button is
 * clicked. Renames go through the dialog, whose price and refusals depend on the stored emeralds
 * and on whether a name was chosen before.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/profile/EditNameWindow.h"
#include "services/profile/ProfileListElement.h"
#include "services_profile/ProfileFixture.h"

namespace services {
namespace {

class PlayerInformationWindowTest : public testing::ProfileFixture {
  protected:
    // Returns the first element with that name, or null when none matches. Callers dereference the
    // result at once, so the name must be in the fixture's list. "First" is in both the avatar and
    // the frame list, so the list passed decides which one is found.
    ProfileListElement* Element(const std::vector<ProfileListElement*>& list, const char* name) {
        for (ProfileListElement* element : list)
            if (element->Name() == name) return element;
        return nullptr;
    }
    bool Shown(engine::Button* button) { return button->GetGameObject().ActiveInHierarchy(); }

    // Opens the rename dialog, types `name` and applies it.
    void Rename(const std::string& name) {
        _window->EditNameButton()->Click();
        EditNameWindow& dialog = *_window->EditName();
        dialog.InputField()->SetText(name);
        dialog.ButtonApply()->Click();
    }
};

TEST_F(PlayerInformationWindowTest, ShowingListsEveryEntryAndMarksTheCurrentChoice) {
    Boot(0.0);
    // Chosen before the window exists, so the mark on Hunter can only come from the window reading
    // the profile, not from a click.
    _profile->SetAvatar("Hunter");
    PlayerInformationWindow& window = BuildWindow();
    _mediator->Show();
    // The counts are those of SmallProfileList. They are asserted because the lookups below
    // dereference what they find.
    ASSERT_EQ(window.AvatarElements().size(), 3u);
    ASSERT_EQ(window.FrameElements().size(), 2u);
    EXPECT_TRUE(Element(window.AvatarElements(), "Hunter")->IsInUse());
    EXPECT_FALSE(Element(window.AvatarElements(), "First")->IsInUse());
    EXPECT_EQ(window.AvatarPreview()->SpriteName(), "A/Hunter");
    EXPECT_EQ(window.DescriptionText()->Term(), "D/Hunter");
    EXPECT_EQ(window.NicknamePlayer()->GetText(), _profile->PlayerName());

    ProfileListElement& ancient = *Element(window.AvatarElements(), "Ancient");
    EXPECT_TRUE(ancient.IsBlocked());
    // Avatars and frames show a lock differently: a locked avatar is dimmed to BlockedAlpha, while
    // a locked frame keeps full alpha and switches on its lock mark.
    EXPECT_EQ(ancient.Image()->GetColor().a, ProfileListElement::BlockedAlpha);
    ProfileListElement& gold = *Element(window.FrameElements(), "Gold");
    EXPECT_TRUE(gold.BlockedMark()->ActiveSelf());
    EXPECT_EQ(gold.Image()->GetColor().a, 1.0f) << "a locked frame only shows its lock";
}

TEST_F(PlayerInformationWindowTest, ALockedChoiceShowsTheLockTextAndCannotBeApplied) {
    Boot(0.0);
    PlayerInformationWindow& window = BuildWindow();
    _mediator->Show();
    // A locked entry can still be selected for preview: the window's current name becomes Ancient
    // while the profile stays on First.
    Element(window.AvatarElements(), "Ancient")->Button()->Click();
    EXPECT_EQ(window.CurrentNameAvatar(), "Ancient");
    EXPECT_TRUE(window.BlockedText()->ActiveSelf());
    EXPECT_FALSE(Shown(window.ApplyAvatarButton()));
    // Clicked although it is hidden, to show that the refusal does not rest on the button being
    // out of sight.
    window.ApplyAvatarButton()->Click();
    EXPECT_EQ(_profile->AvatarName(), "First");

    Element(window.AvatarElements(), "Hunter")->Button()->Click();
    EXPECT_FALSE(window.BlockedText()->ActiveSelf());
    ASSERT_TRUE(Shown(window.ApplyAvatarButton()));
    window.ApplyAvatarButton()->Click();
    EXPECT_EQ(_profile->AvatarName(), "Hunter");

    // Frames share the lock text with avatars: selecting Hunter turned it off, and the locked Gold
    // turns it on again.
    Element(window.FrameElements(), "Gold")->Button()->Click();
    EXPECT_FALSE(Shown(window.ApplyFrameButton()));
    EXPECT_TRUE(window.BlockedText()->ActiveSelf());
}

TEST_F(PlayerInformationWindowTest, TheDialogPricesTheFirstRenameAtZeroAndLaterOnesAtAHundred) {
    // 150 emeralds pay for exactly one rename at 100: Fox is free and leaves 150, Wolf leaves 50,
    // and Bear can no longer be paid for.
    Boot(150.0);
    PlayerInformationWindow& window = BuildWindow();
    _mediator->Show();
    window.EditNameButton()->Click();
    EditNameWindow& dialog = *window.EditName();
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.PriceText()->GetText(), "0");
    EXPECT_FALSE(dialog.CanApply()) << "nothing typed yet";
    // Applying an empty name is not silent: the notice gives the reason.
    dialog.ButtonApply()->Click();
    EXPECT_EQ(_notice->Said(), "Type a name first");
    dialog.InputField()->SetText("Fox");
    ASSERT_TRUE(dialog.CanApply());
    dialog.ButtonApply()->Click();
    EXPECT_EQ(_profile->PlayerName(), "Fox");
    EXPECT_EQ(window.NicknamePlayer()->GetText(), "Fox");
    // The price moves from 0 to 100 without the dialog being reopened, and 150 still covers it.
    EXPECT_EQ(dialog.PriceText()->GetText(), "100");
    EXPECT_EQ(dialog.PriceText()->GetColor(), EditNameWindow::AffordableColor);

    dialog.InputField()->SetText("Wolf");
    dialog.ButtonApply()->Click();
    EXPECT_EQ(Emeralds(), 50.0);
    // The colour follows the balance after the charge: 50 is below the price of 100.
    EXPECT_EQ(dialog.PriceText()->GetColor(), EditNameWindow::UnaffordableColor);
    dialog.InputField()->SetText("Bear");
    EXPECT_FALSE(dialog.CanApply());
    EXPECT_EQ(dialog.ButtonApply()->GetGameObject().GetComponent<engine::Image>()->GetColor(),
              EditNameWindow::ApplyOffColor);
    dialog.ButtonApply()->Click();
    EXPECT_EQ(_notice->Said(), "Not enough emeralds: 100 needed");
    EXPECT_EQ(_profile->PlayerName(), "Wolf");
    EXPECT_EQ(Emeralds(), 50.0) << "a refused rename charges nothing";

    dialog.CloseButton()->Click();
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(PlayerInformationWindowTest, ATypedNameThatBreaksTheRulesCannotBeApplied) {
    Boot(0.0);
    PlayerInformationWindow& window = BuildWindow();
    _mediator->Show();
    window.EditNameButton()->Click();
    EditNameWindow& dialog = *window.EditName();
    dialog.InputField()->SetText("a/b");
    EXPECT_FALSE(dialog.CanApply());
    dialog.ButtonApply()->Click();
    EXPECT_EQ(_notice->Said(), "Only letters");
    EXPECT_NE(_profile->PlayerName(), "a/b");
    // Validity is judged again for each new text, so the earlier refusal does not stick.
    dialog.InputField()->SetText("ab");
    EXPECT_TRUE(dialog.CanApply());
}

TEST_F(PlayerInformationWindowTest, ReopeningTheWindowNeverDoublesARenameOrItsCharge) {
    // Booting with a name marks the free rename as used, so this one costs 100 and leaves 500 -
    // 100 = 400. A handler that ran twice would show as a second announcement or a second charge.
    Boot(500.0, "Old");
    PlayerInformationWindow& window = BuildWindow();
    int announced = 0;
    window.OnNameChanged.AddCallback([&](const std::string&) { ++announced; });
    // Opens the window and clicks the edit button twice per round, so that any subscription added
    // on opening and not removed on hiding would pile up before the rename.
    for (int i = 0; i < 3; ++i) {
        _mediator->Show();
        window.EditNameButton()->Click();
        window.EditNameButton()->Click();
        _mediator->Hide();
    }
    _mediator->Show();
    Rename("Fox");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(_profile->PlayerName(), "Fox");
    EXPECT_EQ(Emeralds(), 400.0);
    // Four calls to Show have run by now; lists that were not emptied in between would hold 12
    // avatars.
    EXPECT_EQ(window.AvatarElements().size(), 3u) << "the lists are not stacked up";
}

TEST_F(PlayerInformationWindowTest, HidingReturnsTheElementsAndStopsTheButtons) {
    Boot(0.0);
    PlayerInformationWindow& window = BuildWindow();
    int closed = 0;
    _mediator->OnCloseClicked.AddCallback([&] { ++closed; });
    _mediator->Show();
    // The pointer is kept across Hide, which works because the element is deactivated and pooled,
    // not destroyed.
    ProfileListElement* hunter = Element(window.AvatarElements(), "Hunter");
    window.CloseButton()->Click();
    EXPECT_EQ(closed, 1);
    _mediator->Hide();
    EXPECT_TRUE(window.AvatarElements().empty());
    EXPECT_FALSE(hunter->GetGameObject().ActiveSelf()) << "back in its pool";
    // Calls the handler directly, past the button, to prove that the element itself is cut off
    // from the window.
    hunter->ButtonOnClick();
    EXPECT_EQ(window.CurrentNameAvatar(), "First") << "a recycled element reaches nobody";
    window.CloseButton()->Click();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace services
