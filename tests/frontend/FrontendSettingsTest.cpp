/*
 * Checks how the window settings are loaded from and saved to a real file in a temporary
 * directory. The fixture only works out a path, and the tests then leave the file missing, write
 * broken text to it or put a directory in its place. Load answers with a bool and an error text. A
 * failed load must leave the settings at their defaults and the broken file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../frontend/model/FrontendSettings.h"

namespace {

using frontend::FrontendSettings;

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests of this fixture get different
        // directories even when they run in parallel processes.
        dir = std::filesystem::temp_directory_path() /
              ("grove-window-settings-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // Neither the file nor its parent directory exists yet. The missing-file test depends on
        // that, and Save there has to create the directory itself.
        file = dir / "grovewarden" / "window.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path dir, file;
};

TEST_F(SettingsFile, MissingFileGivesDefaultsAndSavedValuesComeBack) {
    FrontendSettings s;
    std::string error;
    ASSERT_TRUE(FrontendSettings::Load(file, s, error)) << error;
    EXPECT_TRUE(s.cameraShake);
    EXPECT_FALSE(s.fullscreen);
    // Both values are turned away from their defaults, so the reload cannot pass by falling back
    // on them.
    s.cameraShake = false;
    s.fullscreen = true;
    ASSERT_TRUE(s.Save(file, error)) << error;
    FrontendSettings back;
    ASSERT_TRUE(FrontendSettings::Load(file, back, error)) << error;
    EXPECT_FALSE(back.cameraShake);
    EXPECT_TRUE(back.fullscreen);
}

TEST_F(SettingsFile, BrokenFilesKeepTheDefaultsNameTheFaultAndStayUntouched) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The last text is valid JSON but two bytes over MaxFileBytes, so only the size can be the
    // reason to refuse it.
    const Case cases[] = {
        {"{not json", "expected a JSON object"},
        {"[true]", "expected a JSON object"},
        {R"({"cameraShake": "off"})", "cameraShake: expected true or false"},
        {R"({"cameraShake": 1e999})", "number overflow parsing '1e999' at $.cameraShake"},
        {R"({"fullscreen": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
         "nested deeper than 64 levels at $.fullscreen"},
        {std::string(FrontendSettings::MaxFileBytes, ' ') + "{}", "a small regular file"},
    };
    for (const Case& c : cases) {
        Write(c.text);
        FrontendSettings s;
        // Set away from the default, so the check below shows that Load reset the object and did
        // not merely leave it alone.
        s.cameraShake = false;
        std::string error;
        EXPECT_FALSE(FrontendSettings::Load(file, s, error)) << c.text.substr(0, 60);
        EXPECT_TRUE(s.cameraShake) << "defaults, not half-read values";
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        std::ifstream in(file);
        const std::string kept((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, c.text);
    }
}

TEST_F(SettingsFile, AFileThatIsNoRegularFileIsAnErrorAndNothingIsRead) {
    // A directory now stands at the settings path. The other path, /dev/zero, never reaches an
    // end, so a loader that read first and judged the size afterwards would not return.
    std::filesystem::create_directories(file);
    for (const std::filesystem::path& path : {std::filesystem::path("/dev/zero"), file}) {
        FrontendSettings s;
        std::string error;
        EXPECT_FALSE(FrontendSettings::Load(path, s, error)) << path;
        EXPECT_EQ(error, path.string() + ": expected a JSON object in a small regular file");
    }
}

}  // namespace
