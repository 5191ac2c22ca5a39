/*
 * Reads the energy numbers into locals, checks their lower bounds and copies them out together
 * once the reader reports no failure.
 */
#include "economy/energy/EnergyConfig.h"

#include "core/ConfigReader.h"

namespace economy {
namespace {

int ReadAtLeast(const content::ConfigNode& node, int lowest, const char* expected) {
    const int value = node.AsInt();
    // A node that does not exist is not also reported as too low.
    if (node.Exists() && value < lowest) node.Fail(expected);
    return value;
}

}  // namespace

bool EnergyConfig::Load(content::ConfigReader& reader, EnergyConfig& out) {
    const content::ConfigNode root = reader.Root();
    const int cap = ReadAtLeast(root["MaxEnergyValue"], 1, "a positive energy cap");
    // EnergyController divides the time away by this period, so 0 must not get through.
    const int restore =
        ReadAtLeast(root["EnergyRestoreTime"], 1, "a positive number of minutes per unit");
    const int video = ReadAtLeast(root["AddEnergyFromAdValue"], 0, "an amount of 0 or more");
    if (!reader.Ok()) return false;
    out._maxEnergyValue = cap;
    out._energyRestoreTime = restore;
    out._addEnergyFromAdValue = video;
    return true;
}

}  // namespace economy
