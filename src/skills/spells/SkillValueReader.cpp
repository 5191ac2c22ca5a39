/*
 * Reads skill values from config nodes and reports those out of bounds at the node that holds
 * them. The list readers check the list's shape first, then pass each entry through the
 * single-value reader, so both follow the same bounds.
 */
#include "skills/spells/SkillValueReader.h"

#include <string>

#include "core/ConfigReader.h"

namespace skills {

namespace {

// False only when the node is no list. A short list is reported yet still read: with 5 levels and
// 3 entries the caller gets 3 values, so the result's size may be below `levels`.
bool CheckList(const content::ConfigNode& node, int levels) {
    if (!node.IsArray()) {
        node.Fail("a list with one value per level");
        return false;
    }
    if (static_cast<int>(node.Size()) < levels)
        node.Fail("at least maxSkillLevel (" + std::to_string(levels) + ") entries");
    return true;
}

}  // namespace

std::vector<float> SkillValueReader::Floats(const content::ConfigNode& node, int levels) {
    std::vector<float> values;
    if (!CheckList(node, levels)) return values;
    for (std::size_t i = 0; i < node.Size(); ++i) values.push_back(Float(node.At(i)));
    return values;
}

std::vector<int> SkillValueReader::Ints(const content::ConfigNode& node, int levels, int minimum) {
    std::vector<int> values;
    if (!CheckList(node, levels)) return values;
    for (std::size_t i = 0; i < node.Size(); ++i) values.push_back(Int(node.At(i), minimum));
    return values;
}

float SkillValueReader::Float(const content::ConfigNode& node) {
    const float value = node.AsFloat();
    // Written as a negation so that NaN, which fails every comparison, is reported too.
    if (node.Exists() && !(value > 0.0f)) node.Fail("a positive number");
    return value;
}

int SkillValueReader::Int(const content::ConfigNode& node, int minimum) {
    const int value = node.AsInt();
    if (node.Exists() && value < minimum)
        node.Fail("a whole number of at least " + std::to_string(minimum));
    return value;
}

float SkillValueReader::OptionalFloat(const content::ConfigNode& parent, const char* key,
                                      float fallback) {
    const content::ConfigNode node = parent.Optional(key);
    // Only a missing key yields the fallback, which is not checked; a present 0 is reported, not
    // replaced.
    if (!node.Exists()) return fallback;
    return Float(node);
}

}  // namespace skills
