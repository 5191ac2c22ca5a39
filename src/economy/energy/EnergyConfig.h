#pragma once
// The energy meter's tuning: cap, minutes per restored unit and the reward of one video. Read
// from content/EnergyConfig.json.
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace economy {

class EnergyConfig : public engine::Object {
  public:
    EnergyConfig() : engine::Object("EnergyConfig") {}

    int MaxEnergyValue() const { return _maxEnergyValue; }
    int EnergyRestoreTime() const { return _energyRestoreTime; }  // minutes, positive
    int AddEnergyFromAdValue() const { return _addEnergyFromAdValue; }

    // All three are required: the cap and the restore time positive, the video amount not
    // negative. Leaves `out` untouched on failure.
    static bool Load(content::ConfigReader& reader, EnergyConfig& out);

  private:
    int _maxEnergyValue = 0;
    int _energyRestoreTime = 0;
    int _addEnergyFromAdValue = 0;
};

}  // namespace economy
