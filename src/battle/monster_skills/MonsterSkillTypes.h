#pragma once
// The boss skill classes content may name in "type", and the loader that builds one.
#include <memory>
#include <string_view>

#include "battle/monster_skills/MonsterSkillBase.h"

namespace content {
class ConfigNode;
}

namespace skills {

class MonsterSkillTypes {
  public:
    static bool IsKnown(std::string_view type);
    // Null with the fault recorded in the entry's reader (an unknown "type" included).
    static std::unique_ptr<MonsterSkillBase> Load(const content::ConfigNode& entry);
};

}  // namespace skills
