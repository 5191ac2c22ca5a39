#pragma once
// Maps the objects of an original hierarchy to their copies while Instantiate runs, so a
// cloned component can point at the copy of what the original pointed at. References to
// objects outside the copied hierarchy are kept as they are.
#include <unordered_map>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

class CloneMap {
  public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }

    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        auto it = _map.find(static_cast<const Object*>(original));
        return it == _map.end() ? original : static_cast<T*>(it->second);
    }

    template <class T>
    Handle<T> Remap(const Handle<T>& original) const {
        return Handle<T>(Remap(original.Get()));
    }

  private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace engine
