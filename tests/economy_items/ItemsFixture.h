#pragma once
// A small item world built in code, with distinct values per rarity so every lookup shows:
// two weapons and boots (the outfit is the first weapon and the boots), weapon and boots parts,
// a weapon scroll and two tickets. Boot() starts a process on the fixture's store: a fresh
// container with the save system, the stats, the items and one equipment skill.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "container/Container.h"
#include "economy/inventory/INewDaySource.h"
#include "economy/inventory/InventoryController.h"
#include "economy/inventory/SaveItemController.h"
#include "economy/items/AllItemsConfigs.h"
#include "economy/items/EquipmentData.h"
#include "economy/items/EquipmentParametersConfig.h"
#include "economy/items/IEquipment.h"
#include "economy/items/IResource.h"
#include "economy/items/ItemFactory.h"
#include "economy/items/ResourceData.h"
#include "economy/items/SlotBasedResourceData.h"
#include "economy/stats/BasePlayerStatsConfig.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/random/Random.h"
#include "flow/ContractBindings.h"
#include "save/SaveFixture.h"
#include "skills/registry/PlayerSkillListConfig.h"

namespace economy::testing {

using battle::ParameterType;
using battle::StatModifyerType;

inline constexpr const char* Bow = "WeaponAA1";
inline constexpr const char* Crossbow = "WeaponBB2";
inline constexpr const char* Boots = "BootsAAA1";
inline constexpr const char* WeaponParts = "PartWeap1";
inline constexpr const char* BootsParts = "PartBoot1";
inline constexpr const char* WeaponScroll = "ScrlWeap1";
inline constexpr const char* TicketA = "TicketAA1";
inline constexpr const char* TicketB = "TicketBB2";

class FixedNewDay final : public INewDaySource {
  public:
    bool IsNewDay() const override { return NewDay; }
    bool NewDay = false;
};

// One value per rarity: base + step × rarity number, all of one kind.
inline ParametersDataByParameter Table(ParameterType type, StatModifyerType kind, float base,
                                       float step) {
    ParametersDataByParameter table{type, {}};
    for (int r = 0; r < 6; ++r)
        table.ParametersDataByRarities.push_back({base + step * static_cast<float>(r), kind});
    return table;
}

class ItemsFixture : public save::testing::SaveFixture {
  protected:
    ItemsFixture() {
        engine::Random::InitState(7);
        // Weapon: main Damage 10, 20, ... 60 (Base); enchant 2.5, 3, ... (BaseMultiplier); one
        // extra, Speed 1, 2, ... 6, so every roll is known.
        _parameters.BaseParametersMap[0] =
            Table(ParameterType::Damage, StatModifyerType::Base, 10.0f, 10.0f);
        _parameters.EnchantParametersMap[0] =
            Table(ParameterType::Damage, StatModifyerType::BaseMultiplier, 2.5f, 0.5f);
        _parameters.EquipmentDataByRarities.push_back(
            {EquipmentSlot::Weapon,
             {Table(ParameterType::Speed, StatModifyerType::BaseMultiplier, 1.0f, 1.0f)}});
        // Boots: main Speed 5, 6, ... (BaseMultiplier); enchant 1 per level; extra Armor.
        _parameters.BaseParametersMap[3] =
            Table(ParameterType::Speed, StatModifyerType::BaseMultiplier, 5.0f, 1.0f);
        _parameters.EnchantParametersMap[3] =
            Table(ParameterType::Speed, StatModifyerType::BaseMultiplier, 1.0f, 0.0f);
        _parameters.EquipmentDataByRarities.push_back(
            {EquipmentSlot::Boots,
             {Table(ParameterType::Armor, StatModifyerType::Base, 3.0f, 1.0f)}});

        const ItemConfig& bow = AddEquipment(Bow, EquipmentSlot::Weapon, ParameterType::Damage);
        AddEquipment(Crossbow, EquipmentSlot::Weapon, ParameterType::Damage);
        const ItemConfig& boots = AddEquipment(Boots, EquipmentSlot::Boots, ParameterType::Speed);
        AddSlotResource(WeaponParts, ResourceType::EquipmentPart, EquipmentSlot::Weapon);
        AddSlotResource(BootsParts, ResourceType::EquipmentPart, EquipmentSlot::Boots);
        AddSlotResource(WeaponScroll, ResourceType::ScrollOfEnchant, EquipmentSlot::Weapon);
        AddTicket(TicketA);
        AddTicket(TicketB);
        _items.AddDefaultEquipped(bow);
        _items.AddDefaultEquipped(boots);

        _baseStats.Damage = 10.0f;
        _baseStats.MaxHealth = 100;
        _baseStats.Speed = 5.0f;
        _baseStats.ExpMultiplier = 1.0f;
        _baseStats.FoodRestore = 20.0f;
        _skillList.AddEquipmentSkill(skills::PlayerSkillKey::LightningPlayerSkill);
    }

    ~ItemsFixture() override {
        if (_container) _container->Dispose();
    }

    // A new process on the same store: the save table reloaded, a fresh container and
    // controllers, the items loaded and the inventory initialised.
    InventoryController& Boot() {
        return Boot([](olm::quillon::Container&) {});
    }
    // The same, with `link(container)` run just before the items load, for fixtures that bind
    // and link more controllers the way start-up does.
    template <class Link>
    InventoryController& Boot(Link&& link) {
        if (_container) _container->Dispose();
        save::SaveSystem& system = Start();
        EXPECT_TRUE(system.IsLoaded());
        olm::quillon::Container& c = olm::quillon::Container::Initialize(false);
        _container = &c;
        flow::BindLayerContracts(c);
        c.BindInstance<olm::quillon::Container>(&c);
        c.BindInstance(&system);
        c.BindInstance(&_baseStats);
        c.BindInstance(&_parameters);
        c.BindInstance(_boundItems);
        c.GetEngineObjectContainer().Bind(&_skillList);
        _saveItems = c.Resolve<SaveItemController>();
        _inventory = c.Resolve<InventoryController>();
        _stats = c.Resolve<battle::PlayerStatsController>();
        _factory = c.Resolve<ItemFactory>();
        EXPECT_NE(_inventory, nullptr);
        _inventory->SetNewDaySource(&_newDay);
        link(c);
        _saveItems->LoadPlayerItems();
        _inventory->Initialize();
        return *_inventory;
    }

    // Writes the table to the device, so the next Boot reads it back.
    void Persist() { CountSeconds(1); }

    // The stored JSON under `field`; null when nothing is stored.
    nlohmann::json Stored(save::NameField field) const {
        if (_system->Check_IsNullOrEmpty(field)) return nullptr;
        return _system->GetValue<nlohmann::json>(field).value_or(nlohmann::json("unreadable"));
    }

    // A piece made the way the inventory makes one, not added anywhere.
    IEquipment& NewPiece(const char* id) {
        IEquipment* piece = Config(id).EquipmentData()->Create(*_container);
        EXPECT_NE(piece, nullptr);
        piece->Initialize(Config(id));
        return *piece;
    }

    IResource& NewStack(const char* id, int amount) {
        IResource* stack = Config(id).ResourceData()->Create(*_container);
        EXPECT_NE(stack, nullptr);
        stack->Initialize(Config(id), amount);
        return *stack;
    }

    const ItemConfig& Config(const char* id) const { return *_items.Find(id); }

    IResource* FindStack(const char* id) const {
        for (IResource* stack : _inventory->PlayerResources())
            if (stack->ItemId() == id) return stack;
        return nullptr;
    }

    EquipmentParametersConfig _parameters;
    AllItemsConfigs _items;
    AllItemsConfigs* _boundItems = &_items;  // what Boot binds
    battle::BasePlayerStatsConfig _baseStats;
    skills::PlayerSkillListConfig _skillList;
    FixedNewDay _newDay;
    olm::quillon::Container* _container = nullptr;
    SaveItemController* _saveItems = nullptr;
    InventoryController* _inventory = nullptr;
    battle::PlayerStatsController* _stats = nullptr;
    ItemFactory* _factory = nullptr;

  private:
    ItemConfig& AddBase(const char* id, ItemType type) {
        auto config = std::make_unique<ItemConfig>(id, type);
        const std::string key = std::string("Items/") + id;
        config->SetNames(key + "/Name", key + "/Name2");
        config->SetDescriptions(key + "/Description", key + "/Description2");
        config->SetIcons(std::string("icon_") + id, std::string("icon2_") + id);
        return _items.AddItemConfig(std::move(config));
    }

    const ItemConfig& AddEquipment(const char* id, EquipmentSlot slot, ParameterType main) {
        ItemConfig& config = AddBase(id, ItemType::Equipment);
        auto data = std::make_unique<EquipmentData>();
        data->EquipmentSlot = slot;
        data->MainParameter = main;
        data->AvalibleParameters = {ParameterType::Speed, ParameterType::Armor};
        config.SetEquipmentData(std::move(data));
        return config;
    }

    void AddSlotResource(const char* id, ResourceType type, EquipmentSlot slot) {
        auto data = std::make_unique<SlotBasedResourceData>();
        data->ResourceTypeConfig = type;
        data->EquipmentSlot = slot;
        AddBase(id, ItemType::Resource).SetResourceData(std::move(data));
    }

    void AddTicket(const char* id) {
        auto data = std::make_unique<ResourceData>();
        data->ResourceTypeConfig = ResourceType::Ticket;
        AddBase(id, ItemType::Resource).SetResourceData(std::move(data));
    }
};

}  // namespace economy::testing
