/*
 * Drives MetaExperience against the save system that the fixture starts. Begin writes a level and
 * exp into the save, builds the object, lets it read them in Initialize and only then attaches the
 * recording callbacks. AddMetaExp stores the new values, then raises one level-up event per
 * threshold passed and one exp event per call. The thresholds are 1000, 6000, 11000 and so on, and
 * the stored level counts how many were passed.
 */
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "battle/stats/MetaExperience.h"
#include "save/SaveFixture.h"

namespace battle {
namespace {

using LevelUp = std::tuple<int, int, int>;

class MetaExperienceTest : public save::testing::SaveFixture {
  protected:
    MetaExperience& Begin(int storedLevel = 0, float storedExp = 0.0f) {
        save::SaveSystem& system = Start();
        EXPECT_TRUE(system.IsLoaded());
        // Both values must be in the save before Initialize reads them.
        system.SetValue(save::NameField::PlayerMetaLevel, storedLevel);
        system.SetValue(save::NameField::PlayerMetaExp, storedExp);
        _meta = std::make_unique<MetaExperience>(system);
        _meta->Initialize();
        _meta->OnMetaLevelUp.AddCallback([this](int shown, int passed, int next) {
            _levelUps.emplace_back(shown, passed, next);
        });
        _meta->OnChangedMetaExpPlayer.AddCallback([this](float exp) { _changes.push_back(exp); });
        return *_meta;
    }

    std::unique_ptr<MetaExperience> _meta;
    std::vector<LevelUp> _levelUps;
    std::vector<float> _changes;
};

TEST_F(MetaExperienceTest, ThresholdsRiseInStepsOfFiveThousand) {
    struct Case {
        float Gain;
        int Level;
    };
    // The running totals are 999, 1000, 5999, 6000, 11000 and 15999: a level rises on reaching its
    // threshold exactly, and 15999 is still one short of level 4.
    const std::vector<Case> cases = {{999, 0}, {1, 1}, {4999, 1}, {1, 2}, {5000, 3}, {4999, 3}};
    MetaExperience& meta = Begin();
    for (const Case& c : cases) {
        meta.AddMetaExp(c.Gain);
        EXPECT_EQ(meta.PlayerMetaLevel(), c.Level) << "at exp " << meta.PlayerMetaExp();
    }
    // The first number is the level as shown, the stored level plus one; the other two are the
    // threshold just passed and the next one.
    EXPECT_EQ(_levelUps,
              (std::vector<LevelUp>{{2, 1000, 6000}, {3, 6000, 11000}, {4, 11000, 16000}}));
    EXPECT_EQ(_changes.size(), cases.size());
}

TEST_F(MetaExperienceTest, OneLargeGainRaisesEveryLevelPassedAndOneExpChange) {
    MetaExperience& meta = Begin();
    meta.AddMetaExp(12000.0f);
    EXPECT_EQ(_levelUps,
              (std::vector<LevelUp>{{2, 1000, 6000}, {3, 6000, 11000}, {4, 11000, 16000}}));
    EXPECT_EQ(_changes, std::vector<float>{12000.0f});
    EXPECT_EQ(_system->GetValue<int>(save::NameField::PlayerMetaLevel), 3);
    EXPECT_EQ(_system->GetValue<float>(save::NameField::PlayerMetaExp), 12000.0f);
}

TEST_F(MetaExperienceTest, ValuesAreStoredBeforeTheEventsAreRaised) {
    MetaExperience& meta = Begin();
    // Stays empty if the event never comes, so the comparison with 1 fails in that case too.
    std::optional<int> storedAtEvent;
    meta.OnMetaLevelUp.AddCallback([&](int, int, int) {
        storedAtEvent = _system->GetValue<int>(save::NameField::PlayerMetaLevel);
    });
    meta.AddMetaExp(1000.0f);
    EXPECT_EQ(storedAtEvent, 1);
}

TEST_F(MetaExperienceTest, InitializeReadsTheStoredLevelAndExp) {
    MetaExperience& meta = Begin(2, 7500.5f);
    EXPECT_EQ(meta.PlayerMetaLevel(), 2);
    EXPECT_EQ(meta.PlayerMetaExp(), 7500.5f);
    meta.AddMetaExp(0.0f);  // no level, still one report
    EXPECT_TRUE(_levelUps.empty());
    EXPECT_EQ(_changes, std::vector<float>{7500.5f});
}

TEST_F(MetaExperienceTest, MetaInformationIsShownLevelBarAndTruncatedExp) {
    struct Case {
        int Level;
        float Exp;
        std::array<int, 4> Expected;
    };
    // The bar of level n runs from 1000 + 5000 * (n - 1) to 5000 above that: level 3 gives 11000
    // to 16000. Level 0 is the exception and runs from 0 to 1000. The exp loses its fraction,
    // 250.9 becoming 250.
    for (const Case& c : std::vector<Case>{{0, 250.9f, {1, 0, 1000, 250}},
                                           {1, 1000.0f, {2, 1000, 6000, 1000}},
                                           {3, 12345.6f, {4, 11000, 16000, 12345}}}) {
        _levelUps.clear();
        MetaExperience& meta = Begin(c.Level, c.Exp);
        EXPECT_EQ(meta.GetMetaInformation(), c.Expected) << "level " << c.Level;
    }
}

}  // namespace
}  // namespace battle
