#pragma once
// Development aids behind one model, for the simulator's options and the window's panel:
// monsters on or off, a boss at battle start, granting a skill, changing the wave, the live
// monster and frame-rate counters, and (until a lobby exists) the choice of a chapter.
#include <string>
#include <utility>
#include <vector>

#include "container/Inject.h"
#include "model/PlayerSkillKey.h"
#include "play/states/IGameFlow.h"

namespace skills {
class PlayerSkillsController;
class SkillProvider;
}  // namespace skills

namespace battle {

class AllChaptersConfig;
class FpsController;
class MonstersController;
class WaveSpawnController;

class DeveloperPanel {
  public:
    QUILLON_INJECT(DeveloperPanel, WaveSpawnController& waveSpawnController,
                   MonstersController& monstersController, FpsController& fpsController,
                   skills::PlayerSkillsController& playerSkillsController,
                   skills::SkillProvider& skillProvider, AllChaptersConfig& allChaptersConfig,
                   battle::IGameFlow& gameFlow)
        : _waveSpawnController(waveSpawnController),
          _monstersController(monstersController),
          _fpsController(fpsController),
          _playerSkillsController(playerSkillsController),
          _skillProvider(skillProvider),
          _allChaptersConfig(allChaptersConfig),
          _gameFlow(gameFlow) {}

    // Regular batches are skipped while off; groups, mini-bosses and bosses still come.
    void SetMonstersEnabled(bool enabled);
    bool MonstersEnabled() const { return _monstersEnabled; }
    // Read when play starts: the battle goes straight into its first boss fight.
    void SetBossAtStart(bool enabled) { _bossAtStart = enabled; }
    bool BossAtStart() const { return _bossAtStart; }

    // Takes the skill as a level-up choice would (new, a level more, or its evolution). False,
    // with the reason in `error`, outside a battle or when the skill cannot be taken now.
    bool GrantSkill(skills::PlayerSkillKey key, std::string& error);
    // Moves the running battle to `wave` (1-based, as shown), second 0. False, with the reason
    // in `error`, outside a battle or for a wave the chapter does not have.
    bool ChangeWave(int wave, std::string& error);

    int LiveMonsters() const;
    int FramesPerSecond() const;
    int CurrentWave() const;
    bool IsInBattle() const;

    // Chapter numbers in key order (endless dungeons first, negative), with their title terms.
    std::vector<int> ChapterNumbers() const;
    std::vector<std::pair<int, std::string>> ChapterChoices() const;
    // Enters the battle of that chapter as the lobby's start does. False for a number that is
    // not a chapter (logged with the number).
    bool StartChapter(int chapterNumber);

    // Whether the lobby offers the developer's button and chapter choice. On by default (the
    // simulator and tests); a player's window turns it off before the game is built.
    static void SetToolsShown(bool shown) { ToolsShownFlag() = shown; }
    static bool ToolsShown() { return ToolsShownFlag(); }

  private:
    static bool& ToolsShownFlag() {
        static bool shown = true;
        return shown;
    }

    WaveSpawnController& _waveSpawnController;
    MonstersController& _monstersController;
    FpsController& _fpsController;
    skills::PlayerSkillsController& _playerSkillsController;
    skills::SkillProvider& _skillProvider;
    AllChaptersConfig& _allChaptersConfig;
    battle::IGameFlow& _gameFlow;
    bool _monstersEnabled = true;
    bool _bossAtStart = false;
};

}  // namespace battle
