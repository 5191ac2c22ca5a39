#pragma once
// Buffer growth for the per-step arrays: grow well past the need, so a count that creeps up
// by a few pairs now and then does not reallocate step after step.
#include <cstddef>
#include <vector>

namespace engine {

template <class T, class Allocator>
void ReserveWithHeadroom(std::vector<T, Allocator>& buffer, std::size_t needed) {
    if (buffer.capacity() < needed) buffer.reserve(2 * needed + 64);
}

}  // namespace engine
