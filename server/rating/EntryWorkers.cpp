/*
 * Drives rating entries from the Redis queue to a settled verdict on background threads. Each
 * thread in Run has its own RedisClient and loops over VerifyNext, which leases an entry, has its
 * replay played again, claims the replay, writes the row and settles the entry. Settling comes
 * last, so an entry whose worker dies earlier is still pending and is taken again when its lease
 * runs out. The threads share the stop flag, which the verifier also watches, and a wake counter
 * under the mutex.
 */
#include "server/rating/EntryWorkers.h"

#include <chrono>
#include <cstdio>

#include "engine/log/Log.h"
#include "server/http/ApiError.h"

namespace server {
namespace {
using namespace std::chrono_literals;

// An empty queue is looked at again this often; new entries on this instance wake a thread at
// once, those sent to another instance wait at most this long.
constexpr auto PollEvery = 500ms;
// A verifier that could not run, or a store that went away, is tried again after this.
constexpr auto RetryAfter = 5s;

// System time, not a steady clock, because lease deadlines are stored in Redis and compared by
// other instances and after a restart.
std::int64_t WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
}  // namespace

// config is copied into _config first and moved into _verifier last; members are initialised in
// the order of their declaration, so that order must stay.
EntryWorkers::EntryWorkers(VerifyConfig config, RedisClient::Options redis, const CloudStore& store,
                           const RatingEntries& entries)
    : _config(config),
      _redis(std::move(redis)),
      _store(store),
      _entries(entries),
      _verifier(std::move(config), &_stop) {}

EntryWorkers::~EntryWorkers() {
    Stop();
}

void EntryWorkers::Start() {
    if (!_threads.empty()) return;
    _stop = false;
    for (int i = 0; i < _config.Workers; ++i) _threads.emplace_back([this] { Run(); });
}

void EntryWorkers::Stop() {
    _stop = true;
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
    _threads.clear();
}

void EntryWorkers::Wake() {
    {
        std::lock_guard lock(_mutex);
        ++_wakes;
    }
    _wake.notify_one();
}

void EntryWorkers::Idle(std::chrono::milliseconds wait) {
    std::unique_lock lock(_mutex);
    // The counter keeps a Wake that came while no thread was waiting; the next Idle then returns
    // at once and uses one up.
    _wake.wait_for(lock, wait, [this] { return _stop || _wakes > 0; });
    if (_wakes > 0) --_wakes;
}

void EntryWorkers::Run() {
    RedisClient redis(_redis);
    while (!_stop) {
        try {
            if (!VerifyNext(redis)) Idle(PollEvery);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("rating entries: ") + error.what());
            Idle(RetryAfter);
        }
    }
}

bool EntryWorkers::VerifyNext(RedisClient& redis) {
    std::optional<RatingEntry> entry = _entries.Take(redis, WallClockMs());
    if (!entry) return false;
    const RatingMode* mode = _store.FindMode(entry->Mode);
    ReplayVerdict verdict =
        mode ? _verifier.Run(entry->Replay, entry->Wave)
             : ReplayVerdict::Refuse("there is no rating table named " + entry->Mode);
    if (verdict.Result == ReplayVerdict::Outcome::Failed) {
        engine::Log::Warning("rating entry " + entry->Id + ": " + verdict.Reason +
                             "; it is tried again");
        // The lease is moved to 5000 ms from now rather than dropped; meanwhile this thread goes
        // straight on to the next entry.
        _entries.Release(redis, *entry, WallClockMs() + RetryAfter / 1ms);
        return true;
    }
    // Claimed after acceptance, so a refused replay claims nothing; a second try by the same
    // player gets its own name back and passes.
    if (verdict.Accepted() && _entries.ClaimReplay(redis, *entry) != entry->Player) {
        // Refuse starts with Wave 0, so the wave reached is carried over for the entry's status.
        const int reached = verdict.Wave;
        verdict = ReplayVerdict::Refuse("the replay is another player's entry already");
        verdict.Wave = reached;
    }
    if (verdict.Accepted()) {
        try {
            _store.WriteVerifiedRow(redis, entry->Player, *mode, entry->Row);
        } catch (const ApiError& error) {
            // The table already holds a better value: the entry holds, the row stays.
            if (error.Status() != 409) throw;
            verdict.Reason = error.what();
        }
    }
    _entries.Settle(redis, *entry, verdict, WallClockMs());
    engine::Log::Info("rating entry " + entry->Id + " of " + entry->Player + " (wave " +
                      std::to_string(entry->Wave) +
                      "): " + (verdict.Accepted() ? "accepted" : "refused: " + verdict.Reason) +
                      "; " + Seconds(verdict.SimulatedSeconds) + " s of battle in " +
                      Seconds(verdict.WallSeconds) + " s");
    return true;
}

}  // namespace server
