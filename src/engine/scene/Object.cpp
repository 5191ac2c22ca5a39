#include "engine/scene/Object.h"

#include <limits>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Slot i holds the id of the live object using it, or 0 when free.
std::vector<InstanceId>& SlotIds() {
    static std::vector<InstanceId> ids;
    return ids;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> slots;
    return slots;
}
std::uint32_t g_lastId = 0;

InstanceId NextId() {
    if (g_lastId == static_cast<std::uint32_t>(std::numeric_limits<InstanceId>::max())) {
        // Two billion objects in one process: ids would repeat, which handles cannot detect.
        Log::Error("engine: instance ids exhausted; ids start repeating");
        g_lastId = 0;
    }
    return static_cast<InstanceId>(++g_lastId);
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {
    Register();
}

Object::Object(const Object& other) : _name(other._name) {
    Register();
}

void Object::Register() {
    _id = NextId();
    auto& ids = SlotIds();
    auto& free = FreeSlots();
    if (free.empty()) {
        _slot = static_cast<std::uint32_t>(ids.size());
        ids.push_back(_id);
    } else {
        _slot = free.back();
        free.pop_back();
        ids[_slot] = _id;
    }
}

Object::~Object() {
    SlotIds()[_slot] = 0;
    FreeSlots().push_back(_slot);
}

bool Object::IsAlive(std::uint32_t slot, InstanceId id) {
    const auto& ids = SlotIds();
    return id != 0 && slot < ids.size() && ids[slot] == id;
}

}  // namespace engine
