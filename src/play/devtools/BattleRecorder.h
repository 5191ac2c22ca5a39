#pragma once
// Records the battle being played as a Replay: the start (random state, clocks, the profile's
// battle fields), then around every engine frame the frame time and the stick, the buttons
// pressed and developer actions taken between frames, and a byte of the world's hash after
// the frame. The driver (simulator or window) calls Snapshot before it starts the battle,
// Begin once it has, BeforeFrame / AfterFrame around each frame, and Finish at the end.
// Frames go into storage reserved for an hour of 60 Hz play: recording allocates nothing per
// frame until then.
#include <cstdint>
#include <optional>
#include <string>

#include "battle/replay/Replay.h"
#include "battle/replay/WorldHash.h"
#include "engine/ui/Button.h"

namespace engine {
class Engine;
class Joystick;
}  // namespace engine
namespace olm::quillon {
class Container;
}

namespace battle {

class BattleRecorder final : public engine::Button::ClickObserver {
  public:
    BattleRecorder(olm::quillon::Container& container, engine::Engine& engine,
                   engine::Joystick& joystick, std::uint64_t contentVersion, std::uint64_t seed);
    ~BattleRecorder() override;
    BattleRecorder(const BattleRecorder&) = delete;
    BattleRecorder& operator=(const BattleRecorder&) = delete;

    // The state the battle starts from (a replay without frames): taken before whatever
    // starts the battle runs.
    Replay Snapshot(int chapter, bool monstersEnabled, bool bossAtStart) const;
    void Begin(Replay header);
    bool IsRecording() const { return _recording; }
    int FrameCount() const { return static_cast<int>(_replay.frames.size()); }

    void BeforeFrame(float deltaSeconds);
    void AfterFrame();
    void Action(ReplayEvent::Kind kind, std::uint32_t value);
    void ButtonClicked(engine::Button& button) override;

    // The replay so far (a bug report mid-battle). Final hashes are the world's after the last
    // frame recorded.
    Replay Current() const;
    // Ends the recording; `summary` is the run's reproducible summary.
    Replay Finish(std::string summary);

    // The save fields a battle reads, copied into a replay's profile.
    static constexpr const char* ProfileFields[] = {
        "PermanentSkills",      "PlayerEquipment",      "PlayerResources",
        "PlayerMetaLevel",      "PlayerMetaExp",        "PlayerTalents",
        "MaxChapterNumber",     "CurrentChapterNumber", "CurrentChapterWaveRecord",
        "EndlessWaveRecordMap", "TutorialStep"};

  private:
    olm::quillon::Container& _container;
    engine::Engine& _engine;
    engine::Joystick& _joystick;
    WorldHash _hash;
    std::uint64_t _contentVersion;
    std::uint64_t _seed;
    Replay _replay;
    bool _recording = false;
    bool _inFrame = false;
    // After the last frame: what a battle left between frames tears down is not its end.
    std::uint64_t _lastHash = 0;
};

}  // namespace battle
