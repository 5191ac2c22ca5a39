#pragma once
// Sends the endless dungeon's rating entry with the replay of the battle that earned it, and
// follows its verification on the server: waiting to be sent, being verified, verified (the
// table is read again to show the row) or refused with the server's reason. The rating window
// shows the latest entry's status as one line. Without a server (the local cloud copy) there
// is nothing to verify and nothing is sent.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "container/Inject.h"
#include "container/Tickables.h"
#include "services/rating/IRatingEntries.h"

namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace save {
class SaveSystem;
struct DataBaseConfig;
}  // namespace save

namespace services {

class RaitingController;

class RatingEntrySender final : public olm::quillon::ITickable {
  public:
    enum class State { None, Unsent, Pending, Accepted, Refused };

    // `entries` may be null (no server): offers are then dropped.
    QUILLON_INJECT(RatingEntrySender, save::SaveSystem& saveSystem,
                   save::DataBaseConfig& dataBaseConfig,
                   olm::quillon::EngineObjectContainer& engineObjects,
                   RaitingController& raitingController, engine::Localization& localization,
                   IRatingEntries* entries);
    RatingEntrySender(const RatingEntrySender&) = delete;
    RatingEntrySender& operator=(const RatingEntrySender&) = delete;

    // An endless battle ended at `wave`: sent when it beats the best entry sent this run (the
    // server keeps a player's best; a lower one would only queue behind it).
    void Offer(std::string replayBytes, int wave);
    // Sends what waits and asks how a pending entry went, at most once a poll interval.
    void Tick() override;

    State Current() const { return _state; }
    // The rating window's line; empty before any entry.
    std::string StatusLine() const;

    // How long after an answer the next request goes (2 s unless set).
    void SetPollInterval(std::chrono::milliseconds interval) { _pollEvery = interval; }

  private:
    void Send();
    void AskStatus();
    void Settle(State state, std::string reason);
    void Show() const;

    save::SaveSystem& _saveSystem;
    save::DataBaseConfig& _dataBaseConfig;
    olm::quillon::EngineObjectContainer& _engineObjects;
    RaitingController& _raitingController;
    engine::Localization& _localization;
    IRatingEntries* _entries;
    // Answers may come after teardown; they check this first.
    std::shared_ptr<RatingEntrySender*> _alive;

    State _state = State::None;
    int _wave = 0;
    nlohmann::json _unsent;  // the entry while it waits to be sent
    std::string _id;
    std::string _reason;
    bool _asking = false;
    // Counts offers: an answer about an entry that a better one has replaced is dropped.
    int _generation = 0;
    std::chrono::milliseconds _pollEvery{2000};
    std::chrono::steady_clock::time_point _nextTry{};
};

}  // namespace services
