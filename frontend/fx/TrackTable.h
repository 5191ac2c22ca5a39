#pragma once
// What the effects remember of a scene object from one frame to the next (a last position, a
// trigger count, when it appeared), keyed by its instance id in a fixed open-addressed table.
// Each slot carries the frame it was touched in: an object seen last frame is carried over
// when touched again, one not touched is forgotten (and can be listed as vanished once).
// Nothing is allocated after construction; past its capacity an object goes untracked.
#include <cstdint>
#include <utility>
#include <vector>

namespace frontend {

template <class State>
class TrackTable {
  public:
    static constexpr int Capacity = 4096;  // a power of two; about a quarter is ever used

    TrackTable() : _slots{std::vector<Slot>(Capacity), std::vector<Slot>(Capacity)} {}

    // Begins a frame: last frame's entries can be carried over until the next BeginFrame.
    void BeginFrame() {
        ++_frame;
        _current ^= 1;
        _count = 0;
    }
    // This frame's state for `id`: last frame's when it had one (`fresh` false), else new.
    // Null when this frame's table is full.
    State* Touch(std::int32_t id, bool& fresh) {
        fresh = true;
        if (_count >= Capacity / 2) return nullptr;
        std::vector<Slot>& now = _slots[_current];
        Slot* slot = Probe(now, id, _frame, true);
        if (slot->frame == _frame) {  // touched twice in one frame
            fresh = false;
            return &slot->state;
        }
        slot->id = id;
        slot->frame = _frame;
        ++_count;
        if (const Slot* old = Probe(std::as_const(_slots[_current ^ 1]), id, _frame - 1, false)) {
            slot->state = old->state;
            fresh = false;
        } else {
            slot->state = State{};
        }
        return &slot->state;
    }
    // Calls `f(id, state)` for each object of last frame that was not touched in this one.
    template <class F>
    void ForEachVanished(F&& f) const {
        const std::vector<Slot>& old = _slots[_current ^ 1];
        for (const Slot& s : old)
            if (s.frame == _frame - 1 && s.frame != 0 &&
                !Probe(_slots[_current], s.id, _frame, false))
                f(s.id, s.state);
    }
    int Count() const { return _count; }

  private:
    struct Slot {
        std::int32_t id = 0;
        std::uint32_t frame = 0;  // 0: never used
        State state{};
    };

    // The slot holding `id` stamped `frame`; with `claim`, else the first free slot on its
    // probe path (a slot of another frame is free).
    template <class Table>
    static auto* Probe(Table& table, std::int32_t id, std::uint32_t frame, bool claim) {
        std::uint32_t h = static_cast<std::uint32_t>(id) * 2654435761u;
        for (int i = 0; i < Capacity; ++i, ++h) {
            auto& s = table[h & (Capacity - 1)];
            if (s.frame != frame) return claim ? &s : static_cast<decltype(&s)>(nullptr);
            if (s.id == id) return &s;
        }
        return static_cast<decltype(&table[0])>(nullptr);
    }

    std::vector<Slot> _slots[2];
    int _current = 0;
    int _count = 0;
    std::uint32_t _frame = 1;
};

}  // namespace frontend
