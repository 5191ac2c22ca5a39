/*
 * Exercises the key-value store through real files: values are written, the store is closed by
 * letting its pointer go out of scope, and a second store on the same path must read them back.
 * The first fixture gives each test its own folder and file, so tests share no data. The second
 * changes XDG_DATA_HOME and HOME for the whole process to check where the default file goes, and
 * puts them back afterwards.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/TempFolder.h"

namespace {

using engine::KeyValueStore;
using namespace std::string_literals;

class KeyValueStoreTest : public ::testing::Test {
  protected:
    // May be called repeatedly in a test, each time on the same file. It uses EXPECT because
    // ASSERT macros only compile in functions returning void.
    std::unique_ptr<KeyValueStore> OpenStore() {
        auto result = KeyValueStore::Open(_file);
        EXPECT_TRUE(result.Ok()) << result.Error;
        return std::move(result.Value);
    }

    // Must stay above _file, whose initialiser uses it: members are initialised in declaration
    // order.
    grove_test::TempFolder _folder;
    std::filesystem::path _file = _folder / "prefs.sqlite";
};

TEST_F(KeyValueStoreTest, ValuesSurviveClosingAndReopening) {
    // Each entry targets a way to lose data: text cut at a NUL, bytes that are not UTF-8, a key
    // that would end a quoted SQL string, an empty value, and one of 1 MiB.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Save", R"({"saveFields":{"PlayerGold":"12.5"}})"},
        {"nul", "before\0after\0"s},
        {"binary", "\xff\xfe\x00\x01\x80"s},
        {"Язык", "Русский текст ✓"},
        {"empty", ""},
        {"key\0with nul"s, "v"},
        {"'); DROP TABLE prefs; --", "quoted ' \" text"},
        {"large", std::string(1 << 20, 'x')},
    };
    {
        // The inner scope destroys this store, so the reads below come from a fresh open.
        auto store = OpenStore();
        for (const auto& [key, value] : entries) ASSERT_TRUE(store->SetString(key, value));
    }
    auto store = OpenStore();
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key.substr(0, 32));
        EXPECT_TRUE(store->HasKey(key));
        // A lost key would give "default", so the empty entry cannot pass by accident.
        EXPECT_EQ(store->GetString(key, "default"), value);
    }
    EXPECT_EQ(store->Keys().size(), entries.size());
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefaultAndAnEmptyValueIsStillAValue) {
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(store->GetString("absent"), "");

    // A default string_view has a null data pointer, which SQLite's bind functions store as NULL
    // instead of as empty text. Both forms must read back as a present, empty value.
    for (std::string_view empty : {std::string_view(""), std::string_view()}) {
        ASSERT_TRUE(store->SetString("blank", empty));
        EXPECT_TRUE(store->HasKey("blank"));
        EXPECT_EQ(store->GetString("blank", "fallback"), "");
    }
    // Asking for a missing key does not count as an error.
    EXPECT_TRUE(store->LastError().empty());
}

TEST_F(KeyValueStoreTest, SettingAgainReplacesTheValue) {
    auto store = OpenStore();
    // The longer value goes first so that any tail left from it would show.
    ASSERT_TRUE(store->SetString("Save", "first, and longer than the second"));
    ASSERT_TRUE(store->SetString("Save", "second"));
    EXPECT_EQ(store->GetString("Save"), "second");
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"Save"});
}

TEST_F(KeyValueStoreTest, DeletionsAreStoredToo) {
    {
        auto store = OpenStore();
        // Keys go in unsorted, yet Keys() is expected in ascending order.
        for (const char* key : {"c", "a", "b", "d"}) ASSERT_TRUE(store->SetString(key, key));
        ASSERT_TRUE(store->DeleteKey("b"));
        // Deleting a key that was never stored still succeeds.
        ASSERT_TRUE(store->DeleteKey("never-there"));
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c", "d"}));
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c", "d"}));
        ASSERT_TRUE(store->DeleteAll());
    }
    auto store = OpenStore();
    EXPECT_TRUE(store->Keys().empty());
    ASSERT_TRUE(store->SetString("after", "clear"));
    EXPECT_EQ(store->GetString("after"), "clear");
}

TEST_F(KeyValueStoreTest, MissingFoldersAreCreated) {
    const auto nested = _folder / "deep/er/prefs.sqlite";
    auto result = KeyValueStore::Open(nested);
    ASSERT_TRUE(result.Ok()) << result.Error;
    ASSERT_TRUE(result.Value->SetString("k", "v"));
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
}

// The default location follows the environment; the variables are restored after each case.
class DefaultPathTest : public ::testing::Test {
  protected:
    // Only variables that are set get saved. TearDown clears both before restoring, so one that
    // was unset at the start ends up unset again.
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name)) _saved.emplace_back(name, value);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        for (const auto& [name, value] : _saved) setenv(name.c_str(), value.c_str(), 1);
    }
    // Keeps unset (nullopt) apart from set but empty (""), as the cases below need both.
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::vector<std::pair<std::string, std::string>> _saved;
};

TEST_F(DefaultPathTest, PrefersXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::optional<std::string> expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset: "relative/data" with HOME "/home/p"
    // gives the path under /home/p/.local/share. With neither variable there is no path.
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/grovewarden/prefs.sqlite"},
        {std::nullopt, "/home/p", "/home/p/.local/share/grovewarden/prefs.sqlite"},
        {"", "/home/p", "/home/p/.local/share/grovewarden/prefs.sqlite"},
        {"relative/data", "/home/p", "/home/p/.local/share/grovewarden/prefs.sqlite"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        Put("XDG_DATA_HOME", c.xdg);
        Put("HOME", c.home);
        const auto path = KeyValueStore::DefaultPath();
        SCOPED_TRACE(c.xdg.value_or("<unset>") + " / " + c.home.value_or("<unset>"));
        // Being fatal, this check also makes it valid to dereference c.expected below.
        ASSERT_EQ(path.has_value(), c.expected.has_value());
        if (path) {
            EXPECT_EQ(path->string(), *c.expected);
        }
    }
}

TEST_F(DefaultPathTest, OpenDefaultWithoutADataFolderIsAnError) {
    Put("XDG_DATA_HOME", std::nullopt);
    Put("HOME", std::nullopt);
    auto result = KeyValueStore::OpenDefault();
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error.find("prefs.sqlite"), std::string::npos) << result.Error;
}

}  // namespace
