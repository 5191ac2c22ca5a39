/*
 * Checks the table of default values and the key names it must match. The shipped asset has to
 * load in full, while broken assets go through FromText() and must give an error with the file
 * name, the JSON path and what was expected. The names and the enum are checked against each other
 * because saved tables are keyed by name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "save/NameField.h"
#include "save/SaveFieldData.h"

namespace save {
namespace {

// A table with no key missing. Each bad case alters it in one place, so the error can only be
// about that place.
nlohmann::json CompleteFields() {
    nlohmann::json fields = nlohmann::json::object();
    for (std::string_view name : NameFieldNames) fields[std::string(name)] = "";
    return fields;
}

TEST(SaveFieldDataTest, ContentAssetHasADefaultForEveryKey) {
    SaveFieldData::LoadResult loaded = SaveFieldData::Load(SaveFieldData::DefaultFile());
    ASSERT_TRUE(loaded.Ok()) << loaded.Error;
    EXPECT_EQ(loaded.Data.SaveFields().size(), NameFieldCount);
}

TEST(SaveFieldDataTest, NameFieldNamesRoundTripAndKeepTheirValues) {
    EXPECT_EQ(ToString(NameField::IsSoundEnabled), "IsSoundEnabled");
    EXPECT_EQ(ToString(NameField::TimeLastLoginGame), "TimeLastLoginGame");
    EXPECT_EQ(ToString(NameField::PlayerId), "PlayerId");
    // Adding or removing an enumerator before PlayerId would shift this number and fail here.
    EXPECT_EQ(static_cast<int>(NameField::PlayerId), 39);
    // Ties the name table to the enum: the name at index i must give the enumerator at i, so both
    // have to keep the same order.
    for (std::size_t i = 0; i < NameFieldCount; ++i)
        EXPECT_EQ(NameFieldFromString(NameFieldNames[i]), NameFieldAt(i));
    // The lookup is case-sensitive, and an unknown name gives an empty result rather than some
    // default field.
    EXPECT_EQ(NameFieldFromString("playerid"), std::nullopt);
}

TEST(SaveFieldDataTest, BadAssetsFailWithFilePathAndWhatWasExpected) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    nlohmann::json missing = CompleteFields();
    missing.erase("TutorialStep");
    nlohmann::json extra = CompleteFields();
    extra["Retired"] = "";
    nlohmann::json notString = CompleteFields();
    notString["PlayerGold"] = 0;
    nlohmann::json notJsonText = CompleteFields();
    // The file around it stays valid JSON. The fault is inside the string, which must itself be
    // JSON text: 1.5 would pass, 1,5 does not.
    notJsonText["PlayerGold"] = "1,5";
    const Case cases[] = {
        {"not JSON", "{", "not valid JSON"},
        {"no SaveFields", "{}", "$.SaveFields"},
        {"SaveFields not an object", R"({"SaveFields": []})", "$.SaveFields: expected an object"},
        {"missing key", nlohmann::json{{"SaveFields", missing}}.dump(),
         "$.SaveFields: missing key \"TutorialStep\""},
        {"extra key", nlohmann::json{{"SaveFields", extra}}.dump(),
         "$.SaveFields.Retired: unknown key"},
        {"value not a string", nlohmann::json{{"SaveFields", notString}}.dump(),
         "$.SaveFields.PlayerGold: expected a string"},
        {"value not JSON text", nlohmann::json{{"SaveFields", notJsonText}}.dump(),
         "$.SaveFields.PlayerGold: expected JSON text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFieldData::LoadResult loaded = SaveFieldData::FromText(c.text, "Defaults.json");
        EXPECT_FALSE(loaded.Ok());
        // With a start position of 0, rfind can match only at the beginning, so this tests the
        // prefix.
        EXPECT_EQ(loaded.Error.rfind("Defaults.json: ", 0), 0u) << loaded.Error;
        EXPECT_NE(loaded.Error.find(c.expected), std::string::npos) << loaded.Error;
    }
}

TEST(SaveFieldDataTest, MissingFileNamesTheFile) {
    SaveFieldData::LoadResult loaded = SaveFieldData::Load("/nonexistent/SaveFieldData.json");
    EXPECT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error.find("/nonexistent/SaveFieldData.json"), std::string::npos);
}

}  // namespace
}  // namespace save
