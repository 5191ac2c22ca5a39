// The endless entry's journey as the player sees it, against a scripted entry service: sent
// with its replay and the row the server takes, followed to its verdict, kept while the
// server is away, and shown as one line in the rating window.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "container/EngineObjectContainer.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "save/SaveFixture.h"
#include "services/profile/AvatarFrameConfig.h"
#include "services/rating/RaitingController.h"
#include "services/rating/RaitingWindow.h"
#include "services/rating/RatingEntrySender.h"
#include "services/rating/RatingWindowsBuilder.h"

namespace services::testing {
namespace {
using nlohmann::json;
using Kind = RatingEntryAnswer::Kind;

// Answers each request with the next scripted answer (Later when the script is out): at once,
// or, while Hold is set, when Release is called, as answers that travel.
class ScriptedEntries final : public IRatingEntries {
  public:
    std::deque<RatingEntryAnswer> Script;
    std::vector<json> Sent;
    std::vector<std::string> Asked;
    bool Hold = false;

    void SubmitRatingEntry(const json& entry, RatingEntryCallback done) override {
        Sent.push_back(entry);
        Answer(std::move(done));
    }
    void RatingEntryStatus(const std::string& id, RatingEntryCallback done) override {
        Asked.push_back(id);
        Answer(std::move(done));
    }
    void Release() {
        std::vector<RatingEntryCallback> held;
        held.swap(_held);
        for (RatingEntryCallback& done : held) done(Next());
    }

  private:
    void Answer(RatingEntryCallback done) {
        if (Hold) {
            _held.push_back(std::move(done));
        } else {
            done(Next());
        }
    }
    std::vector<RatingEntryCallback> _held;

    RatingEntryAnswer Next() {
        if (Script.empty()) return {Kind::Later, "the server is unreachable", nullptr};
        RatingEntryAnswer answer = Script.front();
        Script.pop_front();
        return answer;
    }
};

RatingEntryAnswer Queued() {
    return {Kind::Answered, {}, {{"entry", "e1"}, {"status", "pending"}}};
}
RatingEntryAnswer Status(const std::string& status, const std::string& reason = {}) {
    return {Kind::Answered, {}, {{"status", status}, {"reason", reason}}};
}

class RatingEntrySenderTest : public save::testing::SaveFixture {
  protected:
    RatingEntrySenderTest() : _engineObjects(nullptr) {
        Start();
        engine::GameObject& ui = _scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        _window = &RatingWindowsBuilder::BuildRaitingWindow(_scene, ui.GetTransform());
        _engineObjects.Bind(_window);
        EXPECT_TRUE(_localization
                        .LoadFromFile(std::filesystem::path(GROVE_CONTENT_DIR) / "localization" /
                                      "Rating.json")
                        .Ok());
        _controller = std::make_unique<RaitingController>(_config, *_system, _engineObjects,
                                                          _avatars, _cloud.get());
        _controller->Initialize();
        _controller->OnGetLeadearboard.AddCallback([this] { ++_tableReads; });
        _system->SetValue(save::NameField::NamePlayer, std::string("Rowan"));
        _sender = std::make_unique<RatingEntrySender>(*_system, _config, _engineObjects,
                                                      *_controller, _localization, &_entries);
        _sender->SetPollInterval(std::chrono::milliseconds(0));
    }
    // Ticks as frames would, a few times.
    void Frames(int count = 5) {
        for (int i = 0; i < count; ++i) _sender->Tick();
    }

    olm::quillon::EngineObjectContainer _engineObjects;
    AvatarFrameConfig _avatars;
    RaitingWindow* _window = nullptr;
    std::unique_ptr<RaitingController> _controller;
    ScriptedEntries _entries;
    std::unique_ptr<RatingEntrySender> _sender;
    int _tableReads = 0;
};

TEST_F(RatingEntrySenderTest, FollowsAnEntryToEachVerdict) {
    using State = RatingEntrySender::State;
    struct Case {
        const char* name;
        std::vector<RatingEntryAnswer> script;
        State state;
        std::string line;
    };
    const Case cases[] = {
        {"verified",
         {Queued(), Status("pending"), Status("accepted")},
         State::Accepted,
         "Your run is verified: wave 7"},
        {"refused by the verifier",
         {Queued(), Status("refused", "the replay ends at wave 3, not 7")},
         State::Refused,
         "Your run was refused: wave 7: the replay ends at wave 3, not 7"},
        {"refused when sent",
         {{Kind::Refused, "a replay is at most 1048576 bytes", nullptr}},
         State::Refused,
         "Your run was refused: wave 7: a replay is at most 1048576 bytes"},
        {"still being verified", {Queued()}, State::Pending, "Your run is being verified: wave 7"},
        {"never reached the server", {}, State::Unsent, "Your run waits to be sent: wave 7"},
        {"sent once the server is back",
         {{Kind::Later, "the server is unreachable", nullptr}, Queued(), Status("accepted")},
         State::Accepted,
         "Your run is verified: wave 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _entries = ScriptedEntries{};
        _entries.Script.assign(c.script.begin(), c.script.end());
        _sender = std::make_unique<RatingEntrySender>(*_system, _config, _engineObjects,
                                                      *_controller, _localization, &_entries);
        _sender->SetPollInterval(std::chrono::milliseconds(0));
        _sender->Offer("GWRP-bytes", 7);
        Frames();
        EXPECT_EQ(_sender->Current(), c.state);
        EXPECT_EQ(_sender->StatusLine(), c.line);
        EXPECT_EQ(_window->EntryStatus(), c.line);
    }
}

TEST_F(RatingEntrySenderTest, SendsTheRowTheServerTakesWithTheReplay) {
    _entries.Script = {Queued(), Status("accepted")};
    _sender->Offer(std::string("\x00\xff\x10 replay", 10), 12);
    Frames();
    ASSERT_EQ(_entries.Sent.size(), 1u);
    const json& entry = _entries.Sent.front();
    EXPECT_EQ(entry["mode"], "EndlessAncientForest");
    // The name is the player's; no avatar or frame is set, so none is sent.
    EXPECT_EQ(entry["row"], (json{{"Name", "Rowan"}, {"Wave", 12}}));
    EXPECT_EQ(entry["replay"], "AP8QIHJlcGxheQ");  // URL-safe base64, no padding
    EXPECT_EQ(_entries.Asked, std::vector<std::string>{"e1"});
    // A verified entry reads the table again, so that its row shows.
    EXPECT_EQ(_tableReads, 1);

    // A worse battle later in the run is not sent: the table keeps the best.
    _sender->Offer("replay", 11);
    _sender->Offer("replay", 0);
    Frames();
    EXPECT_EQ(_entries.Sent.size(), 1u);
    _sender->Offer("replay", 13);
    EXPECT_EQ(_entries.Sent.size(), 2u);
}

TEST_F(RatingEntrySenderTest, ABetterBattleReplacesAnEntryOnItsWay) {
    _entries.Hold = true;
    _entries.Script = {Queued(),
                       {Kind::Answered, {}, {{"entry", "e2"}, {"status", "pending"}}},
                       Status("accepted")};
    _sender->Offer("first", 5);
    _sender->Offer("second", 9);  // while the first is on its way
    _entries.Release();           // the first's answer comes: it is no longer the entry
    EXPECT_EQ(_sender->Current(), RatingEntrySender::State::Unsent);
    _entries.Hold = false;
    Frames();
    ASSERT_EQ(_entries.Sent.size(), 2u);
    EXPECT_EQ(_entries.Sent[1]["row"]["Wave"], 9);
    EXPECT_EQ(_entries.Asked, std::vector<std::string>{"e2"});
    EXPECT_EQ(_sender->StatusLine(), "Your run is verified: wave 9");
}

TEST_F(RatingEntrySenderTest, WithoutAServerNothingIsSentOrShown) {
    RatingEntrySender offline(*_system, _config, _engineObjects, *_controller, _localization,
                              nullptr);
    offline.Offer("replay", 9);
    offline.Tick();
    EXPECT_EQ(offline.Current(), RatingEntrySender::State::None);
    EXPECT_EQ(offline.StatusLine(), "");
    EXPECT_EQ(_window->EntryStatus(), "");
}

}  // namespace
}  // namespace services::testing
