#pragma once
// The developer panel (ImGui) over the game's developer-panel model: a battle of any chapter,
// monsters on or off, a boss at start, the next wave, granting a skill, the counters (monsters,
// hero health, frame time, draw calls), the window switches and saving the battle's replay.
#include <string>
#include <vector>

#include "model/PanelShield.h"
#include "model/PlayerSkillKey.h"

namespace frontend {

class DevPanel {
  public:
    struct View {
        const std::vector<int>* chapters = nullptr;  // chapter numbers, dungeons negative
        bool ready = false;                          // start-up done: a battle may start
        bool inBattle = false;
        int wave = 0;
        bool monstersEnabled = true;
        bool bossAtStart = false;
        int liveMonsters = 0;
        int drawnMonsters = 0;
        int heroHealth = 0;
        int heroMaxHealth = 0;
        double frameMs = 0.0;
        double renderMs = 0.0;
        int drawCalls = 0;
        int instances = 0;
        bool cameraShake = true;
        bool fullscreen = false;
        bool recording = false;                   // a battle's replay is being recorded
        const std::string* replayNote = nullptr;  // where the last one was saved, or why not
    };
    struct Requests {
        int startChapter = 0;  // 0: none
        bool toggleMonsters = false;
        bool toggleBossAtStart = false;
        int changeWave = 0;  // 0: none
        bool grantSkill = false;
        skills::PlayerSkillKey skill = skills::PlayerSkillKey::None;
        bool toggleShake = false;
        bool toggleFullscreen = false;
        bool saveReplay = false;  // the battle's replay, for a bug report
    };

    // Draws the panel; what the player pressed comes back.
    Requests Draw(const View& view);
    bool IsOpen() const { return _open; }
    void Toggle() { _open = !_open; }
    // Where it was drawn; cleared on a frame that does not draw it.
    PanelShield& Shield() { return _shield; }

  private:
    PanelShield _shield;
    int _selected = 1;
    int _skill = 0;
    bool _open = true;
};

}  // namespace frontend
