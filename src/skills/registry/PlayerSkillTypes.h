#pragma once
// The skill classes a configuration entry may name in its "type" field.
#include <memory>
#include <string_view>

#include "skills/registry/PlayerSkillBase.h"

namespace skills {

class PlayerSkillTypes {
  public:
    // Null for an unknown type (reported at the entry's "type") or a malformed entry.
    static std::unique_ptr<PlayerSkillBase> Load(const content::ConfigNode& entry);
    static bool IsKnown(std::string_view type);
};

}  // namespace skills
