#pragma once
// The per-frame chase of every live monster, kept in a dense array parallel to the monster
// table (same positions, same swap-on-remove) and walked in order by one non-virtual loop.
// Each unit holds a link to its entry and mirrors the few fields the chase reads (pose,
// target, clock, speed, whether it stands still) whenever they change, so a frame reads one
// 32-byte record and the pose line per monster instead of the unit object.
#include <cstdint>
#include <vector>

namespace engine {
class Time;
class Transform;
struct TransformPose;
}  // namespace engine

namespace battle {

class ChaseBoard {
  public:
    // Held by a unit: where its entry is, while it is on the board.
    struct Link {
        ChaseBoard* board = nullptr;
        int index = -1;
    };

    struct Runner {
        engine::TransformPose* pose = nullptr;
        const engine::Transform* target = nullptr;
        const engine::Time* time = nullptr;
        float step = 0.0f;   // speed x the chase factor, world units per second
        bool idle = true;    // touching, dead, or nothing to walk with
        bool custom = true;  // chases through its own ChasePlayer
    };

    // Appends an entry for the table's new last monster: custom until a unit binds to it.
    void Append();
    // The unit takes entry `index` as its own, to fill with At().
    void Bind(int index, Link& link);
    // The last entry moves into `index`, as the table's last monster does.
    void SwapRemove(int index);
    void Clear();
    void Reserve(int count);

    Runner& At(int index) { return _runners[static_cast<std::size_t>(index)]; }
    int Count() const { return static_cast<int>(_runners.size()); }
    // Entries that chase through their own ChasePlayer (bosses, units of other kinds).
    int CustomCount() const { return _custom; }

    // One frame of every bound, non-idle entry: the step toward its target, and the turn.
    // Results are bit-identical to MonsterUnit::ChasePlayer, entry by entry in table order.
    void Run() const;

  private:
    void Unlink(std::size_t index);

    std::vector<Runner> _runners;
    std::vector<Link*> _links;  // parallel; null for custom entries
    int _custom = 0;
};

}  // namespace battle
