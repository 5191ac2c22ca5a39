/*
 * Feeds argument lists to the command line parser and checks the options or the error that come
 * back. Parse yields a value that tests false on failure, with the reason in the error string.
 * Accepted lists are checked field by field. Refused lists are checked for a fragment of the
 * message, so its wording may change around that fragment.
 */
#include <gtest/gtest.h>

#include "../../frontend/model/GameOptions.h"

namespace {

using frontend::GameOptions;

TEST(GameOptions, ReadsTheUnattendedRun) {
    std::string error;
    auto o = GameOptions::Parse({"--bot", "--boss", "--seconds", "20", "--screenshot", "shot.png",
                                 "--chapter", "-1", "--size", "720x1280", "--seed", "7"},
                                error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->bot);
    EXPECT_TRUE(o->bossAtStart);
    EXPECT_DOUBLE_EQ(o->seconds, 20.0);
    EXPECT_EQ(o->screenshot, "shot.png");
    // A chapter of -1 is accepted, while 0 is refused in the bad arguments below, so the check
    // cannot be a plain lower bound.
    EXPECT_EQ(o->chapter, -1);
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_EQ(o->seed, 7u);

    // A screenshot needs a moment to be taken at. The window named by --capture supplies it here,
    // so no --seconds is required, whereas --screenshot alone is refused below.
    auto capture =
        GameOptions::Parse({"--capture", "LevelUpWindow", "--screenshot", "up.png"}, error);
    ASSERT_TRUE(capture) << error;
    EXPECT_EQ(capture->capture, "LevelUpWindow");

    // Repeated --press and --key arguments add up in the order given, and the two lists stay apart
    // even when other options stand between them.
    auto lobby = GameOptions::Parse(
        {"--lobby", "--press", "ShopButton", "--press", "Buy", "--capture", "ShopWindow",
         "--screenshot", "shop.png", "--key", "down", "--key", "confirm"},
        error);
    ASSERT_TRUE(lobby) << error;
    EXPECT_TRUE(lobby->lobby);
    EXPECT_EQ(lobby->press, (std::vector<std::string>{"ShopButton", "Buy"}));
    EXPECT_EQ(lobby->keys, (std::vector<std::string>{"down", "confirm"}));

    auto replay = GameOptions::Parse({"--replay", "battle.gwr", "--dev"}, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->replay, "battle.gwr");
    auto recorded = GameOptions::Parse({"--bot", "--scripted", "--record", "out.gwr"}, error);
    ASSERT_TRUE(recorded) << error;
    EXPECT_TRUE(recorded->scripted);
    EXPECT_EQ(recorded->record, "out.gwr");

    // No --await-start is given here, yet awaitStart must be set, because --virtual-pad implies
    // it. The next case shows that the reverse does not hold: waiting for the start leaves the pad
    // script empty.
    auto pad = GameOptions::Parse({"--seconds", "3", "--virtual-pad", "wait:1 down*2 a"}, error);
    ASSERT_TRUE(pad) << error;
    EXPECT_EQ(pad->virtualPad, "wait:1 down*2 a");
    EXPECT_TRUE(pad->awaitStart) << "the pad starts the battle";
    auto keys = GameOptions::Parse({"--seconds", "3", "--await-start"}, error);
    ASSERT_TRUE(keys) << error;
    EXPECT_TRUE(keys->awaitStart);
    EXPECT_TRUE(keys->virtualPad.empty());

    // The counts must rise from left to right. The same numbers in falling order are an error
    // below.
    auto bench = GameOptions::Parse({"--bench-monsters", "350,2000,5000"}, error);
    ASSERT_TRUE(bench) << error;
    EXPECT_EQ(bench->benchMonsters, (std::vector<int>{350, 2000, 5000}));

    auto shapes = GameOptions::Parse({"--silhouettes", "--screenshot", "sheet.png"}, error);
    ASSERT_TRUE(shapes) << error;
    EXPECT_TRUE(shapes->silhouettes);

    auto dev = GameOptions::Parse({"--dev"}, error);
    ASSERT_TRUE(dev) << error;
    EXPECT_TRUE(dev->dev);

    // An empty list is valid and yields the defaults, including the portrait window of 540 by 960.
    auto plain = GameOptions::Parse({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->bot);
    EXPECT_FALSE(plain->dev) << "a player's window has no developer tools";
    EXPECT_EQ(plain->width, 540);
    EXPECT_EQ(plain->height, 960);
}

TEST(GameOptions, BadArgumentsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    // Near misses are kept apart by their messages: "540" lacks the WIDTHxHEIGHT form, while
    // "10x10" has it but lies below 64. Some options are fine alone and fail only through what is
    // missing or added, such as --scripted without --bot or --replay with it.
    const Case cases[] = {
        {{"--seconds"}, "--seconds needs"},
        {{"--seconds", "soon"}, "\"soon\""},
        {{"--seconds", "-3"}, "above 0"},
        {{"--chapter", "0"}, "chapter"},
        {{"--size", "540"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "64 to 8192"},
        {{"--bench-monsters", "-1"}, "1 to 20000"},
        {{"--screenshot", "a.png"}, "needs --seconds"},
        {{"--bench-monsters", "350,,2000"}, "split by commas"},
        {{"--bench-monsters", "2000,350"}, "rising"},
        {{"--bench-monsters", "350,"}, "1 to 20000"},
        {{"--silhouettes", "--bot"}, "plays nothing"},
        {{"--fly"}, "unknown argument \"--fly\""},
        {{"--press", "ShopButton"}, "add --lobby"},
        {{"--key", "jump"}, "a UI command"},
        {{"--key", "down"}, "needs --capture"},
        {{"--replay"}, "--replay needs"},
        {{"--replay", "b.gwr", "--bot"}, "no --bot"},
        {{"--scripted"}, "add --bot"},
        {{"--seconds", "3", "--virtual-pad", "a jump"}, "\"jump\": not a button"},
        {{"--virtual-pad", "a"}, "need --seconds"},
        {{"--await-start", "--bot", "--seconds", "3"}, "no --bot"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left from the case before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(GameOptions::Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// A look at the lobby starts no battle, so it needs a window to wait for and takes no bot.
TEST(GameOptions, TheLobbyRunNeedsAWindowAndNoBattle) {
    const std::vector<std::string> cases[] = {
        {"--lobby", "--bot", "--capture", "MainScreenUI", "--screenshot", "a.png"},
        {"--lobby", "--seconds", "5", "--screenshot", "a.png"},
        {"--lobby"},
    };
    for (const auto& args : cases) {
        std::string error;
        // Picks the second argument to tell the cases apart. For the list holding only --lobby the
        // index is 1 % 1 = 0, which stays inside it.
        EXPECT_FALSE(GameOptions::Parse(args, error)) << args[1 % args.size()];
        EXPECT_NE(error.find("--lobby needs --capture"), std::string::npos) << error;
    }
}

}  // namespace
