#pragma once
// The threads that verify rating entries: each takes the next entry off the queue, runs its
// replay in a verifier process, writes the row when the replay holds, and settles the entry.
// The number of threads bounds the verifier processes this instance runs at once.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "server/rating/RatingEntries.h"
#include "server/rating/VerifierProcess.h"
#include "server/rating/VerifyConfig.h"
#include "server/store/CloudStore.h"
#include "server/store/RedisClient.h"

namespace server {

class EntryWorkers {
  public:
    EntryWorkers(VerifyConfig config, RedisClient::Options redis, const CloudStore& store,
                 const RatingEntries& entries);
    ~EntryWorkers();
    EntryWorkers(const EntryWorkers&) = delete;
    EntryWorkers& operator=(const EntryWorkers&) = delete;

    void Start();
    // Returns once every thread has ended; a verification under way is cut short and its
    // entry goes back on the queue.
    void Stop();
    // A new entry waits: an idle thread looks now rather than at its next poll.
    void Wake();

  private:
    void Run();
    // One entry from the queue verified and settled; false when the queue was empty.
    bool VerifyNext(RedisClient& redis);
    void Idle(std::chrono::milliseconds wait);

    VerifyConfig _config;
    RedisClient::Options _redis;
    const CloudStore& _store;
    const RatingEntries& _entries;
    VerifierProcess _verifier;
    std::atomic<bool> _stop{false};
    std::mutex _mutex;
    std::condition_variable _wake;
    int _wakes = 0;
    std::vector<std::thread> _threads;
};

}  // namespace server
