#pragma once
// Keys of monster skills; nothing in the game reads them.
namespace skills {

enum class MonsterSkillKey { RaiseZombieMonsterSkill = 0 };

}  // namespace skills
