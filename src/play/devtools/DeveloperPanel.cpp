/*
 * Turns developer requests into calls on the battle's own controllers, keeping little state
 * itself. Actions on a running battle first check IsInBattle and give their refusal as text in
 * `error`, which stays untouched on success; StartChapter looks its number up and hands the
 * chapter to the game flow.
 */
#include "play/devtools/DeveloperPanel.h"

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/monsters/MonstersController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle/units/FpsController.h"
#include "engine/log/Log.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace battle {

void DeveloperPanel::SetMonstersEnabled(bool enabled) {
    // The panel's own copy is what MonstersEnabled reports, so a change made directly on the
    // spawner would not show there.
    _monstersEnabled = enabled;
    _waveSpawnController.SetMonstersEnabled(enabled);
}

bool DeveloperPanel::IsInBattle() const {
    // The second test also protects ChangeWave, which uses the current chapter without checking it
    // for null.
    return _gameFlow.InBattle() && _waveSpawnController.GetCurrentChapter() != nullptr;
}

bool DeveloperPanel::GrantSkill(skills::PlayerSkillKey key, std::string& error) {
    const std::string name(skills::ToString(key));
    if (!IsInBattle()) {
        error = "cannot grant " + name + ": no battle is running";
        return false;
    }
    skills::IPlayerSkill* skill = nullptr;
    // The provider hands the skill back through `skill`; a yes that leaves it null is refused as
    // well.
    if (!_skillProvider.IsValidSkill(key, skill) || !skill) {
        error = "cannot grant " + name + ": not configured, maxed, or waiting for its partner";
        return false;
    }
    _playerSkillsController.AddPlayerSkillInGame(skill);
    return true;
}

bool DeveloperPanel::ChangeWave(int wave, std::string& error) {
    if (!IsInBattle()) {
        error = "cannot change the wave: no battle is running";
        return false;
    }
    Chapter* chapter = _waveSpawnController.GetCurrentChapter();
    const int waves = static_cast<int>(chapter->MonsterConfigs.size());
    // With 20 waves, 1 to 20 pass while 0 and 21 are refused. An endless chapter has no upper
    // limit, so 21 passes there.
    if (wave < 1 || (!chapter->IsEndless && wave > waves)) {
        error = "cannot change the wave to " + std::to_string(wave) +
                ": the chapter has waves 1 to " + std::to_string(waves);
        return false;
    }
    // The spawner counts waves from zero: wave 10 as shown is index 9.
    _waveSpawnController.JumpToWave(wave - 1);
    return true;
}

int DeveloperPanel::LiveMonsters() const {
    return _monstersController.GetSpawnedMonstersBase().Count();
}

int DeveloperPanel::FramesPerSecond() const {
    return _fpsController.AverageFps();
}

int DeveloperPanel::CurrentWave() const {
    return _waveSpawnController.GetCurrentWave();
}

std::vector<int> DeveloperPanel::ChapterNumbers() const {
    std::vector<int> numbers;
    for (const auto& entry : _allChaptersConfig.ChaptersMap) numbers.push_back(entry.first);
    return numbers;
}

// Walks the same map as ChapterNumbers, so equal positions in the two lists mean the same chapter.
std::vector<std::pair<int, std::string>> DeveloperPanel::ChapterChoices() const {
    std::vector<std::pair<int, std::string>> choices;
    for (const auto& [number, chapter] : _allChaptersConfig.ChaptersMap)
        choices.emplace_back(number, chapter->ChapterName);
    return choices;
}

bool DeveloperPanel::StartChapter(int chapterNumber) {
    Chapter* chapter = _allChaptersConfig.Find(chapterNumber);
    if (!chapter) {
        engine::Log::Error("developer panel: there is no chapter " + std::to_string(chapterNumber));
        return false;
    }
    // The game flow's answer is passed on as it is; only an unknown number is logged here.
    return _gameFlow.ChapterChosen(chapter);
}

}  // namespace battle
