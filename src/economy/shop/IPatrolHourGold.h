#pragma once
// What one hour of patrol pays in gold now; the shop prices patrol-hour goods by it. The
// battle rewards above the economy compute it from the player's progress.
namespace economy {

class IPatrolHourGold {
  public:
    virtual ~IPatrolHourGold() = default;
    virtual int CalculatePatrolGoldInHour() = 0;
};

}  // namespace economy
