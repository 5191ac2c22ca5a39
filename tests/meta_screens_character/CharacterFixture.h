/*
 * Sets up the character screens for tests that click real buttons and read back texts, sprites and
 * colours. The constructor makes what lasts for the whole test: the canvas, the windows, the
 * refusal notice, the sprite names and the terms. Open() then boots the item world, hands those
 * objects to the container and resolves the talents, mediators and state machines that work on
 * them. The resolved pointers are null until Open() has run, and a further Open() resolves them
 * again while the windows stay the same ones.
 */
#pragma once
// The upgrades fixture's item world with the character screens built under a canvas and
// published, a few terms in English, the talents, and the screens' mediators and machines
// resolved from the same container. Open() starts the process; the helpers press buttons.
#include <gtest/gtest.h>

#include <string>

#include "container/EngineObjectContainer.h"
#include "economy/items/EquipmentUiConfig.h"
#include "economy/talents/TalentController.h"
#include "economy_upgrades/UpgradesFixture.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta_screens/character/CharacterItemInfoWindow.h"
#include "meta_screens/character/CharacterItemStateMachine.h"
#include "meta_screens/character/CharacterItemsMediator.h"
#include "meta_screens/character/CharacterItemsWindow.h"
#include "meta_screens/character/CharacterMainMediator.h"
#include "meta_screens/character/CharacterMainWindow.h"
#include "meta_screens/character/CharacterStateMachine.h"
#include "meta_screens/character/CharacterStatsMediator.h"
#include "meta_screens/character/CharacterStatsWindow.h"
#include "meta_screens/character/CharacterWindowsBuilder.h"
#include "meta_screens/character/EquipedItemSlotView.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/EmbeddedAnalytics.h"
#include "states/StateFactory.h"
#include "ui/RefusalNotice.h"

namespace meta_screens::testing {

using economy::EquipmentRarity;
using economy::EquipmentSlot;
using economy::TalentName;
using namespace economy::testing;

class CharacterFixture : public UpgradesFixture {
  protected:
    // The folder belongs to a base class, so it already exists when this member is initialised
    // from its path.
    CharacterFixture() : _analyticsSink(_folder.Path() / "analytics") {
        engine::GameObject& ui = _scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        _built = CharacterWindowsBuilder::Build(_scene, ui.GetTransform());
        _notice = &battle::RefusalNotice::Build(_scene, ui.GetTransform());
        // The tables are indexed by the enum's value, and the names come from the same index.
        // Common, for example, gets frame_Common, plate_Common and the term Items/Rarity/Common,
        // which is what the tests expect to read back.
        for (std::size_t r = 0; r < economy::EquipmentRarityCount; ++r) {
            const std::string rarity(economy::EquipmentRarityNames[r]);
            _ui.EquipmentUiMap[r] = {"frame_" + rarity, "plate_" + rarity};
            _ui.RarityTexts[r] = "Items/Rarity/" + rarity;
        }
        for (std::size_t s = 0; s < economy::EquipmentSlotCount; ++s) {
            const std::string slot(economy::EquipmentSlotNames[s]);
            _ui.ScrollsUiMap[s] = "scroll_" + slot;
            _ui.PartsUiMap[s] = "part_" + slot;
        }
        // Terms whose text a test compares. The bow alone has a second name and description, which
        // its window shows at Unique.
        const auto loaded = _localization.LoadFromText(R"({
            "Inventory/Lv.": {"English": "Lv."},
            "Character/Speed": {"English": "Speed"},
            "Character/ParameterLocked": {"English": "locked"},
            "Items/Rarity/Common": {"English": "Common"},
            "Items/Rarity/Special": {"English": "Special"},
            "Items/Rarity/Rare": {"English": "Rare"},
            "Items/Rarity/Unique": {"English": "Unique"},
            "Items/Rarity/Legendary": {"English": "Legendary"},
            "Items/BootsAAA1/Name": {"English": "Boots"},
            "Items/BootsAAA1/Description": {"English": "Boots"},
            "Items/WeaponAA1/Name": {"English": "Bow"},
            "Items/WeaponAA1/Name2": {"English": "Great Bow"},
            "Items/WeaponAA1/Description": {"English": "A bow"},
            "Items/WeaponAA1/Description2": {"English": "A great bow"},
            "Refusal/NotEnoughGold": {"English": "Not enough gold: {0} needed"},
            "Refusal/NotEnoughParts": {"English": "Not enough parts: {0} needed"},
            "Refusal/NotEnoughScrolls": {"English": "Not enough scrolls: {0} needed"},
            "Refusal/HighestRarity": {"English": "Already of the highest rarity"}})",
                                                       "test terms");
        // EXPECT and not ASSERT, because googletest's fatal checks return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(loaded.Ok()) << loaded.Error;
    }

    // The handler is static and outlives the test. A test may install one that captures its own
    // local variables, so it is cleared here before another test can trigger it.
    ~CharacterFixture() override { core::UIWindow::SetTutorialStepHandler(nullptr); }

    // A new process: items, bank and rules as the upgrades fixture boots them, then the
    // talents and the character screens' objects from the same container.
    void Open() {
        // Has to come first, since the next line already uses the container.
        BootWithUpgrades();
        olm::quillon::Container& c = *_container;
        c.BindInstance(&_ui);
        c.BindInstance(&_localization);
        c.BindImplementation<olm::states::IStateFactory, olm::states::StateFactory>(
            olm::quillon::InstantiationPolicy::Single);
        // The windows and the notice go in before the mediators and machines are resolved below,
        // so that they can be found when those are made.
        auto& objects = c.GetEngineObjectContainer();
        objects.Bind(_built.characterMainWindow);
        objects.Bind(_built.characterItemsWindow);
        objects.Bind(_built.characterStatsWindow);
        objects.Bind(_built.characterItemInfoWindow);
        objects.Bind(_notice);
        _analytics = c.Resolve<services::Analytics>();
        // A fatal check ends Open() alone; the test that called it goes on running with the
        // remaining pointers unset.
        ASSERT_NE(_analytics, nullptr);
        // The one embedded sink fills all four places.
        _analytics->SetSinks(_analyticsSink, _analyticsSink, _analyticsSink, _analyticsSink);
        _talents = c.Resolve<economy::TalentController>();
        ASSERT_NE(_talents, nullptr);
        // The talents are initialised before the stats mediator and the machines are resolved.
        _talents->Initialize();
        _mainMediator = c.Resolve<CharacterMainMediator>();
        _itemsMediator = c.Resolve<CharacterItemsMediator>();
        _statsMediator = c.Resolve<CharacterStatsMediator>();
        _machine = c.Resolve<CharacterStateMachine>();
        _itemMachine = c.Resolve<CharacterItemStateMachine>();
        ASSERT_NE(_machine, nullptr);
        ASSERT_NE(_itemMachine, nullptr);
    }

    CharacterMainWindow& MainWindow() { return *_built.characterMainWindow; }
    CharacterItemsWindow& ItemsWindow() { return *_built.characterItemsWindow; }
    CharacterStatsWindow& StatsWindow() { return *_built.characterStatsWindow; }
    CharacterItemInfoWindow& InfoWindow() { return *_built.characterItemInfoWindow; }
    // Returns the view without a null check, so it is meant for slots that the items window was
    // built with.
    EquipedItemSlotView& SlotOf(EquipmentSlot slot) { return *ItemsWindow().SlotView(slot); }

    // The check returns before the call, so a missing button is a failed test and not a crash.
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Click();
    }
    // A missing text gives a marker that differs from an empty one, so the failure message tells
    // the two apart.
    static std::string TextOf(const engine::Text* text) {
        return text ? text->GetText() : "<missing>";
    }
    // Null counts as inactive. An expectation of false is therefore also met by a component that
    // is not there, while an expectation of true needs both the component and an active object.
    static bool Active(const engine::Component* component) {
        return component && component->GetGameObject().ActiveSelf();
    }
    static bool Active(const engine::GameObject* object) { return object && object->ActiveSelf(); }
    // Counts how often the Show trigger was set. A missing animator gives -1, so an expected 0
    // also proves that the animator exists.
    static int Shows(const engine::Animator* animator) {
        return animator ? animator->TriggerCount("Show") : -1;
    }
    // The stack of `id` holds exactly `amount` afterwards (none for 0).
    void SetAmount(const char* id, economy::ResourceType type, EquipmentSlot slot, int amount) {
        // Works from the difference: 5 held with 2 wanted spends 3, 0 held with 3 wanted gives 3,
        // and an equal amount does neither. The id must name the same resource as type and slot,
        // because giving goes by id while counting and spending go by type and slot.
        const int held = _inventory->GetResourceAmount(type, slot);
        if (held > amount) _inventory->SpendResource(type, slot, held - amount);
        if (held < amount) Give(id, amount - held);
    }
    // Level 0 is a real level, so an unknown talent is reported as -1.
    int LevelOf(TalentName name) const {
        for (const economy::Talent& talent : _talents->PlayerTalents())
            if (talent.Name == name) return talent.Level;
        return -1;
    }

    // Pointers to the windows in the scene, filled once by the constructor and bound again by each
    // Open().
    CharacterWindowsBuilder::Result _built;
    battle::RefusalNotice* _notice = nullptr;
    economy::EquipmentUiConfig _ui;
    services::EmbeddedAnalytics _analyticsSink;
    services::Analytics* _analytics = nullptr;
    economy::TalentController* _talents = nullptr;
    CharacterMainMediator* _mainMediator = nullptr;
    CharacterItemsMediator* _itemsMediator = nullptr;
    CharacterStatsMediator* _statsMediator = nullptr;
    CharacterStateMachine* _machine = nullptr;
    CharacterItemStateMachine* _itemMachine = nullptr;
};

}  // namespace meta_screens::testing
