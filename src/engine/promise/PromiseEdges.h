#pragma once
// The promise states that one stored continuation holds handles to: the promises it will settle
// and those its callback captured. The cycle collector walks these; two fit without allocating.
#include <array>
#include <cstddef>
#include <vector>

namespace engine::detail {

class PromiseStateBase;

class PromiseEdges {
  public:
    void Add(PromiseStateBase* target) {
        if (_count < _inline.size())
            _inline[_count] = target;
        else
            _overflow.push_back(target);
        ++_count;
    }

    std::size_t Size() const { return _count; }
    PromiseStateBase* operator[](std::size_t i) const {
        return i < _inline.size() ? _inline[i] : _overflow[i - _inline.size()];
    }

    void Clear() {
        _count = 0;
        _overflow.clear();
    }

  private:
    std::array<PromiseStateBase*, 2> _inline {};
    std::size_t _count = 0;
    std::vector<PromiseStateBase*> _overflow;
};

}  // namespace engine::detail
