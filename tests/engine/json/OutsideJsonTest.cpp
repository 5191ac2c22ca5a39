/*
 * Checks a JSON parser that reports faults as a result with a message and a path, and that limits
 * how deeply values may nest. The tests cover refused texts, accepted texts right up to the limit,
 * and the separate depth check for values that are already parsed.
 */
#include "engine/json/OutsideJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::OutsideJson;

// Nested(2) gives [[1]]. An inner object or array adds its own level, so Nested(3, "{}") is four
// deep.
std::string Nested(std::size_t levels, const std::string& inner = "1") {
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

TEST(OutsideJson, RejectsFaultsWithTheReasonAndTheJsonPath) {
    std::string deepestPath = "$.a";
    // The object is level 1 and the first array, at $.a, is level 2. The array that breaks the
    // limit is the 64th, reached through 63 index steps, hence one step fewer than MaxDepth.
    for (std::size_t i = 0; i + 1 < OutsideJson::MaxDepth; ++i) deepestPath += "[0]";
    struct Case {
        const char* name;
        std::string text;
        std::string expected;  // a part of the message
    };
    const Case cases[] = {
        {"number beyond double", R"({"Waves": [{"Count": 3}, {"Count": 1e999}]})",
         "number overflow parsing '1e999' at $.Waves[1].Count"},
        {"negative overflow", "[-1e400]", "number overflow parsing '-1e400' at $[0]"},
        {"one level too deep", R"({"a": )" + Nested(OutsideJson::MaxDepth) + "}",
         "nested deeper than 64 levels at " + deepestPath},
        {"thousands of levels", Nested(8000), "nested deeper than 64 levels at $[0][0]"},
        {"odd key is quoted", R"({"UI/Bad key": [1, 2, tru]})", R"(at $["UI/Bad key"][2])"},
        {"cut short", R"({"a": [1, 2)", "at $.a[2]"},
        {"empty, without the library's tag", "", "syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OutsideJson::Result parsed = OutsideJson::Parse(c.text);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_TRUE(parsed.Value.is_null()) << "a failed parse leaves no half-read value";
        EXPECT_NE(parsed.Error.find(c.expected), std::string::npos) << parsed.Error;
        // The library's own exception tag must not leak into the message.
        EXPECT_EQ(parsed.Error.find("[json.exception"), std::string::npos) << parsed.Error;
    }
}

TEST(OutsideJson, AcceptsEverythingUpToTheBound) {
    for (const std::string& text :
         {Nested(OutsideJson::MaxDepth), std::string(R"({"a": 1e308, "b": [true, null, "x"]})"),
          std::string("7"), Nested(3, "{}")}) {
        SCOPED_TRACE(text.substr(0, 40));
        const OutsideJson::Result parsed = OutsideJson::Parse(text);
        EXPECT_TRUE(parsed.Ok()) << parsed.Error;
        EXPECT_EQ(parsed.Value, nlohmann::json::parse(text));
    }
    // The limit is inclusive: with 2, two levels pass and three fail.
    EXPECT_FALSE(OutsideJson::Parse(Nested(3), 2).Ok());
    EXPECT_TRUE(OutsideJson::Parse(Nested(2), 2).Ok());
}

TEST(OutsideJson, WithinDepthCountsObjectsAndArraysWithoutRecursing) {
    nlohmann::json deep = 1;
    // Moving the value into each wrapper avoids copying the growing tree. At 200000 levels, a
    // check that called itself once per level could exhaust the stack.
    for (int i = 0; i < 200000; ++i) {
        nlohmann::json wrapper = nlohmann::json::array();
        wrapper.push_back(std::move(deep));
        deep = std::move(wrapper);
    }
    EXPECT_FALSE(OutsideJson::WithinDepth(deep));

    const nlohmann::json exact = nlohmann::json::parse(Nested(OutsideJson::MaxDepth));
    EXPECT_TRUE(OutsideJson::WithinDepth(exact));
    EXPECT_FALSE(OutsideJson::WithinDepth(exact, OutsideJson::MaxDepth - 1));
    // A plain value has depth 0, while an empty object already counts as one level.
    EXPECT_TRUE(OutsideJson::WithinDepth(nlohmann::json("text"), 0));
    EXPECT_FALSE(OutsideJson::WithinDepth(nlohmann::json::object(), 0));
    // Siblings do not add up: the array and the inner object both sit at level 2.
    EXPECT_TRUE(OutsideJson::WithinDepth(nlohmann::json::parse(R"({"a": [1], "b": {"c": 2}})"), 2));
}

}  // namespace
