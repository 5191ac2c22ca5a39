#pragma once
// Open-addressing map from an instance id to a small value, for the per-contact and per-hit
// look-ups of the battle: one probe run in a flat array, no node allocation, and erase by
// backward shift so no tombstones pile up. Grows only on insert; never shrinks.
#include <cstdint>
#include <limits>
#include <vector>

namespace battle {

template <class V>
class FlatIdMap {
  public:
    int Count() const { return _count; }

    V* Find(std::int32_t key) {
        if (_count == 0) return nullptr;
        for (std::size_t i = Home(key);; i = Next(i)) {
            Slot& s = _slots[i];
            if (s.key == Empty) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    const V* Find(std::int32_t key) const { return const_cast<FlatIdMap*>(this)->Find(key); }

    // False (and no change) when the key is present already or is the reserved empty key.
    bool Insert(std::int32_t key, const V& value) {
        if (key == Empty) return false;
        if ((_count + 1) * 4 > static_cast<int>(_slots.size()) * 3)
            Rehash(_slots.empty() ? 16 : _slots.size() * 2);
        for (std::size_t i = Home(key);; i = Next(i)) {
            Slot& s = _slots[i];
            if (s.key == key) return false;
            if (s.key == Empty) {
                s.key = key;
                s.value = value;
                ++_count;
                return true;
            }
        }
    }

    bool Erase(std::int32_t key) {
        if (_count == 0) return false;
        std::size_t i = Home(key);
        for (;; i = Next(i)) {
            if (_slots[i].key == Empty) return false;
            if (_slots[i].key == key) break;
        }
        // Backward shift: pull later members of the probe run into the hole.
        std::size_t hole = i;
        for (std::size_t j = Next(hole);; j = Next(j)) {
            Slot& s = _slots[j];
            if (s.key == Empty) break;
            std::size_t home = Home(s.key);
            bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
            if (movable) {
                _slots[hole] = s;
                hole = j;
            }
        }
        _slots[hole].key = Empty;
        --_count;
        return true;
    }

    void Clear() {
        for (Slot& s : _slots) s.key = Empty;
        _count = 0;
    }

    // Room for `count` keys without growing.
    void Reserve(int count) {
        std::size_t needed = 16;
        while (needed * 3 < static_cast<std::size_t>(count) * 4) needed *= 2;
        if (needed > _slots.size()) Rehash(needed);
    }

  private:
    static constexpr std::int32_t Empty = std::numeric_limits<std::int32_t>::min();

    struct Slot {
        std::int32_t key = Empty;
        V value{};
    };

    std::size_t Home(std::int32_t key) const {
        // Fibonacci hashing spreads the consecutive ids the scene hands out.
        // (the high bits of the product are the well-mixed ones).
        auto h = static_cast<std::uint32_t>(key) * 2654435769u;
        return static_cast<std::size_t>(h >> _shift);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (_slots.size() - 1); }

    void Rehash(std::size_t size) {
        std::vector<Slot> old(size);
        old.swap(_slots);
        _shift = 32;
        for (std::size_t n = size; n > 1; n >>= 1) --_shift;
        _count = 0;
        for (const Slot& s : old)
            if (s.key != Empty) Insert(s.key, s.value);
    }

    std::vector<Slot> _slots;  // size is a power of two, at most 3/4 full
    int _count = 0;
    int _shift = 32;  // 32 - log2(slot count)
};

}  // namespace battle
