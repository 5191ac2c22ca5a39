#pragma once
// A safe reference to a tween for keeping after the statement that built it: it goes empty when
// the tween ends, even once the pooled storage serves another tween. Valid while the service lives.
#include <cstdint>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine {

template <class T>
class BasicTweenHandle {
  public:
    BasicTweenHandle() = default;
    BasicTweenHandle(T& tween)  // NOLINT: implicit, so a built tween can be stored directly
        : _tween(&tween), _generation(tween.Generation()) {}
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
        BasicTweenHandle(const BasicTweenHandle<U>& other)  // NOLINT: derived to base
        : _tween(other._tween), _generation(other._generation) {}

    // The tween while it runs, else nullptr.
    T* Get() const {
        return _tween != nullptr && _tween->IsActive() && _tween->Generation() == _generation
                   ? _tween
                   : nullptr;
    }
    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }

    // Nothing when the tween has already ended.
    void Kill(bool complete = false) const {
        if (T* tween = Get()) tween->Kill(complete);
    }
    void Reset() { *this = BasicTweenHandle(); }

  private:
    template <class>
    friend class BasicTweenHandle;

    T* _tween = nullptr;
    std::uint32_t _generation = 0;
};

using TweenHandle = BasicTweenHandle<Tween>;
using TweenerHandle = BasicTweenHandle<Tweener>;
using SequenceHandle = BasicTweenHandle<Sequence>;

}  // namespace engine
