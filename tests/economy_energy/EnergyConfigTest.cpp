/*
 * Checks that the energy settings in the content folder load and that bad settings are refused as
 * a whole. Load reads through a ConfigReader, so its result tells whether the settings were
 * accepted and the reader's error tells why not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigReader.h"
#include "economy/energy/EnergyConfig.h"

namespace economy {
namespace {

TEST(EnergyConfigTest, TheContentFileLoads) {
    content::ConfigReader reader =
        content::ConfigReader::FromFile(std::string(GROVE_CONTENT_DIR) + "/EnergyConfig.json");
    EnergyConfig config;
    ASSERT_TRUE(EnergyConfig::Load(reader, config)) << reader.Error();
    // Only the sign is checked, so the settings can be tuned without changing this test.
    EXPECT_GT(config.MaxEnergyValue(), 0);
    EXPECT_GT(config.EnergyRestoreTime(), 0);
}

TEST(EnergyConfigTest, BadValuesNameTheirPathAndLeaveTheAssetUntouched) {
    struct Case {
        const char* Text;
        const char* Path;
    };
    // Each row spoils one setting and keeps the others valid, so the path in the error can only
    // come from that one.
    const std::vector<Case> cases = {
        {R"({"MaxEnergyValue": 30, "EnergyRestoreTime": 0, "AddEnergyFromAdValue": 10})",
         "$.EnergyRestoreTime"},
        {R"({"MaxEnergyValue": 0, "EnergyRestoreTime": 5, "AddEnergyFromAdValue": 10})",
         "$.MaxEnergyValue"},
        {R"({"MaxEnergyValue": 30, "EnergyRestoreTime": 5, "AddEnergyFromAdValue": -1})",
         "$.AddEnergyFromAdValue"},
        {R"({"MaxEnergyValue": 30, "AddEnergyFromAdValue": 10})", "$.EnergyRestoreTime"},
        {R"({"MaxEnergyValue": "30", "EnergyRestoreTime": 5, "AddEnergyFromAdValue": 10})",
         "$.MaxEnergyValue"},
    };
    for (const Case& c : cases) {
        content::ConfigReader reader = content::ConfigReader::FromText(c.Text, "EnergyConfig.json");
        EnergyConfig config;
        EXPECT_FALSE(EnergyConfig::Load(reader, config)) << c.Text;
        EXPECT_NE(reader.Error().find(std::string("EnergyConfig.json: ") + c.Path),
                  std::string::npos)
            << reader.Error();
        // Some rows hold a valid period of 5, yet it still reads 0, so nothing is taken over until
        // every setting has passed.
        EXPECT_EQ(config.EnergyRestoreTime(), 0) << c.Text;
    }
}

}  // namespace
}  // namespace economy
