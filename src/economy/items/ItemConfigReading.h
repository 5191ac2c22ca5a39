#pragma once
// Reading the item enumerations and stat kinds by name from configuration JSON, shared by the
// item assets' loaders. Each reports "expected one of ..." at the node's path on a bad name.
#include <optional>

#include "core/ConfigReader.h"
#include "economy/items/ItemTypes.h"
#include "model/PlayerSkillKey.h"
#include "model/StatTypes.h"

namespace economy::item_reading {

std::optional<ItemType> ReadItemType(const content::ConfigNode& node);
std::optional<ResourceType> ReadResourceType(const content::ConfigNode& node);
std::optional<EquipmentSlot> ReadSlot(const content::ConfigNode& node);
std::optional<EquipmentRarity> ReadRarity(const content::ConfigNode& node);
std::optional<battle::ParameterType> ReadParameterType(const content::ConfigNode& node);
std::optional<battle::StatModifyerType> ReadModifyerType(const content::ConfigNode& node);
std::optional<skills::PlayerSkillKey> ReadSkillKey(const content::ConfigNode& node);
// A finite number.
std::optional<float> ReadFinite(const content::ConfigNode& node);
// A string that is not empty.
std::optional<std::string> ReadText(const content::ConfigNode& node);

}  // namespace economy::item_reading
