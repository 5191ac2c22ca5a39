#pragma once
// The HTTP/1.1 JSON interface: device accounts and tokens, then the cloud tree's operations,
// the rating queries and the rating entries (a row sent with its replay, written once the
// replay is verified), each request signed by a one-time token. Holds no state of its own
// beyond connections and its verification threads, so any number of instances can serve one
// store.
#include <atomic>
#include <memory>
#include <string>

#include <httplib.h>

#include "server/accounts/RequestGate.h"
#include "server/accounts/TokenSigner.h"
#include "server/http/ServerConfig.h"
#include "server/rating/EntryWorkers.h"
#include "server/rating/RatingEntries.h"
#include "server/store/CloudStore.h"
#include "server/store/RedisPool.h"

namespace server {

class ApiServer {
  public:
    // Throws std::runtime_error when the key file is unusable.
    explicit ApiServer(ServerConfig config);
    ~ApiServer();
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;

    // Binds the address; the port chosen (config port 0 picks one), or -1 when it fails.
    int Bind();
    // Serves until Stop; returns false when it could not serve. The verification threads run
    // from construction (when a verifier program is configured) until Stop.
    bool Serve();
    void Stop();

  private:
    void Routes();
    void EntryRoutes();
    // A rating entry's body: its replay in base64 and room for the row.
    std::size_t EntryBodyBytes() const;
    // Checks the bearer token, admits it once, and adds the next token to the answer.
    std::string Authorize(const httplib::Request& request, httplib::Response& response,
                          RedisClient& redis) const;

    ServerConfig _config;
    TokenSigner _signer;
    RequestGate _gate;
    CloudStore _store;
    RedisPool _redis;
    RatingEntries _entries;
    std::unique_ptr<EntryWorkers> _workers;
    httplib::Server _http;
};

}  // namespace server
