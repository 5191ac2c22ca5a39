#pragma once
// The cloud database on grovewarden-server over HTTP. Requests run on a worker thread and their
// answers wait until Pump runs them on the main thread. While the server cannot be reached the
// game plays on: reads fail at once, and writes are kept (the latest per path) and sent in
// order when it answers again, also after a restart. Save copies carry the revision this device
// last saw, so the server can tell two devices apart and keep the older copy beside the newer.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "container/Tickables.h"
#include "engine/storage/ICloudDatabase.h"
#include "services/cloud/CloudHttpTransport.h"
#include "services/cloud/ServerAccount.h"
#include "services/rating/IRatingEntries.h"

namespace services {

class ServerClock;

class HttpCloudDatabase final : public engine::ICloudDatabase,
                                public IRatingEntries,
                                public olm::quillon::ITickable {
  public:
    struct Options {
        std::string ServerUrl;  // "http://127.0.0.1:8080"
        std::filesystem::path AccountFile;
        std::chrono::milliseconds Timeout{5000};
        // How long to wait before trying an unreachable server again.
        std::chrono::milliseconds RetryEvery{5000};
    };

    explicit HttpCloudDatabase(Options options);
    ~HttpCloudDatabase() override;
    HttpCloudDatabase(const HttpCloudDatabase&) = delete;
    HttpCloudDatabase& operator=(const HttpCloudDatabase&) = delete;

    void Get(std::string_view path, engine::CloudCallback done) override;
    void Set(std::string_view path, const nlohmann::json& value,
             engine::CloudCallback done) override;
    void Remove(std::string_view path, engine::CloudCallback done) override;
    void GetChildrenOrderedBy(std::string_view path, std::string_view field, std::size_t limitLast,
                              engine::CloudChildrenCallback done) override;
    // Entries are not kept while the server is away: the caller sends again (Later).
    void SubmitRatingEntry(const nlohmann::json& entry, RatingEntryCallback done) override;
    void RatingEntryStatus(const std::string& id, RatingEntryCallback done) override;

    // Runs the answers that have arrived; on the main thread, once a frame.
    void Pump();
    void Tick() override { Pump(); }
    // The player of the account stored on this device at start; empty before first contact.
    const std::string& StoredPlayer() const { return _storedPlayer; }
    // Called (from Pump) once the server has given this device its account.
    void OnAccount(std::function<void(const std::string& player)> handler);

    // Every answer's server time reaches `clock` (from Pump), and every failure to reach the
    // server tells it so; main thread, before the first Pump.
    void AttachClock(ServerClock* clock) { _clock = clock; }
    // Asks the server for its time alone (no account needed), so the clock settles at start.
    void SyncClock();

    bool IsOnline() const { return _online; }
    std::size_t PendingWrites() const { return _pendingCount; }
    // Pumps until every request so far is answered and no write waits; false on timeout.
    bool Drain(std::chrono::milliseconds timeout);

  private:
    enum class Kind { Get, Set, Remove, Children, Time, Entry, EntryStatus };
    struct Request {
        Kind What = Kind::Get;
        std::string Path;
        nlohmann::json Value;
        std::string Field;
        std::size_t Limit = 0;
        engine::CloudCallback Done;
        engine::CloudChildrenCallback ChildrenDone;
        RatingEntryCallback EntryDone;
    };
    // What came of one attempt: sent (answered, refused or not), or the server was not reached.
    enum class Delivery { Answered, Unreachable };

    void Enqueue(Request request);
    void Run();
    void Handle(Request request);
    void Flush();
    void Park(Request request);
    // The waiting writes, kept beside the account so that a restart while offline sends them.
    std::filesystem::path OutboxFile() const;
    void KeepOutbox() const;
    void LoadOutbox();
    Delivery Execute(Request& request);
    // False with the failed answer when no token could be had.
    bool SignIn(HttpAnswer& failure);
    // One exchange with the server; its clock reading goes to the attached clock.
    HttpAnswer Send(const std::string& method, const std::string& target, const std::string& token,
                    const std::string& body);
    HttpAnswer Call(const std::string& method, const std::string& target, const std::string& body);
    void Answer(Request& request, engine::CloudResult result);
    void AnswerChildren(Request& request, engine::CloudChildrenResult result);
    void AnswerEntry(Request& request, RatingEntryAnswer answer);
    void Post(std::function<void()> answer);
    static std::string DocumentOf(const std::string& path);

    Options _options;
    // Shared with the main thread.
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Request> _queue;
    std::vector<std::function<void()>> _answers;
    std::vector<std::function<void()>> _running;
    std::function<void(const std::string&)> _onAccount;
    ServerClock* _clock = nullptr;  // read in Pump only
    std::atomic<bool> _stop{false};
    std::atomic<bool> _online{true};
    std::atomic<bool> _busy{false};
    std::atomic<std::size_t> _pendingCount{0};

    // The worker's own.
    CloudHttpTransport _transport;
    std::optional<ServerAccount> _account;
    std::string _storedPlayer;
    std::string _token;
    std::vector<Request> _pending;
    std::chrono::steady_clock::time_point _retryAt{};
    std::map<std::string, std::int64_t> _revisions;
    std::thread _worker;
};

}  // namespace services
