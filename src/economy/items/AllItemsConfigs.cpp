/*
 * Turns the parsed item list into owned ItemConfig objects and a starting outfit that points into
 * them. Load drives it: each entry goes through ReadItem, which hands the type-specific part to
 * ReadEquipmentData or ReadResourceData, then the whole list is checked for coverage, and last the
 * outfit ids are resolved with Find. The helpers signal failure with a null or empty result, which
 * stops the load, while the ConfigReader carries the message. Everything is gathered in a local
 * object and moved to the caller's only after the last check. Outfit pointers stay valid as long
 * as the item list owns their targets.
 */
#include "economy/items/AllItemsConfigs.h"

#include <array>
#include <cctype>
#include <map>
#include <string>
#include <utility>

#include "core/ConfigReader.h"
#include "economy/items/EquipmentData.h"
#include "economy/items/EquipmentParametersConfig.h"
#include "economy/items/ItemConfigReading.h"
#include "economy/items/ResourceData.h"
#include "economy/items/SlotBasedResourceData.h"

namespace economy {
namespace {

using namespace item_reading;

bool IsValidId(const std::string& id) {
    if (id.size() != ItemConfig::ID_LENGHT) return false;
    // The cast in the test matters: isalnum is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The polymorphic member must name one of the classes; returns the index of the one named.
std::optional<std::size_t> ReadClass(content::ConfigReader& reader, const content::ConfigNode& node,
                                     std::initializer_list<std::string_view> classes) {
    content::ConfigNode type = node["type"];
    const std::string name = type.AsString();
    // When the name itself could not be read, leave before the comparison so that no second
    // failure is raised about the class.
    if (!reader.Ok()) return std::nullopt;
    std::size_t index = 0;
    std::string expected;
    for (std::string_view candidate : classes) {
        if (candidate == name) return index;
        // Also advances the index, so a later match returns its position in the list. With two
        // candidates and no match the text becomes "ResourceData" or "SlotBasedResourceData", each
        // name in its own quotes.
        expected += (index++ ? " or \"" : "\"") + std::string(candidate) + "\"";
    }
    type.Fail(expected);
    return std::nullopt;
}

std::unique_ptr<EquipmentData> ReadEquipmentData(content::ConfigReader& reader,
                                                 const content::ConfigNode& node,
                                                 const EquipmentParametersConfig& parameters) {
    if (!ReadClass(reader, node, {"EquipmentData"})) return nullptr;
    auto data = std::make_unique<EquipmentData>();
    const auto slot = ReadSlot(node["EquipmentSlot"]);
    // Each read runs only if the one before gave a value, so a non-empty main parameter below
    // proves that slot and skill can be dereferenced too.
    const auto skill = slot ? ReadSkillKey(node["EquipmentSkill"]) : std::nullopt;
    content::ConfigNode mainNode = node["MainParameter"];
    const auto main = skill ? ReadParameterType(mainNode) : std::nullopt;
    if (!main) return nullptr;
    // The main parameter is redundant in the item entry: it has to agree with the one the
    // parameters table holds for this slot. A slot absent from the table fails the same way as a
    // mismatch.
    const ParametersDataByParameter* base = parameters.FindBaseParameters(*slot);
    if (!base || base->ParameterType != *main) {
        reader.Report(mainNode.Path(),
                      "expected the main parameter that "
                      "EquipmentParametersConfig values for slot \"" +
                          std::string(ToString(*slot)) + "\"");
        return nullptr;
    }
    content::ConfigNode available = node["AvalibleParameters"];
    const std::size_t count = available.Size();
    for (std::size_t i = 0; i < count && reader.Ok(); ++i) {
        const auto type = ReadParameterType(available.At(i));
        if (type) data->AvalibleParameters.push_back(*type);
    }
    // The loop above ends early on a reader fault; without this test a piece with a shortened
    // parameter list would be returned. An empty list is accepted.
    if (!reader.Ok()) return nullptr;
    data->EquipmentSlot = *slot;
    data->EquipmentSkill = *skill;
    data->MainParameter = *main;
    return data;
}

std::unique_ptr<BaseResourceData> ReadResourceData(content::ConfigReader& reader,
                                                   const content::ConfigNode& node) {
    const auto kind = ReadClass(reader, node, {"ResourceData", "SlotBasedResourceData"});
    if (!kind) return nullptr;
    content::ConfigNode typeNode = node["ResourceTypeConfig"];
    const auto type = ReadResourceType(typeNode);
    if (!type) return nullptr;
    // The index follows the order of the names passed to ReadClass: 0 is ResourceData, 1 is
    // SlotBasedResourceData. Reordering that list would swap the two branches.
    if (*kind == 0) {
        if (*type != ResourceType::Ticket) {
            typeNode.Fail("\"Ticket\" (parts and scrolls are SlotBasedResourceData)");
            return nullptr;
        }
        auto data = std::make_unique<ResourceData>();
        data->ResourceTypeConfig = *type;
        return data;
    }
    if (*type == ResourceType::Ticket) {
        typeNode.Fail("\"EquipmentPart\" or \"ScrollOfEnchant\" (tickets are ResourceData)");
        return nullptr;
    }
    const auto slot = ReadSlot(node["EquipmentSlot"]);
    if (!slot) return nullptr;
    auto data = std::make_unique<SlotBasedResourceData>();
    data->ResourceTypeConfig = *type;
    data->EquipmentSlot = *slot;
    return data;
}

std::unique_ptr<ItemConfig> ReadItem(content::ConfigReader& reader, const content::ConfigNode& node,
                                     const EquipmentParametersConfig& parameters) {
    content::ConfigNode idNode = node["ItemId"];
    const std::string id = idNode.AsString();
    if (!reader.Ok()) return nullptr;
    if (!IsValidId(id)) {
        idNode.Fail("an id of 9 letters or digits");
        return nullptr;
    }
    std::array<std::string, 6> texts;
    // The positions are used again by the setters below: names are 0 and 2, descriptions 1 and 3,
    // icons 4 and 5. A key moved here must be moved there as well.
    constexpr std::array<const char*, 6> keys = {
        "ItemName", "ItemDescription", "ItemName2", "ItemDescription2", "ItemIcon", "ItemIcon2"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto text = ReadText(node[keys[i]]);
        if (!text) return nullptr;
        texts[i] = std::move(*text);
    }
    const auto itemType = ReadItemType(node["ItemType"]);
    if (!itemType) return nullptr;

    auto config = std::make_unique<ItemConfig>(id, *itemType);
    config->SetNames(texts[0], texts[2]);
    config->SetDescriptions(texts[1], texts[3]);
    config->SetIcons(texts[4], texts[5]);
    if (*itemType == ItemType::Equipment) {
        auto data = ReadEquipmentData(reader, node["EquipmentData"], parameters);
        if (!data) return nullptr;
        config->SetEquipmentData(std::move(data));
    } else {
        auto data = ReadResourceData(reader, node["ResourceData"]);
        if (!data) return nullptr;
        config->SetResourceData(std::move(data));
    }
    return config;
}

// Exactly one part and one scroll configuration per slot and at least one ticket, so every
// resource draw and every slot's stack has a configuration.
bool CheckResourceCoverage(content::ConfigReader& reader, const content::ConfigNode& list,
                           const std::vector<std::unique_ptr<ItemConfig>>& items) {
    // The first index is the numeric value of the resource type, so the two slot-bound types must
    // be 0 and 1, in the same order as ResourceTypeNames. Tickets are counted apart and never
    // index this table.
    std::array<std::array<int, EquipmentSlotCount>, 2> perSlot{};
    int tickets = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const BaseResourceData* data = items[i]->ResourceData();
        // Equipment carries no resource data and does not count towards coverage.
        if (!data) continue;
        if (data->ResourceType() == ResourceType::Ticket) {
            ++tickets;
            continue;
        }
        // The cast result is used without a null test because ReadResourceData builds
        // SlotBasedResourceData for every type other than Ticket.
        const auto* slotBased = dynamic_cast<const SlotBasedResourceData*>(data);
        int& count = perSlot[static_cast<std::size_t>(data->ResourceType())]
                            [static_cast<std::size_t>(slotBased->EquipmentSlot)];
        // Item i was read from list entry i, so the path reported is that of the second, duplicate
        // entry.
        if (++count > 1) {
            reader.Report(list.At(i).Path(),
                          "a second " + std::string(ToString(data->ResourceType())) +
                              " configuration for slot \"" +
                              std::string(ToString(slotBased->EquipmentSlot)) + "\"");
            return false;
        }
    }
    for (std::size_t type = 0; type < perSlot.size(); ++type) {
        for (std::size_t slot = 0; slot < EquipmentSlotCount; ++slot) {
            // Duplicates have already returned above, so a count other than 1 can only be 0 here.
            if (perSlot[type][slot] == 1) continue;
            reader.Report(list.Path(), "missing the " + std::string(ResourceTypeNames[type]) +
                                           " configuration for slot \"" +
                                           std::string(EquipmentSlotNames[slot]) + "\"");
            return false;
        }
    }
    if (tickets == 0) {
        reader.Report(list.Path(), "missing a Ticket configuration");
        return false;
    }
    return true;
}

}  // namespace

ItemConfig& AllItemsConfigs::AddItemConfig(std::unique_ptr<ItemConfig> config) {
    // Growing the vector moves the owning pointers, not the configurations, so references handed
    // out earlier stay valid.
    _itemsConfigs.push_back(std::move(config));
    return *_itemsConfigs.back();
}

void AllItemsConfigs::AddDefaultEquipped(const ItemConfig& config) {
    _defaultEquippedItemsConfigs.push_back(&config);
}

const ItemConfig* AllItemsConfigs::Find(std::string_view itemId) const {
    // Searched from the back so that a later addition with the same id hides an earlier one. That
    // matters for lists built in code, since Load rejects repeated ids.
    for (auto it = _itemsConfigs.rbegin(); it != _itemsConfigs.rend(); ++it)
        if ((*it)->ItemId() == itemId) return it->get();
    return nullptr;
}

bool AllItemsConfigs::Load(content::ConfigReader& reader,
                           const EquipmentParametersConfig& parameters, AllItemsConfigs& out) {
    content::ConfigNode root = reader.Root();
    content::ConfigNode list = root["ItemsConfigs"];
    const std::size_t count = list.Size();
    if (!reader.Ok()) return false;

    AllItemsConfigs loaded;
    std::map<std::string, std::size_t, std::less<>> seen;
    for (std::size_t i = 0; i < count; ++i) {
        auto config = ReadItem(reader, list.At(i), parameters);
        if (!config) return false;
        // emplace leaves the map unchanged and returns false when the id is already present.
        if (!seen.emplace(config->ItemId(), i).second) {
            reader.Report(list.At(i)["ItemId"].Path(), "duplicate id \"" + config->ItemId() + "\"");
            return false;
        }
        loaded.AddItemConfig(std::move(config));
    }
    if (!CheckResourceCoverage(reader, list, loaded._itemsConfigs)) return false;

    content::ConfigNode outfit = root["DefaultEquippedItemsConfigs"];
    const std::size_t outfitCount = outfit.Size();
    std::array<bool, EquipmentSlotCount> worn{};
    for (std::size_t i = 0; i < outfitCount && reader.Ok(); ++i) {
        content::ConfigNode idNode = outfit.At(i);
        const std::string id = idNode.AsString();
        if (!reader.Ok()) return false;
        const ItemConfig* config = loaded.Find(id);
        // Null both for an unknown id and for a resource item, so one message covers the two
        // cases.
        const BaseEquipmentData* data = config ? config->EquipmentData() : nullptr;
        if (!data) {
            reader.Report(idNode.Path(), "\"" + id + "\" is not the id of an equipment item");
            return false;
        }
        // The reference cast would throw on another class, but ReadEquipmentData creates only
        // EquipmentData.
        const auto slot = dynamic_cast<const EquipmentData&>(*data).EquipmentSlot;
        bool& slotWorn = worn[static_cast<std::size_t>(slot)];
        if (slotWorn) {
            reader.Report(idNode.Path(),
                          "a second piece for slot \"" + std::string(ToString(slot)) + "\"");
            return false;
        }
        slotWorn = true;
        loaded.AddDefaultEquipped(*config);
    }
    // Catches a fault raised while taking the outfit's size, in which case the loop body never
    // ran.
    if (!reader.Ok()) return false;

    // The outfit pointers survive the move because the configurations stay at their heap
    // addresses. Both lists must be replaced together: this assignment destroys the items
    // previously held, to which the old outfit pointed.
    out._itemsConfigs = std::move(loaded._itemsConfigs);
    out._defaultEquippedItemsConfigs = std::move(loaded._defaultEquippedItemsConfigs);
    return true;
}

}  // namespace economy
