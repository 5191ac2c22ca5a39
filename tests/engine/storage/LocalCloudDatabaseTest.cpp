/*
 * Exercises a tree of JSON values kept in an SQLite file: reading, writing, removing, ordered
 * child queries, and the errors each of them reports. The fixture's wrappers turn the callback
 * interface into plain return values, which works only because the database answers before the
 * call returns. Tests reopen the file to check what really reached the disk. Two of them close the
 * database, spoil a row through a raw SQLite handle and reopen it, so the database has to be
 * closed before the raw handle is used.
 */
#include "engine/storage/LocalCloudDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/TempFolder.h"

namespace {

using engine::CloudChildrenResult;
using engine::CloudResult;
using engine::LocalCloudDatabase;
using nlohmann::json;

// The local database answers inside the call; these wrappers also check it answers once.
class LocalCloudDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override { Reopen(); }

    // The old object is dropped first, so its hold on the file ends before the file is opened
    // again. When the open fails during SetUp, the fatal assertion keeps the test body from
    // running.
    void Reopen() {
        _db.reset();
        auto result = LocalCloudDatabase::Open(_file);
        ASSERT_TRUE(result.Ok()) << result.Error;
        _db = std::move(result.Value);
    }

    CloudResult Get(std::string_view path) {
        // Answers are gathered in a list rather than a single variable, so a callback that is
        // called twice, or not at all, shows up as a wrong count. Without an answer a default
        // result is returned, because front() on an empty vector is undefined.
        std::vector<CloudResult> answers;
        _db->Get(path, [&](CloudResult r) { answers.push_back(std::move(r)); });
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? CloudResult{} : answers.front();
    }
    CloudResult Set(std::string_view path, const json& value) {
        std::vector<CloudResult> answers;
        _db->Set(path, value, [&](CloudResult r) { answers.push_back(std::move(r)); });
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? CloudResult{} : answers.front();
    }
    CloudResult Remove(std::string_view path) {
        std::vector<CloudResult> answers;
        _db->Remove(path, [&](CloudResult r) { answers.push_back(std::move(r)); });
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? CloudResult{} : answers.front();
    }
    CloudChildrenResult Children(std::string_view path, std::string_view field,
                                 std::size_t limitLast) {
        // Same one-answer check as the other wrappers. A limitLast of 0 asks for all the children,
        // as the ordering tests rely on.
        std::vector<CloudChildrenResult> answers;
        _db->GetChildrenOrderedBy(path, field, limitLast,
                                  [&](CloudChildrenResult r) { answers.push_back(std::move(r)); });
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? CloudChildrenResult{} : answers.front();
    }
    // The stored node, or null when absent; fails the test on an error.
    json Node(std::string_view path) {
        // A default json is null, so this cannot tell a missing node from a null one; tests that
        // care about the difference look at the optional from Get.
        CloudResult r = Get(path);
        EXPECT_TRUE(r.Ok) << r.Error;
        return r.Value.value_or(json());
    }
    static std::vector<std::string> Keys(const CloudChildrenResult& result) {
        std::vector<std::string> keys;
        for (const auto& child : result.Children) keys.push_back(child.Key);
        return keys;
    }

    // The order of these members matters: the file path is built from the folder, and destruction
    // runs in reverse, so the database goes before the folder that holds its file.
    grove_test::TempFolder _folder;
    std::filesystem::path _file = _folder / "cloud.sqlite";
    std::unique_ptr<LocalCloudDatabase> _db;
};

TEST_F(LocalCloudDatabaseTest, NestedPathsReadBackAndParentsGatherTheirChildren) {
    // The value is a string that happens to contain JSON text. It must come back as that same
    // string, not as a parsed object.
    ASSERT_TRUE(Set("users/abc/Save", "{\"saveFields\":{}}").Ok);
    ASSERT_TRUE(Set("users/def/Save", "другой").Ok);
    ASSERT_TRUE(Set("EndlessAncientForest/abc", {{"Wave", 7}, {"AvatarId", "fox"}}).Ok);

    EXPECT_EQ(Node("users/abc/Save"), "{\"saveFields\":{}}");
    EXPECT_EQ(Node("users"), json::parse(R"({"abc":{"Save":"{\"saveFields\":{}}"},
                                             "def":{"Save":"другой"}})"));
    EXPECT_EQ(Node("EndlessAncientForest/abc/Wave"), 7);
    // The empty path is the root, whose children here are the two top-level names users and
    // EndlessAncientForest.
    EXPECT_EQ(Node("").size(), 2u);

    // Absence is not an error: the call succeeds and only the optional is empty.
    const CloudResult missing = Get("users/nobody/Save");
    EXPECT_TRUE(missing.Ok);
    EXPECT_FALSE(missing.Value.has_value());
    // A leaf has no children.
    EXPECT_FALSE(Get("users/def/Save/deeper").Value.has_value());
}

TEST_F(LocalCloudDatabaseTest, SettingAPathReplacesItsWholeSubtree) {
    ASSERT_TRUE(Set("u/abc", {{"a", 1}, {"b", {{"c", 2}, {"e", 4}}}}).Ok);
    // Set replaces and does not merge: c and e vanish from b, while the sibling a outside the path
    // stays.
    ASSERT_TRUE(Set("u/abc/b", {{"d", 3}}).Ok);
    EXPECT_EQ(Node("u/abc"), json::parse(R"({"a":1,"b":{"d":3}})"));

    // A leaf on the way becomes an object.
    ASSERT_TRUE(Set("u/abc/a/x", true).Ok);
    EXPECT_EQ(Node("u/abc/a"), json::parse(R"({"x":true})"));

    // Replacing a top-level name and the root itself.
    ASSERT_TRUE(Set("u", 5).Ok);
    EXPECT_EQ(Node("u"), 5);
    // Writing the root replaces all top-level names, so the u stored just above is gone from the
    // next read.
    ASSERT_TRUE(Set("", {{"p", {{"q", 1}}}, {"r", "s"}}).Ok);
    EXPECT_EQ(Node(""), json::parse(R"({"p":{"q":1},"r":"s"})"));
    EXPECT_FALSE(Set("", json::array({1, 2})).Ok);
}

TEST_F(LocalCloudDatabaseTest, RemovingDropsTheSubtreeAndAnyParentItEmpties) {
    ASSERT_TRUE(Set("a/b/c", 1).Ok);
    ASSERT_TRUE(Set("a/k", 2).Ok);
    ASSERT_TRUE(Set("x", 5).Ok);

    // Removing c leaves b empty, so b goes as well, but a survives because it still holds k.
    // Removing k then empties a, and it disappears too.
    ASSERT_TRUE(Remove("a/b/c").Ok);
    EXPECT_EQ(Node("a"), json::parse(R"({"k":2})"));
    ASSERT_TRUE(Remove("a/k").Ok);
    EXPECT_TRUE(Node("a").is_null());

    // Removing below a leaf, or what is not there, changes nothing.
    ASSERT_TRUE(Remove("x/y").Ok);
    ASSERT_TRUE(Remove("nothing/here").Ok);
    EXPECT_EQ(Node(""), json::parse(R"({"x":5})"));

    // Null and empty objects are absent, inside a value too.
    ASSERT_TRUE(Set("n", {{"keep", 1}, {"gone", nullptr}, {"empty", json::object()}}).Ok);
    EXPECT_EQ(Node("n"), json::parse(R"({"keep":1})"));
    // Setting null works as a removal. keep was the last child of n, so n goes with it, and the
    // empty object does the same to x, which leaves the root empty.
    ASSERT_TRUE(Set("n/keep", nullptr).Ok);
    ASSERT_TRUE(Set("x", json::object()).Ok);
    EXPECT_TRUE(Node("").is_null());

    ASSERT_TRUE(Set("r/s", 1).Ok);
    ASSERT_TRUE(Remove("").Ok);
    EXPECT_TRUE(Node("").is_null());
}

TEST_F(LocalCloudDatabaseTest, TheTreeSurvivesReopening) {
    // Non-ASCII text checks that the encoding survives the trip through the file, and the removed
    // sibling checks that removals are stored as well as writes.
    ASSERT_TRUE(Set("users/abc/Save", "Текст ✓").Ok);
    ASSERT_TRUE(Set("users/abc/Gone", 1).Ok);
    ASSERT_TRUE(Remove("users/abc/Gone").Ok);
    Reopen();
    EXPECT_EQ(Node("users"), json::parse(R"({"abc":{"Save":"Текст ✓"}})"));
}

TEST_F(LocalCloudDatabaseTest, ChildrenComeAscendingByTheFieldWithTheLastOnesKept) {
    // The waves are picked to expose a wrong comparison: as text 12 would come before 3, 7.5 has
    // to fall between whole numbers, and p1 and p4 tie at 12.
    const json players = {
        {"p1", {{"Wave", 12}, {"Name", "Ann"}}}, {"p2", {{"Wave", 3}, {"Name", "Bo"}}},
        {"p3", {{"Wave", 25}, {"Name", "Cy"}}},  {"p4", {{"Wave", 12}, {"Name", "Di"}}},
        {"p5", {{"Wave", 7.5}, {"Name", "Ed"}}}, {"p6", {{"Wave", 40}, {"Name", "Fay"}}},
    };
    ASSERT_TRUE(Set("EndlessAncientForest", players).Ok);

    struct Case {
        std::size_t limitLast;
        std::vector<std::string> keys;
    };
    // The limit counts from the end of the ascending list and keeps its order. With 3, the cut
    // falls between the tied p1 and p4, so only p4 stays.
    const Case cases[] = {
        {0, {"p2", "p5", "p1", "p4", "p3", "p6"}},  // equal waves fall back to the key
        {3, {"p4", "p3", "p6"}},
        {1, {"p6"}},
        {100, {"p2", "p5", "p1", "p4", "p3", "p6"}},
    };
    for (const auto& c : cases) {
        const auto result = Children("EndlessAncientForest", "Wave", c.limitLast);
        ASSERT_TRUE(result.Ok) << result.Error;
        EXPECT_EQ(Keys(result), c.keys) << "limitLast " << c.limitLast;
    }
    const auto top = Children("EndlessAncientForest", "Wave", 1);
    ASSERT_EQ(top.Children.size(), 1u);
    // A child carries its whole value, not just the field it was ordered by.
    EXPECT_EQ(top.Children[0].Value, players["p6"]);
}

TEST_F(LocalCloudDatabaseTest, EqualFieldsAreOrderedByKeySoTheLimitCutsTheSameChildren) {
    json many = json::object();
    std::vector<std::pair<int, std::string>> expected;
    // (i * 7) % 3 equals i % 3, so the 60 children share three waves, 20 to each. The last 10
    // therefore all come from wave 2, and the cut falls inside a tie.
    for (int i = 0; i < 60; ++i) {
        const std::string key = "k" + std::to_string(i);
        many[key] = {{"Wave", (i * 7) % 3}};
        expected.emplace_back((i * 7) % 3, key);
    }
    ASSERT_TRUE(Set("many", many).Ok);
    // Pairs sort by wave and then by key as text, so k11 comes before k2, which is the order the
    // database must give.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> keys;
    for (const auto& entry : expected) keys.push_back(entry.second);
    EXPECT_EQ(Keys(Children("many", "Wave", 0)), keys);
    EXPECT_EQ(Keys(Children("many", "Wave", 10)),
              std::vector<std::string>(keys.end() - 10, keys.end()));
}

TEST_F(LocalCloudDatabaseTest, MixedFieldKindsOrderMissingBooleansNumbersStringsObjects) {
    ASSERT_TRUE(Set("t", {{"obj", {{"f", {{"x", 1}}}}},
                          {"str-b", {{"f", "b"}}},
                          {"str-a", {{"f", "a"}}},
                          {"num", {{"f", -4}}},
                          {"true", {{"f", true}}},
                          {"false", {{"f", false}}},
                          {"none", {{"other", 1}}},
                          {"leaf", 9}})
                    .Ok);
    // leaf is a plain number and none has only another field, so both count as missing f and are
    // ordered by key. The kind decides before the value: -4 still comes after both booleans.
    EXPECT_EQ(Keys(Children("t", "f", 0)),
              (std::vector<std::string>{"leaf", "none", "false", "true", "num", "str-a", "str-b",
                                        "obj"}));
    // A nested field, and nodes with no children.
    ASSERT_TRUE(Set("n", {{"a", {{"s", {{"w", 2}}}}}, {"b", {{"s", {{"w", 1}}}}}}).Ok);
    // The field may itself be a path: s/w is 1 in b and 2 in a, so b comes first.
    EXPECT_EQ(Keys(Children("n", "s/w", 0)), (std::vector<std::string>{"b", "a"}));
    // The first path does not exist and the second ends at a leaf; both give a successful, empty
    // list.
    for (const char* path : {"missing", "n/a/s/w"}) {
        const auto result = Children(path, "w", 0);
        EXPECT_TRUE(result.Ok) << path;
        EXPECT_TRUE(result.Children.empty()) << path;
    }
}

TEST_F(LocalCloudDatabaseTest, BadPathsAreErrorsAndWriteNothing) {
    ASSERT_TRUE(Set("keep", 1).Ok);
    // Covers empty segments, the dot names and control characters. The last entry passes its
    // length because a plain literal would end at the zero byte. The empty path is not listed,
    // since it names the root.
    const std::string badPaths[] = {
        "a//b",   "/a",
        "a/",     "/",
        "a/../b", "..",
        "a/./b",  std::string("a/b\x01"),
        "a\x7f",  std::string("a/\0b", 4),
    };
    for (const auto& path : badPaths) {
        SCOPED_TRACE(engine::CloudPath::Quote(path));
        // A braced list is evaluated from left to right, so the three calls run in the order
        // written.
        for (const CloudResult& r : {Get(path), Set(path, 2), Remove(path)}) {
            EXPECT_FALSE(r.Ok);
            EXPECT_NE(r.Error.find("bad path"), std::string::npos) << r.Error;
        }
        const auto children = Children(path, "f", 0);
        EXPECT_FALSE(children.Ok);
        // The same rules hold for the field, even when the path beside it is good.
        EXPECT_FALSE(Children("keep", path, 0).Ok);
    }
    // Keys inside a value are names too.
    for (const json& value : {json{{"a/b", 1}}, json{{"ok", {{"..", 1}}}}, json{{"", 1}}}) {
        const CloudResult r = Set("v", value);
        EXPECT_FALSE(r.Ok) << value.dump();
        EXPECT_NE(r.Error.find("bad key"), std::string::npos) << r.Error;
    }
    EXPECT_EQ(Node(""), json::parse(R"({"keep":1})"));
}

TEST_F(LocalCloudDatabaseTest, TextThatIsNotUtf8IsAnErrorAndWritesNothing) {
    ASSERT_TRUE(Set("a/ok", 1).Ok);
    // The bytes FF and FE never occur in UTF-8, so this string cannot be stored as JSON text. The
    // sibling in the same document must remain as it was.
    const CloudResult r = Set("a/bad", std::string("\xff\xfe"));
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Error.find("UTF-8"), std::string::npos) << r.Error;
    EXPECT_EQ(Node("a"), json::parse(R"({"ok":1})"));
}

TEST_F(LocalCloudDatabaseTest, OfflineEveryCallFailsAndNothingIsWritten) {
    ASSERT_TRUE(Set("users/abc", 1).Ok);
    _db->SetOffline(true);
    EXPECT_TRUE(_db->IsOffline());
    // The write and the removal target a value that exists, so either one taking effect would show
    // in the read after going online again.
    for (const CloudResult& r : {Get("users/abc"), Set("users/abc", 2), Remove("users/abc")}) {
        EXPECT_FALSE(r.Ok);
        EXPECT_NE(r.Error.find("offline"), std::string::npos) << r.Error;
        EXPECT_FALSE(r.Value.has_value());
    }
    const auto children = Children("users", "x", 0);
    EXPECT_FALSE(children.Ok);
    EXPECT_NE(children.Error.find("offline"), std::string::npos);

    _db->SetOffline(false);
    EXPECT_EQ(Node("users/abc"), 1);
}

TEST_F(LocalCloudDatabaseTest, CallbacksMayBeEmptyOrCallTheDatabaseAgain) {
    // A caller that does not want the answer may pass an empty callback, and the write must still
    // happen.
    _db->Set("fire/and/forget", 1, nullptr);
    _db->Remove("fire/and/other", {});
    EXPECT_EQ(Node("fire/and/forget"), 1);

    std::vector<json> seen;
    // Each call is made inside the callback of the one before, so a write must be visible by the
    // time its callback runs. The outer read gives 1, the write stores 2, and the last read sees
    // that 2. A single entry in seen shows that the chain ran once.
    _db->Get("fire/and/forget", [&](CloudResult outer) {
        _db->Set("fire/and/forget", outer.Value.value_or(0).get<int>() + 1, [&](CloudResult inner) {
            EXPECT_TRUE(inner.Ok);
            _db->Get("fire",
                     [&](CloudResult read) { seen.push_back(read.Value.value_or(json())); });
        });
    });
    EXPECT_EQ(seen, std::vector<json>{json::parse(R"({"and":{"forget":2}})")});
}

TEST_F(LocalCloudDatabaseTest, AnUnreadableDocumentIsAnErrorUntilReplacedWhole) {
    ASSERT_TRUE(Set("users/abc/Save", "x").Ok);
    _db.reset();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(_file.string().c_str(), &raw), SQLITE_OK);
        // Each top-level name is a row of its own with its subtree as JSON text, so this breaks
        // everything under users at once.
        ASSERT_EQ(sqlite3_exec(raw, "UPDATE documents SET value = '{broken' WHERE name = 'users'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    Reopen();
    // The write to users/def fails as well: it changes only part of the document, and the rest
    // cannot be read to be kept. The root read fails because it gathers all the documents. The
    // error must name both the file and the document.
    for (const CloudResult& r : {Get("users/abc"), Get(""), Set("users/def/Save", "y")}) {
        EXPECT_FALSE(r.Ok);
        EXPECT_NE(r.Error.find(_file.string()), std::string::npos) << r.Error;
        EXPECT_NE(r.Error.find("\"users\""), std::string::npos) << r.Error;
    }
    EXPECT_FALSE(Children("users", "Save", 0).Ok);

    // Replacing the whole name needs nothing from the old text, so this is the way to recover.
    ASSERT_TRUE(Set("users", {{"def", {{"Save", "y"}}}}).Ok);
    EXPECT_EQ(Node("users/def/Save"), "y");
}

TEST_F(LocalCloudDatabaseTest, ADocumentNestedTooDeepIsAnErrorAndTheOthersStillRead) {
    ASSERT_TRUE(Set("rating/abc/Wave", 3).Ok);
    ASSERT_TRUE(Set("users/abc/Save", "x").Ok);
    _db.reset();
    {
        // As a crafted row from another client would leave it.
        const std::string deep =
            R"({"abc": {"Wave": )" + std::string(8000, '[') + std::string(8000, ']') + "}}";
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(_file.string().c_str(), &raw), SQLITE_OK);
        sqlite3_stmt* update = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "UPDATE documents SET value = ?1 WHERE name = 'rating'",
                                     -1, &update, nullptr),
                  SQLITE_OK);
        // SQLITE_STATIC makes SQLite use the string without copying it, so deep has to stay alive
        // and unchanged until the statement is done.
        sqlite3_bind_text(update, 1, deep.c_str(), static_cast<int>(deep.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        // The statement must be finalized first, as sqlite3_close refuses to close a connection
        // that still has one.
        sqlite3_finalize(update);
        sqlite3_close(raw);
    }
    Reopen();
    const CloudChildrenResult children = Children("rating", "Wave", 10);
    EXPECT_FALSE(children.Ok);
    EXPECT_NE(children.Error.find("nested deeper than 64 levels"), std::string::npos)
        << children.Error;
    // The brackets are balanced, so the text is valid JSON and only its depth is at fault. Reading
    // the root fails along with rating, since it includes that document, while users on its own
    // still reads.
    for (const CloudResult& r : {Get("rating"), Get("")}) {
        EXPECT_FALSE(r.Ok);
        EXPECT_NE(r.Error.find("\"rating\""), std::string::npos) << r.Error;
    }
    EXPECT_EQ(Node("users/abc/Save"), "x");
}

TEST_F(LocalCloudDatabaseTest, AValueTooDeepToReadBackIsRefusedAndWritesNothing) {
    // Levels of the document: one per path segment below its name, then the value's own.
    auto nested = [](std::size_t levels) {
        // Wraps the number 1 from the inside out: nested(2) gives {"n":{"n":1}}. Moving the value
        // at each step avoids copying an ever deeper tree.
        json value = 1;
        for (std::size_t i = 0; i < levels; ++i) {
            json wrapper = json::object();
            wrapper["n"] = std::move(value);
            value = std::move(wrapper);
        }
        return value;
    };
    // One segment below the name deep plus 63 levels makes exactly 64, the most that is allowed.
    ASSERT_TRUE(Set("deep/a", nested(63)).Ok);
    const json stored = Node("deep/a");
    Reopen();
    EXPECT_EQ(Node("deep/a"), stored) << "the deepest value allowed reads back";

    // The first three are one level over: 1 + 64, 3 + 62 and 0 + 65 all make 65. The last must
    // give the same error however far past the limit it goes.
    for (const auto& [path, levels] : {std::pair{"deep/a", 64}, std::pair{"deep/a/b/c", 62},
                                       std::pair{"other", 65}, std::pair{"other", 100000}}) {
        SCOPED_TRACE(std::string(path) + " " + std::to_string(levels));
        const CloudResult r = Set(path, nested(static_cast<std::size_t>(levels)));
        EXPECT_FALSE(r.Ok);
        EXPECT_NE(r.Error.find("nested deeper than 64 levels"), std::string::npos) << r.Error;
    }
    EXPECT_EQ(Node("deep/a"), stored);
    // A refused write to a new name must not leave an empty document behind.
    EXPECT_EQ(Node("other"), json());
}

}  // namespace
