/*
 * Drives the hero's view from stick input. Move shifts the view's own transform, then turns the
 * body, or the view itself if there is no separate body. A target set through AimAt takes over the
 * facing, so the hero can walk one way and look another. Attach must come first; until then the
 * calls have no effect.
 */
#include "battle/player/HeroMotion.h"

#include <algorithm>

#include "battle/player/Player.h"
#include "battle/player/PlayerView.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {

// Component-wise interpolation along the shorter arc, renormalised.
engine::Quaternion LerpRotation(engine::Quaternion a, engine::Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negation are the same rotation, so a negative dot product means
    // flipping b gives the shorter way round.
    const float sign = engine::Quaternion::Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    engine::Quaternion q(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                         a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t);
    return q.Normalized();
}

engine::Quaternion SlerpRotation(engine::Quaternion a, engine::Quaternion b, float t) {
    return engine::Quaternion::SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

void HeroMotion::Attach(Player& player, const engine::Time* time) {
    _player = &player;
    _time = time;
}

void HeroMotion::Detach() {
    _player = nullptr;
    _time = nullptr;
}

// Stick input scales with Speed and frame time, so the distance covered doesn't depend on frame
// rate. A missing joystick counts as a centred one.
void HeroMotion::Move() {
    if (!_player || !_player->PlayerView || !_time) return;
    PlayerView& view = *_player->PlayerView;
    const float h = view.Joystick ? view.Joystick->Horizontal() : 0.0f;
    const float v = view.Joystick ? view.Joystick->Vertical() : 0.0f;
    view.LastInput = {h, v};
    const float dt = _time->DeltaTime();
    const engine::Vector3 move{h * _player->Speed * dt, 0.0f, v * _player->Speed * dt};
    view.GetTransform().Translate(move);

    engine::Transform& body = view.Body ? *view.Body : view.GetTransform();
    if (engine::Transform* aim = view.AimTarget.Get()) {
        engine::Vector3 toTarget = aim->Position() - body.Position();
        // A target at the body's own position gives no direction to look along, so the rotation
        // stays as it is.
        if (toTarget.SqrMagnitude() > 1e-12f)
            body.SetRotation(LerpRotation(
                body.Rotation(), engine::Quaternion::LookRotation(toTarget), dt * TurnRate));
    } else if ((h != 0.0f || v != 0.0f) && move.SqrMagnitude() > 1e-12f) {
        // The blend factor is dt times TurnRate: a 0.02 s frame turns a fifth of the remaining
        // way, and from 0.1 s the clamp makes it a full turn.
        body.SetRotation(
            SlerpRotation(body.Rotation(), engine::Quaternion::LookRotation(move), dt * TurnRate));
    }
    // Walking is judged by the actual step, so a held stick with zero frame time or zero Speed
    // shows the hero standing.
    if (view.BodyAnimator)
        view.BodyAnimator->SetBool(PlayerView::WalkHash, move.SqrMagnitude() >= 1e-10f);
}

void HeroMotion::AimAt(engine::Transform* target) {
    if (_player && _player->PlayerView) _player->PlayerView->AimTarget = target;
}

void HeroMotion::PlayShotAnimation() {
    if (!_player || !_player->PlayerView) return;
    PlayerView& view = *_player->PlayerView;
    if (view.BodyAnimator) view.BodyAnimator->SetTrigger(PlayerView::ShotHash);
    if (view.BowAnimator) view.BowAnimator->SetTrigger(PlayerView::ShotHash);
}

// Speed 5 plays the animation at rate 1, speed 10 at 2. Speed changes must be followed by this
// call, as Move doesn't refresh the rate.
void HeroMotion::UpdateRunAnimationSpeed() {
    if (_player && _player->PlayerView && _player->PlayerView->BodyAnimator)
        _player->PlayerView->BodyAnimator->SetSpeed(_player->Speed / RunAnimationSpeedDivisor);
}

}  // namespace battle
