// Which cloud the settings choose, and a clear error for a "server" that cannot be used.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "services/cloud/CloudServerSetting.h"

namespace {

TEST(CloudServerSettingTest, ReadsTheServerFromTheSettings) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("grove-cloud-setting-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // No settings.json exists yet, and a missing file simply means no server.
    EXPECT_FALSE(services::CloudServerSetting::Read(folder).Url);

    struct Case {
        const char* text;
        const char* url;    // expected, or null
        const char* error;  // part of the expected error, or null
    };
    // Leaving out "server" is valid and gives neither URL nor error. An accepted URL comes back
    // unchanged, trailing slash included, while a number, a file: address or a space in the host
    // is refused.
    const Case cases[] = {
        {R"({"keyFile": "save.key"})", nullptr, nullptr},
        {R"({"server": "http://127.0.0.1:8080"})", "http://127.0.0.1:8080", nullptr},
        {R"({"server": "https://grove.example:443/"})", "https://grove.example:443/", nullptr},
        {R"({"server": 8080})", nullptr, "$.server: expected a URL"},
        {R"({"server": "file:///etc/passwd"})", nullptr, "$.server: expected a URL"},
        {R"({"server": "http://a b"})", nullptr, "$.server: expected a URL"},
        {R"(["server"])", nullptr, "expected a JSON object"},
        {"{not json", nullptr, "expected a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Opening the file truncates it and the temporary closes at once, so Read sees just this
        // case's text.
        std::ofstream(folder / "settings.json") << c.text;
        const auto setting = services::CloudServerSetting::Read(folder);
        // An absent Url compares as empty text, so refused settings must also leave no URL behind.
        EXPECT_EQ(setting.Url.value_or(""), c.url ? c.url : "");
        if (c.error) {
            EXPECT_NE(setting.Error.find(c.error), std::string::npos) << setting.Error;
            EXPECT_NE(setting.Error.find("settings.json"), std::string::npos);
        } else {
            EXPECT_EQ(setting.Error, "");
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
