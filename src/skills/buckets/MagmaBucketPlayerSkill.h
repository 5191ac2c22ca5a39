#pragma once
// The evolution of the lava bucket: one fixed, stronger set of values, a slightly wider fan,
// and the steps between buckets and the pools' life on real time.
#include <memory>

#include "skills/buckets/BucketSkillBase.h"

namespace skills {

class MagmaBucketPlayerSkill final : public BucketSkillBase {
  public:
    static constexpr float ExtraSpread = 10.0f;  // degrees over the lava bucket's widest fan

    static std::unique_ptr<MagmaBucketPlayerSkill> Load(const content::ConfigNode& node);

    void StartUsingSkill() override;
    void ContinueUsingSkill() override { AttachReloadCheck(); }
    void LevelUpSkill() override {}
    void EvolveSkill() override {}

  protected:
    float DrawSpread(int bucketsCount) const override;
    bool UsesRealTime() const override { return true; }

  private:
    Values _config;
};

}  // namespace skills
