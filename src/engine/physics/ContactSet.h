#pragma once
// The touching pairs, sorted by pair key, and what the current step does with each. Merge
// compares a step's pairs with the previous ones in one pass; a leaving collider finds its
// own pairs through a per-slot chain instead of a scan, so tearing down a scene of 100,000
// colliders stays linear.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class ContactSet {
  public:
    enum class State : std::uint8_t {
        Touching,  // reported, and still overlapping (or its Enter is being delivered)
        Entering,  // new this step, Enter not delivered yet
        Exiting,   // gone this step, Exit not delivered yet (or being delivered)
        Gone,      // over; dropped by the next Merge
    };

    // Room for `pairs` pairs among `slots` colliders, so a Merge within it never grows.
    void Reserve(size_t pairs, std::uint32_t slots);

    // `found`: this step's overlapping pairs, sorted, every slot below slotCount.
    void Merge(const std::vector<std::uint64_t>& found, std::uint32_t slotCount);

    std::uint64_t KeyAt(int index) const { return _keys[static_cast<size_t>(index)]; }
    State StateAt(int index) const { return _state[static_cast<size_t>(index)]; }
    void SetState(int index, State state) { _state[static_cast<size_t>(index)] = state; }

    // This step's changes, each in key order.
    std::span<const std::int32_t> Exiting() const { return {_exiting.data(), _exitingCount}; }
    std::span<const std::int32_t> Entering() const { return {_entering.data(), _enteringCount}; }

    // Index of the pair, or -1.
    int Find(std::uint64_t key) const;
    // Index of the first entry whose key is not below `key`.
    int LowerBound(std::uint64_t key) const;
    // Calls fn(index) for every entry (of any state) that involves the slot.
    template <class Fn>
    void ForEachOf(std::uint32_t slot, Fn&& fn) const;

    int TouchingCount() const;

  private:
    // The arrays keep their high-water size and the counts say how much is in use, so Merge
    // writes through plain pointers and never clears or value-initialises on the way.
    size_t _count = 0, _exitingCount = 0, _enteringCount = 0;
    std::vector<std::uint64_t> _keys, _nextKeys;
    std::vector<State> _state, _nextState;
    std::vector<std::int32_t> _exiting, _entering;
    // Chains of entries sharing their high slot; entries with a given low slot are one range.
    std::vector<std::int32_t> _headHigh, _nextHigh;
    size_t _headCount = 0;  // slots the chains cover: those of the last Merge
};

template <class Fn>
void ContactSet::ForEachOf(std::uint32_t slot, Fn&& fn) const {
    const std::uint64_t low = std::uint64_t{slot} << 32;
    const int count = static_cast<int>(_count);
    for (int i = LowerBound(low); i < count && (_keys[static_cast<size_t>(i)] >> 32) == slot; ++i)
        fn(i);
    if (slot >= _headCount) return;  // registered after the last step
    for (int i = _headHigh[slot]; i >= 0; i = _nextHigh[static_cast<size_t>(i)]) fn(i);
}

}  // namespace engine
