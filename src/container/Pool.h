#pragma once
// Reusable objects of one disposable type: taken, then returned (which disposes them, i.e.
// empties them for reuse). A new object is made when none is free.
#include <cstddef>
#include <memory>
#include <vector>

#include "container/Tickables.h"

namespace olm::quillon {

template <class TType>
class Pool final : public IDisposable {
  public:
    explicit Pool(std::size_t capacity) { _pool.reserve(capacity); }

    std::unique_ptr<TType> Get() {
        if (_pool.empty()) return std::make_unique<TType>();
        std::unique_ptr<TType> item = std::move(_pool.back());
        _pool.pop_back();
        return item;
    }

    void Return(std::unique_ptr<TType> item) {
        if (!item) return;
        item->Dispose();
        _pool.push_back(std::move(item));
    }

    std::size_t FreeCount() const { return _pool.size(); }

    void Dispose() override { _pool.clear(); }

  private:
    std::vector<std::unique_ptr<TType>> _pool;
};

}  // namespace olm::quillon
