#pragma once
// Pooled storage for one kind of tween. Objects never move and are only freed with the pool,
// so references and handles to them stay safe to test; the capacity is a soft limit that the
// owner raises (with a warning) when more are needed at once.
#include <memory>
#include <vector>

namespace engine {

class TweenService;

template <class T>
class TweenPool {
  public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    int Capacity() const { return _capacity; }
    int InUse() const { return _inUse; }
    bool IsFull() const { return _inUse >= _capacity; }

    // Builds idle objects up to `capacity`; existing ones are kept if it is lower.
    void SetCapacity(TweenService& service, int capacity) {
        _capacity = capacity > 0 ? capacity : 0;
        _free.reserve(static_cast<std::size_t>(_capacity));
        while (static_cast<int>(_storage.size()) < _capacity) {
            _storage.push_back(std::unique_ptr<T>(new T(service)));
            _free.push_back(_storage.back().get());
        }
    }
    // Doubles the capacity (at least 8); returns the new one.
    int Grow(TweenService& service) {
        SetCapacity(service, _capacity > 4 ? _capacity * 2 : 8);
        return _capacity;
    }

    // An idle object, built if none is left.
    T& Acquire(TweenService& service) {
        if (_free.empty()) {
            _storage.push_back(std::unique_ptr<T>(new T(service)));
            _free.push_back(_storage.back().get());
        }
        T* object = _free.back();
        _free.pop_back();
        ++_inUse;
        return *object;
    }
    void Release(T& object) {
        _free.push_back(&object);
        --_inUse;
    }

  private:
    std::vector<std::unique_ptr<T>> _storage;
    std::vector<T*> _free;
    int _capacity = 0;
    int _inUse = 0;
};

}  // namespace engine
