#pragma once
// Moves and turns the hero from the stick every frame, aims him at a skill's target and plays
// his body and bow animations. Attached to the battle's hero at spawn.
namespace engine {
class Time;
class Transform;
}  // namespace engine

namespace battle {

class Player;

class HeroMotion {
  public:
    static constexpr float TurnRate = 10.0f;  // interpolation factor per second
    static constexpr float RunAnimationSpeedDivisor = 5.0f;

    // `time` null: the hero stands (no engine behind the scene).
    void Attach(Player& player, const engine::Time* time);
    void Detach();

    void Move();
    // Null: the hero turns with his movement again.
    void AimAt(engine::Transform* target);
    void PlayShotAnimation();
    // The run animation keeps pace with the speed stat.
    void UpdateRunAnimationSpeed();

  private:
    Player* _player = nullptr;
    const engine::Time* _time = nullptr;
};

}  // namespace battle
