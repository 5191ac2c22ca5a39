#pragma once
// The stats the unit factory gives one new monster, mini-boss or boss.
namespace battle {

struct MonsterStats {
    float Health = 0.0f;
    float Damage = 0.0f;
    float Speed = 0.0f;  // before the monster's own re-draw at Init
    float AttackSpeed = 0.0f;
    float AttackRadius = 0.0f;
    float AttackDelay = 0.0f;
    float Exp = 0.0f;
};

}  // namespace battle
