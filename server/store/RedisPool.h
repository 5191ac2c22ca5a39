#pragma once
// Redis clients shared by the request threads: each request borrows one for its duration, so
// a client (and its connections) is never used by two threads at once.
#include <memory>
#include <mutex>
#include <vector>

#include "server/store/RedisClient.h"

namespace server {

class RedisPool {
  public:
    explicit RedisPool(RedisClient::Options options) : _options(std::move(options)) {}

    class Lease {
      public:
        Lease(RedisPool& pool, std::unique_ptr<RedisClient> client)
            : _pool(pool), _client(std::move(client)) {}
        ~Lease() { _pool.Return(std::move(_client)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        RedisClient& operator*() const { return *_client; }
        RedisClient* operator->() const { return _client.get(); }

      private:
        RedisPool& _pool;
        std::unique_ptr<RedisClient> _client;
    };

    Lease Borrow() {
        std::unique_ptr<RedisClient> client;
        {
            std::lock_guard lock(_mutex);
            if (!_idle.empty()) {
                client = std::move(_idle.back());
                _idle.pop_back();
            }
        }
        if (!client) client = std::make_unique<RedisClient>(_options);
        return Lease(*this, std::move(client));
    }

  private:
    void Return(std::unique_ptr<RedisClient> client) {
        std::lock_guard lock(_mutex);
        _idle.push_back(std::move(client));
    }

    RedisClient::Options _options;
    std::mutex _mutex;
    std::vector<std::unique_ptr<RedisClient>> _idle;
};

}  // namespace server
