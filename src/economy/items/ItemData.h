#pragma once
// The marker and factory contracts of item configuration data, and the two abstract bases
// that a configuration's equipment or resource data derives from.
#include "container/IData.h"
#include "economy/items/ItemTypes.h"

namespace economy {

class IEquipment;
class IResource;

class IItemData {
  public:
    virtual ~IItemData() = default;
};

class IEquipmentData : public IItemData, public olm::quillon::IData<IEquipment> {};

class IResourceData : public IItemData, public olm::quillon::IData<IResource> {};

// Builds an uninitialised piece of equipment (Transient) and hands itself over as its data.
class BaseEquipmentData : public IEquipmentData {};

// Builds an uninitialised resource (Transient) and hands itself over as its data.
class BaseResourceData : public IResourceData {
  public:
    virtual economy::ResourceType ResourceType() const = 0;
};

}  // namespace economy
