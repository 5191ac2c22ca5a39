#include "engine/physics/ContactSet.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// At least `needed` elements of storage; grows with headroom, keeps what is there.
template <class T>
T* Storage(std::vector<T>& buffer, size_t needed) {
    if (buffer.size() < needed) buffer.resize(2 * needed + 64);
    return buffer.data();
}

}  // namespace

void ContactSet::Reserve(size_t pairs, std::uint32_t slots) {
    const size_t bound = std::max<size_t>(pairs, 2 * size_t{slots});
    for (auto* keys : {&_keys, &_nextKeys}) Storage(*keys, bound);
    for (auto* states : {&_state, &_nextState}) Storage(*states, bound);
    for (auto* list : {&_exiting, &_entering, &_nextHigh}) Storage(*list, bound);
    Storage(_headHigh, slots);
}

void ContactSet::Merge(const std::vector<std::uint64_t>& found, std::uint32_t slotCount) {
    // Room for every old and new pair, and for one pair per collider at least on each side.
    const size_t bound = std::max<size_t>(_count + found.size(), 2 * size_t{slotCount});
    std::uint64_t* nextKeys = Storage(_nextKeys, bound);
    State* nextStates = Storage(_nextState, bound);
    std::int32_t* exiting = Storage(_exiting, bound);
    std::int32_t* entering = Storage(_entering, bound);
    const std::uint64_t* oldKeys = _keys.data();
    const State* oldStates = _state.data();
    const std::uint64_t* newKeys = found.data();
    // Only Touching entries carry over: Gone ones ended during the last step or since.
    size_t i = 0, j = 0, next = 0, exits = 0, enters = 0;
    const size_t oldCount = _count, newCount = found.size();
    while (i < oldCount || j < newCount) {
        if (i < oldCount && oldStates[i] != State::Touching) {
            ++i;
            continue;
        }
        if (j < newCount && j > 0 && newKeys[j] == newKeys[j - 1]) {
            ++j;
            continue;
        }
        const auto index = static_cast<std::int32_t>(next);
        if (j == newCount || (i < oldCount && oldKeys[i] < newKeys[j])) {
            exiting[exits++] = index;
            nextKeys[next] = oldKeys[i++];
            nextStates[next++] = State::Exiting;
        } else if (i == oldCount || newKeys[j] < oldKeys[i]) {
            entering[enters++] = index;
            nextKeys[next] = newKeys[j++];
            nextStates[next++] = State::Entering;
        } else {
            nextKeys[next] = newKeys[j++];
            nextStates[next++] = State::Touching;
            ++i;
        }
    }
    // Only the chain heads the last Merge set are cleared, and the slots added since: a
    // step costs its pairs, not every collider.
    std::int32_t* headHigh = Storage(_headHigh, slotCount);
    for (size_t k = 0; k < oldCount; ++k) headHigh[static_cast<std::uint32_t>(oldKeys[k])] = -1;
    if (slotCount > _headCount) std::fill(headHigh + _headCount, headHigh + slotCount, -1);
    _headCount = slotCount;

    _keys.swap(_nextKeys);
    _state.swap(_nextState);
    _count = next, _exitingCount = exits, _enteringCount = enters;
    std::int32_t* nextHigh = Storage(_nextHigh, bound);
    const std::uint64_t* keys = _keys.data();
    for (size_t k = _count; k-- > 0;) {
        auto high = static_cast<std::uint32_t>(keys[k]);
        nextHigh[k] = headHigh[high];
        headHigh[high] = static_cast<std::int32_t>(k);
    }
}

int ContactSet::LowerBound(std::uint64_t key) const {
    // The search stops at _count because the storage beyond it can hold stale keys.
    const std::uint64_t* keys = _keys.data();
    return static_cast<int>(std::lower_bound(keys, keys + _count, key) - keys);
}

int ContactSet::Find(std::uint64_t key) const {
    int i = LowerBound(key);
    return i < static_cast<int>(_count) && _keys[static_cast<size_t>(i)] == key ? i : -1;
}

int ContactSet::TouchingCount() const {
    const State* state = _state.data();
    return static_cast<int>(std::count(state, state + _count, State::Touching));
}

}  // namespace engine
