#pragma once
// Reads a skill's configured values: per-level lists (one entry per level, at least
// maxSkillLevel of them) and single values, each with its bound, reporting faults at the node.
#include <vector>

namespace content {
class ConfigNode;
}

namespace skills {

class SkillValueReader {
  public:
    // Positive numbers.
    static std::vector<float> Floats(const content::ConfigNode& node, int levels);
    // Whole numbers of at least `minimum`.
    static std::vector<int> Ints(const content::ConfigNode& node, int levels, int minimum);
    static float Float(const content::ConfigNode& node);
    static int Int(const content::ConfigNode& node, int minimum);
    // An optional positive number of a view template.
    static float OptionalFloat(const content::ConfigNode& parent, const char* key, float fallback);
};

}  // namespace skills
