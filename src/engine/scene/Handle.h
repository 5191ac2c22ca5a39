#pragma once
// A weak reference to a scene object or component: Get() gives nullptr once the target has
// been destroyed, so "if it still exists" checks are safe after frame-end destruction.
#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* target) {  // NOLINT: implicit, like assigning a reference
        if (target) {
            _target = target;
            _slot = target->Object::_slot;
            _id = target->Object::_id;
        }
    }

    T* Get() const { return Object::IsAlive(_slot, _id) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    InstanceId Id() const { return _id; }
    bool operator==(const Handle& o) const { return _id == o._id; }

  private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    InstanceId _id = 0;
};

}  // namespace engine
