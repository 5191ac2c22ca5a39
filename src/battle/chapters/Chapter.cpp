/*
 * Edits a chapter's wave list from code: waves are appended empty, then filled by zero-based
 * index.
 */
#include "battle/chapters/Chapter.h"

#include "engine/log/Log.h"

namespace battle {

void Chapter::ClearMonsterConfig() {
    MonsterConfigs.clear();
}

void Chapter::AddWave() {
    engine::Log::Info("Add wave");
    MonsterConfigs.emplace_back();
}

void Chapter::AddMonsterInWave(int wave, const std::vector<MonsterSpawnConfig*>& monster) {
    if (wave < 0 || wave >= static_cast<int>(MonsterConfigs.size())) return;
    auto& list = MonsterConfigs[static_cast<std::size_t>(wave)];
    // Appends to the kinds already there, so repeating a call adds duplicates.
    list.insert(list.end(), monster.begin(), monster.end());
}

}  // namespace battle
