#include "engine/physics/ContactSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

std::uint64_t Key(std::uint32_t low, std::uint32_t high) {
    return (std::uint64_t{low} << 32) | high;
}

// What a leaving collider finds through ForEachOf must be exactly the pairs it is in, step
// after step, while pairs come and go, slots are added, and a slot loses every pair: a chain
// head left over from an earlier step would hand it a pair of someone else.
TEST(ContactSetTest, EachSlotFindsExactlyItsOwnPairsAsPairsComeAndGo) {
    struct Step {
        std::uint32_t slots;
        std::vector<std::uint64_t> found;  // sorted
    };
    const Step steps[] = {
        {4, {Key(0, 1), Key(0, 3), Key(2, 3)}},
        {4, {Key(0, 3), Key(1, 2)}},
        {7, {Key(0, 6), Key(1, 2), Key(3, 5), Key(4, 6)}},
        {7, {}},
        {9, {Key(2, 8), Key(5, 8)}},
        {9, {Key(2, 8), Key(5, 8)}},
    };
    ContactSet set;
    set.Reserve(4, 2);  // small on purpose: the merges grow it
    for (std::size_t s = 0; s < std::size(steps); ++s) {
        SCOPED_TRACE(s);
        set.Merge(steps[s].found, steps[s].slots);
        std::vector<std::uint64_t> all;
        for (int i = 0; i < static_cast<int>(set.LowerBound(~std::uint64_t{0})); ++i)
            all.push_back(set.KeyAt(i));
        for (std::uint32_t slot = 0; slot < steps[s].slots; ++slot) {
            std::multiset<std::uint64_t> seen, expected;
            set.ForEachOf(slot, [&](int i) { seen.insert(set.KeyAt(i)); });
            for (std::uint64_t k : all)
                if ((k >> 32) == slot || static_cast<std::uint32_t>(k) == slot) expected.insert(k);
            EXPECT_EQ(seen, expected) << "slot " << slot;
        }
    }
}

}  // namespace
}  // namespace engine
