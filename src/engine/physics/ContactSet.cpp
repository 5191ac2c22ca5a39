#include "engine/physics/ContactSet.h"

#include <algorithm>

#include "engine/physics/Headroom.h"

namespace engine {

void ContactSet::Merge(const std::vector<std::uint64_t>& found, std::uint32_t slotCount) {
    // Room for every old and new pair, and for one pair per collider at least on each side.
    const size_t bound = std::max<size_t>(_keys.size() + found.size(), 2 * size_t{slotCount});
    ReserveWithHeadroom(_nextKeys, bound);
    ReserveWithHeadroom(_nextState, bound);
    ReserveWithHeadroom(_exiting, bound);
    ReserveWithHeadroom(_entering, bound);
    _nextKeys.clear();
    _nextState.clear();
    _exiting.clear();
    _entering.clear();
    const std::uint64_t* oldKeys = _keys.data();
    const State* oldStates = _state.data();
    const std::uint64_t* newKeys = found.data();
    // Only Touching entries carry over: Gone ones ended during the last step or since.
    size_t i = 0, j = 0;
    const size_t oldCount = _keys.size(), newCount = found.size();
    while (i < oldCount || j < newCount) {
        if (i < oldCount && oldStates[i] != State::Touching) {
            ++i;
            continue;
        }
        if (j < newCount && j > 0 && newKeys[j] == newKeys[j - 1]) {
            ++j;
            continue;
        }
        const auto index = static_cast<std::int32_t>(_nextKeys.size());
        if (j == newCount || (i < oldCount && oldKeys[i] < newKeys[j])) {
            _exiting.push_back(index);
            _nextKeys.push_back(oldKeys[i++]);
            _nextState.push_back(State::Exiting);
        } else if (i == oldCount || newKeys[j] < oldKeys[i]) {
            _entering.push_back(index);
            _nextKeys.push_back(newKeys[j++]);
            _nextState.push_back(State::Entering);
        } else {
            _nextKeys.push_back(newKeys[j++]);
            _nextState.push_back(State::Touching);
            ++i;
        }
    }
    _keys.swap(_nextKeys);
    _state.swap(_nextState);

    ReserveWithHeadroom(_headHigh, slotCount);
    _headHigh.assign(slotCount, -1);
    ReserveWithHeadroom(_nextHigh, bound);
    _nextHigh.resize(_keys.size());
    for (size_t k = _keys.size(); k-- > 0;) {
        auto high = static_cast<std::uint32_t>(_keys[k]);
        _nextHigh[k] = _headHigh[high];
        _headHigh[high] = static_cast<std::int32_t>(k);
    }
}

int ContactSet::LowerBound(std::uint64_t key) const {
    return static_cast<int>(std::lower_bound(_keys.begin(), _keys.end(), key) - _keys.begin());
}

int ContactSet::Find(std::uint64_t key) const {
    int i = LowerBound(key);
    return i < static_cast<int>(_keys.size()) && _keys[static_cast<size_t>(i)] == key ? i : -1;
}

int ContactSet::TouchingCount() const {
    return static_cast<int>(std::count(_state.begin(), _state.end(), State::Touching));
}

}  // namespace engine
