/*
 * Checks the items tab and the item window by changing the worn pieces and the stock, then reading
 * what the screens show. One state machine switches between the tabs, and a second one holds the
 * open item window. Changes made through the fixture's helpers are followed by entering the tab
 * again or by closing and reopening the window, so that the screens are filled anew. Presses on
 * the upgrade and enchant buttons are instead expected to refresh the screens by themselves.
 */
#include <gtest/gtest.h>

#include "core/FormatNumsHelper.h"
#include "meta_screens/character/InfoCharacterItemState.h"
#include "meta_screens/character/ItemsCharacterState.h"
#include "meta_screens/character/StatsCharacterState.h"
#include "meta_screens_character/CharacterFixture.h"

namespace meta_screens::testing {
namespace {

using economy::ResourceType;

class ItemsTab : public CharacterFixture {};

// The weapon and boots slots hold pieces from the start and the body slot is empty, so both kinds
// of slot are covered.
TEST_F(ItemsTab, SlotsShowTheWornPiecesAndWhatCanBeDoneWithThem) {
    Open();
    _machine->Enter<ItemsCharacterState>();
    EXPECT_TRUE(ItemsWindow().IsShown());
    EquipedItemSlotView& weapon = SlotOf(EquipmentSlot::Weapon);
    // Compares addresses: the slot must point at the inventory's own piece, not at an equal copy.
    EXPECT_EQ(weapon.Equipment(), &Bow());
    EXPECT_EQ(weapon.Config(), &Config(economy::testing::Bow));
    EXPECT_EQ(weapon.Frame()->SpriteName(), "frame_Common");
    EXPECT_EQ(weapon.Icon()->SpriteName(), "icon_WeaponAA1");
    EXPECT_FALSE(Active(weapon.LevelText())) << "no level at enchant level 0";
    EXPECT_FALSE(Active(weapon.Arrow()));
    EXPECT_EQ(SlotOf(EquipmentSlot::Boots).Equipment(), &WornBoots());
    EXPECT_EQ(SlotOf(EquipmentSlot::Body).Equipment(), nullptr);
    EXPECT_FALSE(Active(SlotOf(EquipmentSlot::Body).Icon()));

    EnchantTo(Bow(), 2);
    RaiseTo(Bow(), EquipmentRarity::Unique);
    Give(WeaponParts, 164);
    // Entering the state that is already active fills the slots again. The weapon reference taken
    // earlier is still used afterwards, so the refill has to update the existing views and not
    // replace them.
    _machine->Enter<ItemsCharacterState>();
    EXPECT_EQ(weapon.Frame()->SpriteName(), "frame_Unique");
    EXPECT_EQ(weapon.Icon()->SpriteName(), "icon2_WeaponAA1") << "the second icon from Unique";
    EXPECT_TRUE(Active(weapon.LevelText()));
    EXPECT_EQ(TextOf(weapon.LevelText()), "Lv. 2");
    EXPECT_TRUE(Active(weapon.Arrow())) << "164 parts pay the next upgrade";
    // Parts belong to a slot, so the weapon's parts must not light the arrow on the boots.
    EXPECT_FALSE(Active(SlotOf(EquipmentSlot::Boots).Arrow()));
}

// Covers both ways out of the item window: its close button and a change of tab. Each has to hide
// the window and also end the item machine.
TEST_F(ItemsTab, ATapOpensThePieceAndCloseOrLeavingTheTabClosesIt) {
    Open();
    _machine->Enter<ItemsCharacterState>();
    Click(SlotOf(EquipmentSlot::Body).Button());
    EXPECT_FALSE(InfoWindow().IsShown()) << "an empty slot opens nothing";

    Click(SlotOf(EquipmentSlot::Weapon).Button());
    EXPECT_TRUE(InfoWindow().IsShown());
    EXPECT_TRUE(_itemMachine->IsActiveState<InfoCharacterItemState>());
    EXPECT_EQ(_itemsMediator->CurrentEquipment(), &Bow());
    Click(InfoWindow().CloseButton());
    EXPECT_FALSE(InfoWindow().IsShown());
    EXPECT_FALSE(_itemMachine->IsActive());

    Click(SlotOf(EquipmentSlot::Boots).Button());
    EXPECT_EQ(_itemsMediator->CurrentEquipment(), &WornBoots());
    // The window is still open on the boots here, so leaving the tab has to close it without the
    // close button.
    _machine->Enter<StatsCharacterState>();
    EXPECT_FALSE(InfoWindow().IsShown());
    EXPECT_FALSE(ItemsWindow().IsShown());
    EXPECT_FALSE(_itemMachine->IsActive());
    // The button object still exists and can be clicked from code, so this passes only if the
    // slot's listener went away with the tab.
    Click(SlotOf(EquipmentSlot::Weapon).Button());
    EXPECT_FALSE(InfoWindow().IsShown()) << "a hidden tab's slots are not listened to";
}

class ItemInfo : public CharacterFixture {
  protected:
    // The check on the last line ends this helper alone, not the test that called it.
    void OpenOn(EquipmentSlot slot) {
        Open();
        _machine->Enter<ItemsCharacterState>();
        Click(SlotOf(slot).Button());
        ASSERT_TRUE(InfoWindow().IsShown());
    }
    // Refills the window after the piece or the stock was changed through the helpers. Closing
    // first makes the tap a new opening.
    void Reopen(EquipmentSlot slot) {
        Click(InfoWindow().CloseButton());
        Click(SlotOf(slot).Button());
    }
};

TEST_F(ItemInfo, LooksAndSkillFollowTheRarity) {
    // The bow is carried from row to row and RaiseTo takes it upwards, so the rows must stay in
    // rising order of rarity. The looks change at Unique, while the frame and plate change with
    // each rarity.
    const struct {
        EquipmentRarity rarity;
        const char* name;
        const char* description;
        const char* icon;
        const char* frame;
        bool skill;
    } cases[] = {
        {EquipmentRarity::Common, "Bow", "A bow", "icon_WeaponAA1", "frame_Common", false},
        {EquipmentRarity::Rare, "Bow", "A bow", "icon_WeaponAA1", "frame_Rare", false},
        {EquipmentRarity::Unique, "Great Bow", "A great bow", "icon2_WeaponAA1", "frame_Unique",
         true},
    };
    OpenOn(EquipmentSlot::Weapon);
    for (const auto& c : cases) {
        RaiseTo(Bow(), c.rarity);
        Reopen(EquipmentSlot::Weapon);
        const int r = static_cast<int>(c.rarity);
        EXPECT_EQ(TextOf(InfoWindow().NameText()), c.name) << r;
        EXPECT_EQ(TextOf(InfoWindow().DescriptionText()), c.description) << r;
        EXPECT_EQ(InfoWindow().Icon()->SpriteName(), c.icon) << r;
        EXPECT_EQ(InfoWindow().Frame()->SpriteName(), c.frame) << r;
        EXPECT_EQ(InfoWindow().Rectangle()->SpriteName(),
                  "plate_" + std::string(economy::ToString(c.rarity)))
            << r;
        // Exactly one of the two skill blocks may be active: the locked one below Unique, the
        // skill itself from Unique on.
        EXPECT_EQ(Active(InfoWindow().SkillInformation()), c.skill) << r;
        EXPECT_EQ(Active(InfoWindow().LockedSkill()), !c.skill) << r;
    }
}

// The main value is 40 + 2 × 4 = 48. Going from Common to Unique takes three upgrades, and each
// adds one extra, so three of the five lines are filled and two stay locked.
TEST_F(ItemInfo, ParametersShowTheEnchantedMainValueAndEachRolledExtra) {
    OpenOn(EquipmentSlot::Weapon);
    EnchantTo(Bow(), 2);
    RaiseTo(Bow(), EquipmentRarity::Unique);
    Reopen(EquipmentSlot::Weapon);
    // Unique: main 40, enchant 4 per level; extras Speed 2, 3 and 4 from the three upgrades.
    EXPECT_EQ(TextOf(InfoWindow().BaseParameterText()), "48");
    EXPECT_EQ(TextOf(InfoWindow().LevelText()), "Lv.: 2");
    EXPECT_EQ(TextOf(InfoWindow().RarityText()), "Unique");
    EXPECT_TRUE(Active(InfoWindow().DamageMarker()));
    EXPECT_FALSE(Active(InfoWindow().HealthMarker()));
    // The reference is used again after the window is reopened on the boots, so the window must
    // keep its five lines and rewrite their texts.
    const auto& lines = InfoWindow().ParameterTexts();
    // Fatal, because the loop below uses this size to index an array of five expected strings.
    ASSERT_EQ(lines.size(), 5u);
    const char* expected[] = {"Speed +2%", "Speed +3%", "Speed +4%", "locked", "locked"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(TextOf(lines[i].Get()), expected[i]) << i;
        const bool rolled = i < 3;
        EXPECT_EQ(lines[i].Get()->GetColor(),
                  rolled ? engine::Color::White() : CharacterItemInfoWindow::LockedParameterColor)
            << i;
    }
    EXPECT_EQ(InfoWindow().ScrollImage()->SpriteName(), "scroll_Weapon");
    EXPECT_EQ(InfoWindow().PartImage()->SpriteName(), "part_Weapon");

    // Back to a piece with fewer extras: the old lines do not linger.
    Reopen(EquipmentSlot::Boots);
    // This line read Speed +2% for the bow, so it shows that an unused line gets its locked text
    // back.
    EXPECT_EQ(TextOf(lines[0].Get()), "locked");
    EXPECT_EQ(InfoWindow().PartImage()->SpriteName(), "part_Boots");
}

TEST_F(ItemInfo, WhatThePlayerLacksIsMarkedRed) {
    // A Common piece at level 0 needs 1000 gold and 1 scroll to enchant, 3 parts to upgrade.
    const struct {
        int gold, scrolls, parts;
        const char *scrollText, *goldText, *partText;
    } cases[] = {
        {500, 1, 3, "<color=red>1</color>/1", "<color=red>500</color>/1000", "3/3"},
        {1000, 0, 2, "<color=red>0</color>/1", "1000/1000", "<color=red>2</color>/3"},
        {1000, 1, 0, "1/1", "1000/1000", "<color=red>0</color>/3"},
    };
    OpenOn(EquipmentSlot::Weapon);
    // The piece stays Common at level 0 in each row, so the needs do not move. In the second row
    // 1000 gold exactly covers the price and stays plain, while 2 parts of 3 are marked; the red
    // covers the held number and not the need.
    for (const auto& c : cases) {
        SetGold(c.gold);
        // Sets the exact stock instead of adding to it, since the row before has left its own
        // amounts behind.
        SetAmount(WeaponScroll, ResourceType::ScrollOfEnchant, EquipmentSlot::Weapon, c.scrolls);
        SetAmount(WeaponParts, ResourceType::EquipmentPart, EquipmentSlot::Weapon, c.parts);
        Reopen(EquipmentSlot::Weapon);
        EXPECT_EQ(TextOf(InfoWindow().NeedScrollText()), c.scrollText) << c.gold;
        EXPECT_EQ(TextOf(InfoWindow().NeedGoldText()), c.goldText) << c.gold;
        EXPECT_EQ(TextOf(InfoWindow().NeedPartText()), c.partText) << c.gold;
    }
    // The last row left no parts, so the held number is 0. The need is far beyond any stock in
    // these tests, which keeps the upgrade unpayable without a special text.
    RaiseTo(Bow(), EquipmentRarity::Legendary);
    Reopen(EquipmentSlot::Weapon);
    EXPECT_EQ(TextOf(InfoWindow().NeedPartText()),
              "<color=red>0</color>/" + core::FormatNumsHelper::FormatNums(2000000000))
        << "a Legendary piece shows the unreachable need";
}

// A press that cannot be paid says what is missing, grey as the button already was, and
// leaves the piece, the gold and the resources as they were.
TEST_F(ItemInfo, APressThatCannotBePaidSaysWhatIsMissingAndChangesNothing) {
    // A Common piece at level 0 needs 1000 gold and 1 scroll to enchant, 3 parts to upgrade.
    const struct {
        const char* name;
        // Also decides which button is pressed, so the row's amounts must fall short for that
        // action; the others may be plentiful.
        bool upgrade;  // else the enchant
        int gold, scrolls, parts;
        // When gold and scrolls are both short, gold is the one named, as the last row shows. The
        // notice groups thousands, 1,000, where the window's own price text has 1000.
        const char* reason;
    } cases[] = {
        {"NoParts", true, 5000, 5, 2, "Not enough parts: 3 needed"},
        {"NoGold", false, 999, 5, 5, "Not enough gold: 1,000 needed"},
        {"NoScrolls", false, 5000, 0, 5, "Not enough scrolls: 1 needed"},
        {"NeitherGoldNorScrolls", false, 0, 0, 5, "Not enough gold: 1,000 needed"},
    };
    OpenOn(EquipmentSlot::Weapon);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGold(c.gold);
        SetAmount(WeaponScroll, ResourceType::ScrollOfEnchant, EquipmentSlot::Weapon, c.scrolls);
        SetAmount(WeaponParts, ResourceType::EquipmentPart, EquipmentSlot::Weapon, c.parts);
        Reopen(EquipmentSlot::Weapon);
        engine::Button* button =
            c.upgrade ? InfoWindow().UpgradeButton() : InfoWindow().EnchantButton();
        // Read before the click, so the grey comes from opening the window and not from the
        // refused press.
        EXPECT_EQ(button->GetGameObject().GetComponent<engine::Image>()->GetColor(),
                  CharacterItemInfoWindow::UnavailableColor);
        Click(button);
        // The notice keeps its last text, but neighbouring rows expect different ones, so an old
        // message cannot pass for a new one.
        EXPECT_EQ(_notice->Said(), c.reason);
        // An unchanged piece is also what lets the next row count on the Common, level 0 needs.
        EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Common);
        EXPECT_EQ(Bow().EnchantLevel(), 0);
        EXPECT_EQ(Gold(), c.gold);
        // Builds the expected text from the row: 2 parts give a red 2 and then /3, while 5 parts
        // give a plain 5/3.
        EXPECT_EQ(TextOf(InfoWindow().NeedPartText()),
                  (c.parts < 3 ? "<color=red>" + std::to_string(c.parts) + "</color>"
                               : std::to_string(c.parts)) +
                      "/3")
            << "no part spent";
    }
    // The highest rarity has a refusal of its own, which takes the place of the missing parts
    // message.
    RaiseTo(Bow(), EquipmentRarity::Legendary);
    Reopen(EquipmentSlot::Weapon);
    Click(InfoWindow().UpgradeButton());
    EXPECT_EQ(_notice->Said(), "Already of the highest rarity");
}

// Goes through one piece's life in order: two refused presses, a paid upgrade, a paid enchant,
// then an upgrade after reopening. The animator counts add up over the whole test, so later
// expectations include the earlier steps.
TEST_F(ItemInfo, ButtonsStepReportAndAnimateOnlyWhenPaid) {
    OpenOn(EquipmentSlot::Weapon);
    Click(InfoWindow().UpgradeButton());
    Click(InfoWindow().EnchantButton());
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Common);
    EXPECT_EQ(Bow().EnchantLevel(), 0);
    // A count of 0 and not -1, so the animators are there and were simply not triggered.
    EXPECT_EQ(Shows(InfoWindow().UpgradeButtonAnimator()), 0);
    EXPECT_EQ(Shows(InfoWindow().EnchantButtonAnimator()), 0);
    EXPECT_TRUE(_analytics->LastMessage().empty());

    // Exactly the price of the first upgrade, which is why the window shows 0 held afterwards.
    Give(WeaponParts, 3);
    Click(InfoWindow().UpgradeButton());
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Special);
    EXPECT_EQ(Shows(InfoWindow().UpgradeButtonAnimator()), 1);
    EXPECT_EQ(Shows(InfoWindow().UpgradeFrameAnimator()), 1);
    EXPECT_EQ(Shows(InfoWindow().EnchantButtonAnimator()), 0);
    // The message is looked up by its event name, so this asks that the last report was the
    // upgrade and does not check its contents.
    EXPECT_EQ(_analytics->LastMessage().count("Upgrade rare"), 1u);
    // The window was not reopened: the press itself has to refill it with the next need, 9 parts.
    // The slot behind it changes its frame in the same step.
    EXPECT_EQ(TextOf(InfoWindow().NeedPartText()), "<color=red>0</color>/9") << "refilled";
    EXPECT_EQ(SlotOf(EquipmentSlot::Weapon).Frame()->SpriteName(), "frame_Special");

    SetGold(1000);
    Give(WeaponScroll, 1);
    Click(InfoWindow().EnchantButton());
    EXPECT_EQ(Bow().EnchantLevel(), 1);
    EXPECT_EQ(Shows(InfoWindow().EnchantButtonAnimator()), 1);
    EXPECT_EQ(Shows(InfoWindow().EnchantPlateAnimator()), 1);
    EXPECT_EQ(_analytics->LastMessage().count("Enchant"), 1u);
    // The window writes the level with a colon and the slot without one, though both use the same
    // term.
    EXPECT_EQ(TextOf(InfoWindow().LevelText()), "Lv.: 1");
    EXPECT_EQ(TextOf(SlotOf(EquipmentSlot::Weapon).LevelText()), "Lv. 1");
    // Special: main 20 on the base 10, times the 3 % enchant of one level.
    EXPECT_FLOAT_EQ(_stats->Damage(), 30.0f * 1.03f);

    // Opened again, one tap is still one step.
    Reopen(EquipmentSlot::Weapon);
    // Pays for two upgrades, 9 parts to Rare and 27 more to the next. If reopening had left a
    // second listener on the button, one click would go past Rare and the animator would count 3.
    Give(WeaponParts, 9 + 27);
    Click(InfoWindow().UpgradeButton());
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Rare);
    EXPECT_EQ(Shows(InfoWindow().UpgradeButtonAnimator()), 2);
}

}  // namespace
}  // namespace meta_screens::testing
