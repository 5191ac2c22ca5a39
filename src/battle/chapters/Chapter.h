#pragma once
// One chapter's authored battle: the monster kinds of every wave, its mini-bosses, bosses and
// special-group kinds, and the numbers that scale it (power correction, gold by wave band).
#include <string>
#include <vector>

#include "battle/chapters/MonsterSpawnConfig.h"
#include "economy/bank/ChapterGold.h"
#include "engine/scene/Object.h"
#include "model/ChapterName.h"

namespace battle {

class LevelView;

class Chapter : public engine::Object {
  public:
    Chapter() : engine::Object("Chapter") {}

    std::string ChapterName;  // localisation term of the title
    battle::ChapterName ChapterNameEnum = battle::ChapterName::MainLine;
    std::string LevelViewKey;                // names the level template in content
    battle::LevelView* LevelView = nullptr;  // bound by the level builder; null until then
    bool IsEndless = false;
    float ChestSpawnTime = 60.0f;        // seconds between battle chests
    int ChapterNumber = 1;               // negative for endless dungeons (-1 is the first)
    float PowerCorrectionFactor = 0.0f;  // percent added to the chapter power factor
    std::vector<double> ChapterGoldList;

    // Kinds are owned by the MonsterKindSet; these lists only point at them.
    std::vector<std::vector<MonsterSpawnConfig*>> MonsterConfigs;  // entry i = wave index i
    std::vector<MonsterSpawnConfig*> MiniBossConfigs;              // used in order, cyclically
    std::vector<MonsterSpawnConfig*> BossConfigs;                  // one per boss wave
    std::vector<MonsterSpawnConfig*> CircleMonstersConfigs;
    std::vector<MonsterSpawnConfig*> FlockMonstersConfigs;
    std::vector<MonsterSpawnConfig*> NestMonstersConfigs;

    // The bank's view of this chapter.
    economy::ChapterGold Gold() const { return {ChapterName, ChapterGoldList, IsEndless}; }

    // Authoring helpers.
    void ClearMonsterConfig();
    void AddWave();
    // A wave index outside the list changes nothing.
    void AddMonsterInWave(int wave, const std::vector<MonsterSpawnConfig*>& monster);
};

}  // namespace battle
