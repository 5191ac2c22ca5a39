#pragma once
// A seeded player that presses at random: clicks at random points and on random reachable
// widgets through the widget model's hit test, keys and controller buttons through the UI
// navigator (back, pause, confirm, focus moves, Tab, the shoulders), the stick and the
// window's focus loss, through lobby, battles and their windows. After every
// frame it checks that the game can still be left by input; the first broken rule ends the run.
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiScreen.h"
#include "flow/UiCommand.h"
#include "play/chests/IChest.h"

namespace battle {
class GameSimulation;
}
namespace engine {
class Canvas;
class GameObject;
class Joystick;
class ScrollRect;
class Selectable;
}  // namespace engine

namespace monkey {

class MonkeyDriver {
  public:
    // Seconds of frozen game time under no window that takes a press: a soft lock.
    static constexpr double LockSeconds = 5.0;
    // Show and hide animations may overlap this long.
    static constexpr double OverlapSeconds = 1.0;

    MonkeyDriver(battle::GameSimulation& game, std::uint64_t seed);

    // Runs up to `frames` frames; the broken rule, or empty when every frame kept them all.
    std::string Run(int frames);

    int Frames() const { return _frames; }
    int Battles() const { return _battles; }
    int Commands() const { return _commands; }
    int Resizes() const { return _resizes; }
    const std::set<std::string>& WindowsSeen() const { return _windowsSeen; }

  private:
    void Act();
    void Click(engine::Vector2 screenPoint);
    // True when the command reached something.
    bool Command(flow::UiCommand command);
    void PlayEvent();
    void StartDrag();
    void ContinueDrag();
    void Resize();
    bool Reaches(const engine::Selectable* selectable);

    // A chest as a dying boss leaves one: the reward window needs only its opening.
    class Chest final : public battle::IChest {
      public:
        battle::ChestType GetChestType() const override { return battle::ChestType::BossChest; }
        void Initialize(engine::Transform&, engine::Vector3) override {}
        void ApplyChest(int) override {}
        void DestroyChest() override {}
        engine::Vector3 GetPosition() const override { return {}; }
    };
    void Observe();
    std::string Check();
    bool UnderWindow(const engine::GameObject& object, const engine::GameObject& window) const;

    battle::GameSimulation& _game;
    std::mt19937_64 _random;
    engine::UiScreen _screen;
    engine::UiFocus _focus;
    int _commands = 0;
    int _resizes = 0;
    Chest _chest;
    int _dragFrames = 0;  // frames left of the drag under way
    engine::Vector2 _dragPoint;
    engine::Vector2 _dragStep;  // screen units a frame
    const engine::Canvas* _dragCanvas = nullptr;
    engine::Handle<engine::Selectable> _dragged;
    engine::Handle<engine::ScrollRect> _dragScroll;
    engine::Joystick* _stick = nullptr;
    int _stickFrames = 0;  // frames the stick keeps its input
    int _frames = 0;
    int _battles = 0;
    bool _inBattle = false;
    int _errorsAtStart = 0;
    double _lastGameTime = 0.0;
    double _gameTimeMovedAt = 0.0;  // real seconds
    double _stackedSince = -1.0;    // real seconds; -1 while one holder at most is up
    std::vector<engine::GameObject*> _drawnWindows;  // bottom to top, this frame
    std::set<std::string> _windowsSeen;
};

}  // namespace monkey
