/*
 * Checks how the rating controller turns the cloud table into the rating window. Tests write rows
 * under the endless mode's node, call GetLeaders, and then look at the window's rows, the player's
 * own row and the controller's rank and wave. The player is recognised by id, and rank and wave
 * are strings that stay empty while no row of the player's has been read. Failure cases check that
 * a bad read leaves the last good result in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "container/EngineObjectContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/OfflineCloudDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/SaveFixture.h"
#include "services/profile/AvatarFrameConfig.h"
#include "services/rating/RaitingController.h"
#include "services/rating/RaitingElementWindow.h"
#include "services/rating/RaitingWindow.h"
#include "services/rating/RatingWindowsBuilder.h"

namespace services::testing {
namespace {

// The rating table of the local cloud database ("EndlessAncientForest/<id>/{Name, Wave, ...}")
// read into a built rating window for the fixture's player.
class RaitingControllerTest : public save::testing::SaveFixture {
  protected:
    // Start comes first because the controller is built on the save system, and the window is
    // bound before the controller is initialised. The profile lists get one avatar and one frame,
    // so any other stored id counts as unknown.
    RaitingControllerTest() : _engineObjects(nullptr) {
        Start();
        engine::GameObject& ui = _scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        _window = &RatingWindowsBuilder::BuildRaitingWindow(_scene, ui.GetTransform());
        _engineObjects.Bind(_window);
        _avatars.AvatarData.push_back({"Avatar/Fox", "Fox", TypeTakedAvatarFrame::Common, "", ""});
        _avatars.FrameData.push_back({"Frame/Gold", "Gold", TypeTakedAvatarFrame::Common, "", ""});
        _controller = std::make_unique<RaitingController>(_config, *_system, _engineObjects,
                                                          _avatars, _cloud.get());
        _controller->Initialize();
        // Counts the reads that reached the window; a failed read does not raise it.
        _controller->OnGetLeadearboard.AddCallback([this] { ++_shown; });
    }

    // The key of the player's own row in the table. The name "Me" used in tests is only display
    // text.
    const std::string& Me() const { return _system->PlayerId(); }

    // The wave is taken as JSON, not as an int, so that a test can also store text, a fraction or
    // null. Writing the same id again replaces the row.
    void AddRow(const std::string& id, const std::string& name, const nlohmann::json& wave,
                const std::string& avatar = "Fox", const std::string& frame = "Gold") {
        const nlohmann::json row = {
            {"Name", name}, {"AvatarId", avatar}, {"FrameId", frame}, {"Wave", wave}};
        _cloud->Set("EndlessAncientForest/" + id, row, {});
    }
    // Players "p1".."pN" with waves 100, 99, ...; the player takes rank `rank` (0: absent).
    void AddTable(int count, int playerRank) {
        for (int rank = 1; rank <= count; ++rank) {
            // The player takes over the slot of that rank, wave included: with rank 12 there is no
            // "P12", and the player's wave is 101 - 12 = 89.
            const bool isMe = rank == playerRank;
            AddRow(isMe ? Me() : "p" + std::to_string(rank),
                   isMe ? "Me" : "P" + std::to_string(rank), 101 - rank);
        }
    }

    RaitingElementWindow& Row(int number) const { return *_window->Row(number); }
    static std::string Number(const RaitingElementWindow& row) {
        return row.TextNumber()->GetText();
    }
    static std::string Name(const RaitingElementWindow& row) { return row.TextName()->GetText(); }
    static std::string Value(const RaitingElementWindow& row) { return row.TextValue()->GetText(); }
    RaitingElementWindow& PlayerRow() const { return *_window->PlayerElement(); }
    // Goes through the hidden rows as well, so a highlight left on a row no longer in use is
    // counted too.
    int Highlighted() const {
        int count = 0;
        for (int number = 1; number <= RaitingWindow::RowCount; ++number)
            count += Row(number).IsSelected() ? 1 : 0;
        return count;
    }

    olm::quillon::EngineObjectContainer _engineObjects;
    AvatarFrameConfig _avatars;
    RaitingWindow* _window = nullptr;
    std::unique_ptr<RaitingController> _controller;
    int _shown = 0;
};

TEST_F(RaitingControllerTest, PlayerBelowTheTopTenGetsOwnRowWithRank) {
    AddTable(15, 12);
    _controller->GetLeaders();

    for (int number = 1; number <= 10; ++number) {
        const int source = number < 12 ? number : number + 1;
        EXPECT_TRUE(Row(number).GetGameObject().ActiveSelf()) << number;
        EXPECT_EQ(Number(Row(number)), std::to_string(number));
        EXPECT_EQ(Name(Row(number)), "P" + std::to_string(source));
        // Row 10, for example, shows P10 with 101 - 10 = 91.
        EXPECT_EQ(Value(Row(number)), std::to_string(101 - source));
    }
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_FALSE(_window->IsPlayerCovered());
    // The own row carries the rank in the whole table of 15, not a position among the ten rows
    // shown.
    EXPECT_EQ(Number(PlayerRow()), "12");
    EXPECT_EQ(Name(PlayerRow()), "Me");
    EXPECT_EQ(Value(PlayerRow()), "89");
    EXPECT_EQ(_controller->PlayerRank(), "12");
    EXPECT_EQ(_controller->PlayerWave(), "89");
    EXPECT_EQ(_shown, 1);
}

TEST_F(RaitingControllerTest, PlayerInTheTopTenIsHighlightedAndShownInOwnRow) {
    AddTable(5, 3);
    _controller->GetLeaders();

    EXPECT_TRUE(Row(3).IsSelected());
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_EQ(Name(Row(3)), "Me");
    // The player appears twice, but only the row in the list is highlighted.
    EXPECT_EQ(Number(PlayerRow()), "3");
    EXPECT_FALSE(PlayerRow().IsSelected());
    EXPECT_EQ(_controller->PlayerRank(), "3");
    EXPECT_EQ(_controller->PlayerWave(), "98");
    // A table of five leaves the other rows hidden.
    for (int number = 6; number <= 10; ++number)
        EXPECT_FALSE(Row(number).GetGameObject().ActiveSelf()) << number;
}

TEST_F(RaitingControllerTest, EachReadStandsAlone) {
    AddTable(5, 3);
    _controller->GetLeaders();
    // Twelve newcomers beat everyone: the player falls from 3 to 15 and row 3 is another's.
    for (int i = 0; i < 12; ++i) AddRow("q" + std::to_string(i), "Q", 200 + i);
    _controller->GetLeaders();

    // The newcomers' waves run from 200 to 211, above the old best of 100, so the rank becomes 3 +
    // 12 = 15.
    EXPECT_EQ(_controller->PlayerRank(), "15");
    EXPECT_EQ(Number(PlayerRow()), "15");
    // Rows are reused between reads, so a highlight not cleared from row 3 would show up here.
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(_shown, 2);
}

TEST_F(RaitingControllerTest, PlayerWithoutRowKeepsEmptyRankAndCover) {
    // Ranks start at 1, so 0 matches none and no row gets the player's id.
    AddTable(4, 0);
    _controller->GetLeaders();

    EXPECT_EQ(_controller->PlayerRank(), "");
    EXPECT_EQ(_controller->PlayerWave(), "");
    EXPECT_TRUE(_window->IsPlayerCovered());
    EXPECT_EQ(Name(Row(1)), "P1");
    // A table without the player still counts as a finished read and is shown.
    EXPECT_EQ(_shown, 1);
}

TEST_F(RaitingControllerTest, FailedReadLogsAndChangesNothing) {
    AddTable(5, 3);
    _controller->GetLeaders();
    // Switched off only after a good read, so that there is a result to preserve. The log capture
    // starts afterwards and sees only what the failed reads report.
    _cloud->SetOffline(true);
    engine::LogCapture log;
    _controller->GetLeaders();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR: "));
    EXPECT_EQ(_controller->PlayerRank(), "3");
    EXPECT_TRUE(Row(3).IsSelected());
    EXPECT_EQ(_shown, 1);

    // Each lobby visit reads again: the same failure is reported once, a new one after a read
    // that worked is reported again.
    _controller->GetLeaders();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    _cloud->SetOffline(false);
    _controller->GetLeaders();
    _cloud->SetOffline(true);
    _controller->GetLeaders();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(RaitingControllerTest, AStoreThatCouldNotBeOpenedReadsNothingAndSaysNothing) {
    // Unlike the offline switch above, this store is unavailable from the start, and reading from
    // it must not log at all.
    engine::OfflineCloudDatabase unavailable("cloud.sqlite: file is not a database");
    RaitingController controller(_config, *_system, _engineObjects, _avatars, &unavailable);
    controller.Initialize();
    engine::LogCapture log;
    // Several visits, so that a message delayed to a later read would be caught too.
    for (int visit = 0; visit < 3; ++visit) controller.GetLeaders();
    // The first entry is read only if the check fails, as gtest evaluates the streamed message
    // just then, so indexing an empty list cannot happen.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
    EXPECT_EQ(controller.PlayerRank(), "");
    EXPECT_TRUE(_window->IsPlayerCovered());
}

TEST_F(RaitingControllerTest, WithoutTheWindowNothingIsRead) {
    AddTable(5, 3);
    // Destroys the window while it is still bound in the container, so the controller has to
    // notice by itself that it is gone. `_window` must not be used after this.
    _scene.DestroyImmediate(_window->GetGameObject());
    _controller->GetLeaders();

    EXPECT_EQ(_controller->PlayerRank(), "");
    EXPECT_EQ(_shown, 0);
}

TEST_F(RaitingControllerTest, PicturesComeFromTheProfileListsByStoredIds) {
    // Waves 30 and 20 fix the order: the known ids land in row 1, the unknown ones in row 2.
    AddRow("a", "Known", 30, "Fox", "Gold");
    AddRow("b", "Unknown", 20, "Wolf", "Silver");
    _controller->GetLeaders();

    EXPECT_EQ(Row(1).Icon()->SpriteName(), "Avatar/Fox");
    EXPECT_EQ(Row(1).Frame()->SpriteName(), "Frame/Gold");
    EXPECT_TRUE(Row(1).Icon()->GetGameObject().ActiveSelf());
    // An id with no entry shows no picture.
    EXPECT_FALSE(Row(2).Icon()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Row(2).Frame()->GetGameObject().ActiveSelf());
}

TEST_F(RaitingControllerTest, RowsWithoutAWholeNumberValueAreNotRanked) {
    // Read as numbers, 999 and 500.5 would both beat the player's 7, so rank 1 shows that they
    // were left out. Row 2 staying hidden shows that they were not placed below either.
    AddRow("text", "Cheat", "999");
    AddRow("fraction", "Odd", 500.5);
    AddRow("none", "Blank", nullptr);
    AddRow(Me(), "Me", 7);
    _controller->GetLeaders();

    EXPECT_EQ(Name(Row(1)), "Me");
    EXPECT_FALSE(Row(2).GetGameObject().ActiveSelf());
    EXPECT_EQ(_controller->PlayerRank(), "1");
}

}  // namespace
}  // namespace services::testing
