/*
 * Checks the JSON configuration reader on texts held in the tests and on a path that does not
 * exist. Each test builds a reader, walks from its root by key and index, and converts to a type
 * at the end of the walk. A fault on the way does not stop the walk; it is kept in the reader, so
 * Ok and Error are asked after the conversions.
 */
#include "core/ConfigReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using content::ConfigReader;

TEST(ConfigReader, ReadsTypedValuesAlongPaths) {
    auto reader = ConfigReader::FromText(R"({"waves":[{"count":3,"speed":1.5,"name":"a"}],
                                             "endless":true})",
                                         "chapters.json");
    auto root = reader.Root();
    ASSERT_EQ(root["waves"].Size(), 1u);
    auto wave = root["waves"].At(0);
    EXPECT_EQ(wave["count"].AsInt(), 3);
    EXPECT_DOUBLE_EQ(wave["speed"].AsDouble(), 1.5);
    EXPECT_EQ(wave["name"].AsString(), "a");
    EXPECT_TRUE(root["endless"].AsBool());
    // The fallback is taken and the reader stays Ok, where a missing key reached through brackets
    // is an error.
    EXPECT_EQ(root.Optional("absent").AsInt(7), 7);
    EXPECT_TRUE(reader.Ok()) << reader.Error();
}

TEST(ConfigReader, NamesTheFileThePathAndTheFault) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // One walk, waves, first element, count, runs over all rows, and each row breaks it at a
    // different point. 4294967296 is 2^32, a whole number that no 32-bit integer holds, so it gets
    // the range message and not the type one.
    const Case cases[] = {
        {R"({"waves":[{"count":"three"}]})",
         "chapters.json: $.waves[0].count: expected a whole number, found a string"},
        {R"({"waves":[{}]})", "chapters.json: $.waves[0].count: missing"},
        {R"({"waves":{"count":1}})", "chapters.json: $.waves: expected an array, found an object"},
        {R"({"waves":[{"count":4294967296}]})",
         "chapters.json: $.waves[0].count: expected a whole number within 32 bits"},
        {R"({"waves":[)", "chapters.json: not valid JSON"},
        {R"({"waves":[{"count":1e999}]})",
         "chapters.json: not valid JSON (number overflow parsing '1e999' at $.waves[0].count)"},
        {R"({"waves":)" + std::string(10000, '[') + std::string(10000, ']') + "}",
         "chapters.json: not valid JSON (nested deeper than 64 levels at $.waves[0][0]"},
    };
    for (const Case& c : cases) {
        auto reader = ConfigReader::FromText(c.text, "chapters.json");
        auto root = reader.Root();
        (void)root["waves"].At(0)["count"].AsInt();
        EXPECT_FALSE(reader.Ok()) << c.text.substr(0, 60);
        // rfind from position 0 is a prefix test, which lets a row give only the start of a long
        // message, such as the nesting path cut after two levels.
        EXPECT_EQ(reader.Error().rfind(c.expected, 0), 0u) << reader.Error();
    }
}

TEST(ConfigReader, AFloatBeyondItsRangeIsAnErrorNotInfinity) {
    // Both numbers fit a double, so the text parses; the narrowing to float is what fails and
    // yields 0.
    for (const char* text : {R"({"speed": 1e39})", R"({"speed": -1e300})"}) {
        auto reader = ConfigReader::FromText(text, "units.json");
        EXPECT_EQ(reader.Root()["speed"].AsFloat(), 0.0f) << text;
        EXPECT_EQ(reader.Error(),
                  "units.json: $.speed: expected a number within float range, found a number");
    }
    // 3.4e38 lies just under the largest float. 1e-300 is too small for a float and becomes 0,
    // which is not an error.
    auto reader = ConfigReader::FromText(R"({"speed": 3.4e38, "tiny": 1e-300})", "units.json");
    EXPECT_FLOAT_EQ(reader.Root()["speed"].AsFloat(), 3.4e38f);
    EXPECT_EQ(reader.Root()["tiny"].AsFloat(), 0.0f);
    EXPECT_TRUE(reader.Ok()) << reader.Error();
}

TEST(ConfigReader, AMissingFileIsAnError) {
    auto reader = ConfigReader::FromFile("/nonexistent/grove/config.json");
    EXPECT_FALSE(reader.Ok());
    EXPECT_NE(reader.Error().find("cannot be opened"), std::string::npos);
}

}  // namespace
