#pragma once
// Throws a fan of lava buckets on a reload; each pool burns the monsters standing in it at a
// fixed interval for a limited time. A level sets all six values.
#include <memory>
#include <vector>

#include "skills/buckets/BucketSkillBase.h"

namespace skills {

class LavaBucketPlayerSkill final : public BucketSkillBase {
  public:
    static std::unique_ptr<LavaBucketPlayerSkill> Load(const content::ConfigNode& node);

    void StartUsingSkill() override;
    void ContinueUsingSkill() override;
    void LevelUpSkill() override;
    void EvolveSkill() override;

  protected:
    float DrawSpread(int bucketsCount) const override;

  private:
    void LoadLevel();

    std::vector<float> _damageConfig;
    std::vector<float> _reloadConfig;
    std::vector<float> _lavaReloadConfig;
    std::vector<int> _bucketsCountConfig;
    std::vector<float> _rangeConfig;
    std::vector<float> _lavaLifeTimeConfig;
};

}  // namespace skills
