#pragma once
// Base of everything that lives in a scene: a unique, never-reused 32-bit instance id and a
// name. A slot table tells whether an object still exists, so handles can outlive it.
#include <cstdint>
#include <string>

#include "engine/scene/ObjectAllocator.h"

namespace engine {

using InstanceId = std::int32_t;

class Object {
  public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Every object comes from the size-class slabs (see ObjectAllocator). The sized form is
    // used because destruction through the virtual destructor knows the dynamic size.
    static void* operator new(std::size_t bytes) { return ObjectAllocator::Allocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept {
        ObjectAllocator::Free(block, bytes);
    }

    InstanceId GetInstanceID() const { return _id; }
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // True while the object with this slot and id has not been freed. O(1), no hashing.
    static bool IsAlive(std::uint32_t slot, InstanceId id);

  protected:
    explicit Object(std::string name = {});
    // A copy is a new object: it gets its own id and slot, and keeps the name.
    Object(const Object& other);

  private:
    template <class>
    friend class Handle;

    void Register();

    InstanceId _id = 0;
    std::uint32_t _slot = 0;
    std::string _name;
};

}  // namespace engine
