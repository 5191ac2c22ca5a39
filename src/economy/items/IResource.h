#pragma once
// A stack of one resource: parts or scrolls of a slot, or dungeon tickets.
#include "economy/items/IItem.h"

namespace economy {

class ItemConfig;
struct SaveResourceData;

class IResource : public IItem {
  public:
    virtual int Amount() const = 0;
    virtual void Initialize(const ItemConfig& config, int amount) = 0;
    // The record's amount wins.
    virtual void InitializeSaveData(const SaveResourceData& data) = 0;
    virtual void Add(int value) = 0;
    // Subtracts only while the amount is above 0; the result may drop below 0.
    virtual void Spend(int value) = 0;
    virtual ResourceType GetResourceType() const = 0;
};

}  // namespace economy
