/*
 * Checks how the rating database config is read from JSON: good text fills the config, and bad
 * text is refused with an error that names the offending place. The helpers assemble small JSON
 * documents from their parts, so each case differs from a valid config in one point.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigReader.h"
#include "services/rating/DataBaseConfigReader.h"

namespace services::testing {
namespace {

// Parsing and validation both have to succeed; when parsing fails, the && skips the config reader
// and leaves `out` untouched. The error is copied in either case. The name given to FromText is
// the prefix that error messages carry.
bool Load(const std::string& text, save::DataBaseConfig& out, std::string& error) {
    content::ConfigReader reader = content::ConfigReader::FromText(text, "DataBaseConfig.json");
    const bool ok = reader.Ok() && DataBaseConfigReader::Load(reader, out);
    error = reader.Error();
    return ok;
}

// Values are pasted in without JSON escaping. Slashes and dots are fine, but a quote or backslash
// would change the document itself.
std::string Entry(const std::string& mode, const std::string& name, const std::string& value) {
    return R"({"DatabaseChapterNameRaiting": ")" + mode + R"(", "NamePlayer": ")" + name +
           R"(", "NameSavefield": ")" + value + R"("})";
}

// `entries` is the inside of the array: one Entry, or several joined by commas.
std::string Config(const std::string& main, const std::string& entries) {
    return R"({"DATABASENAME_MAIN": ")" + main + R"(", "RaitingDatabases": [)" + entries + "]}";
}

TEST(DataBaseConfigReaderTest, ReadsTheNodeNamesAndRatingEntries) {
    save::DataBaseConfig config;
    std::string error;
    ASSERT_TRUE(
        Load(Config("players", Entry("EndlessAncientForest", "Name", "Wave")), config, error))
        << error;
    EXPECT_EQ(config.DATABASENAME_MAIN, "players");
    const save::Raitingdatabase* entry = config.FindRating("EndlessAncientForest");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->NamePlayer, "Name");
    EXPECT_EQ(entry->NameSavefield, "Wave");
}

TEST(DataBaseConfigReaderTest, TheGameContentLoads) {
    // Reads the shipped file, so an edit to the content that breaks the rules fails here.
    content::ConfigReader reader = content::ConfigReader::FromFile(std::string(GROVE_CONTENT_DIR) +
                                                                   "/rating/DataBaseConfig.json");
    save::DataBaseConfig config;
    ASSERT_TRUE(reader.Ok() && DataBaseConfigReader::Load(reader, config)) << reader.Error();
    EXPECT_NE(config.FindRating("EndlessAncientForest"), nullptr);
}

// Every name becomes a database path segment, so none may reach outside its node.
TEST(DataBaseConfigReaderTest, RefusesNamesThatAreNotOneSegmentAndKeepsTheOldConfig) {
    // `where` is the JSON path the error has to report, and `what` names the case in failure
    // output.
    struct Case {
        const char* what;
        std::string text;
        const char* where;
    };
    // The path shows which rule spoke. A repeated mode is blamed on the second entry, index 1, and
    // equal fields on the value field. "AvatarId" is refused as a value field because rating rows
    // already keep the avatar under that child.
    const Case cases[] = {
        {"main name with a slash", Config("players/x", Entry("EndlessAncientForest", "N", "W")),
         "$.DATABASENAME_MAIN"},
        {"main name that climbs", Config("..", Entry("EndlessAncientForest", "N", "W")),
         "$.DATABASENAME_MAIN"},
        {"empty value field", Config("p", Entry("EndlessAncientForest", "N", "")),
         "$.RaitingDatabases[0].NameSavefield"},
        {"name field with a slash", Config("p", Entry("EndlessAncientForest", "a/b", "W")),
         "$.RaitingDatabases[0].NamePlayer"},
        {"unknown mode", Config("p", Entry("Endless", "N", "W")),
         "$.RaitingDatabases[0].DatabaseChapterNameRaiting"},
        {"value field that is the avatar child", Config("p", Entry("MainLine", "N", "AvatarId")),
         "$.RaitingDatabases[0]"},
        {"one field for both", Config("p", Entry("MainLine", "Same", "Same")),
         "$.RaitingDatabases[0].NameSavefield"},
        {"a mode twice",
         Config("p", Entry("MainLine", "N", "W") + "," + Entry("MainLine", "N", "W")),
         "$.RaitingDatabases[1].DatabaseChapterNameRaiting"},
        {"no list", R"({"DATABASENAME_MAIN": "p"})", "$.RaitingDatabases"},
    };
    for (const Case& c : cases) {
        // A fresh config for each case, with a marker value that a partly applied load would
        // overwrite.
        save::DataBaseConfig config;
        config.DATABASENAME_MAIN = "kept";
        std::string error;
        EXPECT_FALSE(Load(c.text, config, error)) << c.what;
        // The closing ": " makes the path match in full: "$.RaitingDatabases[0]: " is not found in
        // an error about "$.RaitingDatabases[0].NameSavefield: ".
        EXPECT_NE(error.find(std::string("DataBaseConfig.json: ") + c.where + ": "),
                  std::string::npos)
            << c.what << ": " << error;
        EXPECT_EQ(config.DATABASENAME_MAIN, "kept") << c.what;
    }
}

}  // namespace
}  // namespace services::testing
