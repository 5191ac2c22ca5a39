/*
 * Serves the HTTP API for accounts, tokens, stored documents, ratings and replay entries, with
 * JSON answers. The constructor registers the routes and may start the entry workers; Bind must
 * then come before Serve, and Stop ends both. Apart from the time route, requests go through
 * Answering, which bounds the body, borrows a store client and turns exceptions into statuses.
 * Handlers that act for a player call Authorize first: it spends the token and puts the next one
 * in a header, so a later refusal still carries it.
 */
#include "server/http/ApiServer.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "server/accounts/Accounts.h"
#include "server/accounts/Base64Url.h"
#include "server/http/ApiError.h"

namespace server {
namespace {
using nlohmann::json;

std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Every answer carries the server's time when it was made, so that devices can count days,
// energy and patrol by it whatever their own clock says.
void Reply(httplib::Response& response, int status, const json& body) {
    // Only this header, the status and the content are set here, so an X-Next-Token set earlier by
    // Authorize stays on error answers too.
    response.set_header("X-Server-Time", std::to_string(NowMs()));
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

json Body(const httplib::Request& request) {
    // With exceptions off, bad JSON comes back as a discarded value and is answered with 400; a
    // thrown parse error would end up as a 500.
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        throw ApiError(400, "the request body must be a JSON object");
    return body;
}

// An optional parameter that is missing gives an empty string, the same as one sent empty. A
// required one need only be present, so it may be empty as well.
std::string Param(const httplib::Request& request, const char* name, bool required = true) {
    if (!request.has_param(name)) {
        if (required) throw ApiError(400, std::string("the query needs \"") + name + "\"");
        return {};
    }
    return request.get_param_value(name);
}

using Handler = std::function<json(const httplib::Request&, httplib::Response&, RedisClient&)>;

// A route's handler with a store client borrowed for it; a refusal answers with its status.
// The server reads bodies up to the largest any route takes; each route refuses more than its
// own bound before it looks at the body.
httplib::Server::Handler Answering(RedisPool& pool, Handler handler, std::size_t maxBody,
                                   int status = 200) {
    // The pool is captured by reference and must outlive the route; the handler and the numbers
    // are the lambda's own.
    return [&pool, handler = std::move(handler), maxBody, status](const httplib::Request& request,
                                                                  httplib::Response& response) {
        try {
            // Comes before Borrow, so an oversized request never takes a client from the pool.
            if (request.body.size() > maxBody)
                throw ApiError(413,
                               "the request body is over " + std::to_string(maxBody) + " bytes");
            auto redis = pool.Borrow();
            // The handler runs before Reply is entered, so if it throws, Reply has written nothing
            // and a catch below makes the whole answer.
            Reply(response, status, handler(request, response, *redis));
        } catch (const ApiError& error) {
            // ApiError is itself a std::exception, so it must be caught first or each refusal
            // would turn into a 500.
            Reply(response, error.Status(), {{"error", error.what()}});
        } catch (const std::exception& error) {
            Reply(response, 500, {{"error", std::string("internal error: ") + error.what()}});
        }
    };
}

std::size_t Count(const httplib::Request& request, const char* name, std::size_t fallback) {
    if (!request.has_param(name)) return fallback;
    const std::string text = request.get_param_value(name);
    std::size_t value = 0;
    // Nine digits at most keep the value at or below 999999999, which fits even a 32-bit unsigned
    // long, so stoul cannot overflow. The digit test also stops "-1", which stoul would wrap to a
    // huge number. A parameter sent empty is refused; only a missing one gets the fallback.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw ApiError(400, std::string("\"") + name + "\" must be a whole number");
    value = std::stoul(text);
    return value;
}
}  // namespace

// The initialisers read _config, not the moved-from argument, so _config has to be initialised
// before the members that use it. The last value for _entries is the wall-clock cap in
// milliseconds plus 30 seconds: a cap of 60 s gives 90000.
ApiServer::ApiServer(ServerConfig config)
    : _config(std::move(config)),
      _signer(TokenSigner::FromKeyFile(_config.KeyFile)),
      _gate(_config.RequestsPerSecond),
      _store(_config.Limits, _config.Modes),
      _redis(_config.Redis),
      _entries(_config.Verify.MaxPendingPerPlayer, _config.Verify.KeepSettledSeconds,
               // Past the verifier's wall-clock cap its worker is gone: the entry is free again.
               static_cast<std::int64_t>(_config.Verify.Limits.MaxWallSeconds * 1000.0) + 30000) {
    // httplib takes ownership of the pool returned here, hence the bare new.
    _http.new_task_queue = [threads = _config.Threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // Answers are small and written in pieces: without this, Nagle's algorithm holds each one
    // back until the client's delayed acknowledgement (about 40 ms a request).
    _http.set_tcp_nodelay(true);
    // A document's bound plus room for the envelope, or a replay's in base64 with its row;
    // larger bodies are refused unread.
    _http.set_payload_max_length(
        std::max(_config.Limits.MaxDocumentBytes * 2 + 1024, EntryBodyBytes()));
    Routes();
    EntryRoutes();
    // Without a verifier program or with no workers set, _workers stays null; Stop and the entry
    // route test for that.
    if (!_config.Verify.Program.empty() && _config.Verify.Workers > 0) {
        _workers = std::make_unique<EntryWorkers>(_config.Verify, _config.Redis, _store, _entries);
        _workers->Start();
    }
}

ApiServer::~ApiServer() {
    Stop();
}

std::size_t ApiServer::EntryBodyBytes() const {
    // Base64 turns 3 bytes into 4 characters, so a cap of 3000000 bytes gives 4000000 plus 8192.
    // The extra covers the row, the mode, the JSON around them and what the division rounds off.
    return _config.Verify.Limits.MaxReplayBytes / 3 * 4 + 8192;
}

// Returns the port in use or -1 on failure. With port 0 the system picks a free one, so the caller
// learns it only from this result.
int ApiServer::Bind() {
    if (_config.Port == 0) return _http.bind_to_any_port(_config.Host);
    return _http.bind_to_port(_config.Host, _config.Port) ? _config.Port : -1;
}

// Blocks until the server is stopped, and needs a successful Bind first.
bool ApiServer::Serve() {
    return _http.listen_after_bind();
}

// Also run by the destructor, so it has to cope with a server that never began listening and with
// absent workers.
void ApiServer::Stop() {
    if (_http.is_running()) _http.stop();
    if (_workers) _workers->Stop();
}

std::string ApiServer::Authorize(const httplib::Request& request, httplib::Response& response,
                                 RedisClient& redis) const {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    // A missing header reads as an empty string and fails here too. The match is exact, including
    // case and the single space.
    if (header.compare(0, scheme.size(), scheme) != 0)
        throw ApiError(401, "the request needs an \"Authorization: Bearer <token>\" header");
    TokenClaims claims;
    const std::int64_t now = NowSeconds();
    // Verify returns the reason for a refusal, or an empty string when the claims can be used.
    if (auto why = _signer.Verify(std::string_view(header).substr(scheme.size()), now, claims);
        !why.empty())
        throw ApiError(401, why);
    // The id becomes part of Redis key names, inside the braces that choose the slot, so its form
    // is checked before Admit builds any key.
    if (!Accounts::IsWellFormedId(claims.Player)) throw ApiError(401, "the token names no player");
    try {
        _gate.Admit(redis, claims, now);
    } catch (const ApiError& error) {
        // Spent on a request over the limit: the device still needs the next one.
        if (error.Status() == 429)
            response.set_header("X-Next-Token",
                                _signer.Issue(claims.Player, now, _config.TokenSeconds));
        // For a replayed token or a failing store no next token is issued; the device has to get
        // one from /v1/tokens.
        throw;
    }
    // The token is spent: the answer carries the next one, refused or not.
    response.set_header("X-Next-Token", _signer.Issue(claims.Player, now, _config.TokenSeconds));
    return claims.Player;
}

void ApiServer::Routes() {
    const auto route = [this](Handler handler) {
        // Twice the document bound plus 1024: 65536 bytes allow a body of 132096.
        return Answering(_redis, std::move(handler), _config.Limits.MaxDocumentBytes * 2 + 1024);
    };

    // The time alone: no account, no store, so a device can settle its clock first.
    _http.Get("/v1/time", [](const httplib::Request&, httplib::Response& response) {
        Reply(response, 200, {{"now", NowMs()}});
    });
    _http.Get("/v1/health", route([](const auto&, auto&, RedisClient& redis) {
                  RedisReply pong = redis.Command("health", {"PING"});
                  // A reply that arrived with an error explains itself in its text; one that never
                  // arrived has only the client's failure message.
                  if (!pong.Arrived() || pong.IsError())
                      throw ApiError(
                          503, "the store is unavailable: " +
                                   (pong.Arrived() ? std::string(pong.Text()) : pong.Failure()));
                  return json{{"ok", true}, {"cluster", redis.IsCluster()}};
              }));

    _http.Post("/v1/accounts", route([this](const auto&, auto&, RedisClient& redis) {
                   const NewAccount account = Accounts::Create(redis);
                   // The store holds just the hash, so the device must keep this secret: it cannot
                   // be read back later.
                   return json{{"player", account.Player},
                               {"secret", account.Secret},
                               {"token",
                                _signer.Issue(account.Player, NowSeconds(), _config.TokenSeconds)}};
               }));

    _http.Post("/v1/tokens",
               route([this](const httplib::Request& request, auto&, RedisClient& redis) {
                   const json body = Body(request);
                   const auto player = body.find("player");
                   const auto secret = body.find("secret");
                   if (player == body.end() || !player->is_string() || secret == body.end() ||
                       !secret->is_string())
                       throw ApiError(400, "a token request names \"player\" and \"secret\"");
                   const std::string id = player->get<std::string>();
                   // Counted before the secret is checked, so wrong guesses use up the player's
                   // budget too. A malformed id must not enter a key name and is not counted;
                   // Check then turns it down without asking the store.
                   if (Accounts::IsWellFormedId(id)) _gate.Count(redis, id, NowMs());
                   // An unknown player and a wrong secret get the same answer, so it does not tell
                   // which ids exist.
                   if (!Accounts::Check(redis, id, secret->get_ref<const std::string&>()))
                       throw ApiError(401, "unknown player or wrong secret");
                   return json{{"token", _signer.Issue(id, NowSeconds(), _config.TokenSeconds)}};
               }));

    _http.Get("/v1/data", route([this](const httplib::Request& request, httplib::Response& response,
                                       RedisClient& redis) {
                  // Authorize goes before the parameters are read: a bad query is then refused
                  // with the next token already in the header.
                  const std::string me = Authorize(request, response, redis);
                  return _store.Read(redis, me, Param(request, "path"));
              }));

    _http.Put("/v1/data", route([this](const httplib::Request& request, httplib::Response& response,
                                       RedisClient& redis) {
                  const std::string me = Authorize(request, response, redis);
                  json body = Body(request);
                  // Only presence is tested, so an explicit null passes as a value.
                  if (!body.contains("value")) throw ApiError(400, "a write carries \"value\"");
                  // Stays empty when the field is missing, which keeps "no base given" apart from
                  // a base of 0. An explicit null is not an integer and is refused.
                  std::optional<std::int64_t> base;
                  if (auto found = body.find("baseRevision"); found != body.end()) {
                      if (!found->is_number_integer())
                          throw ApiError(400, "\"baseRevision\" must be a whole number");
                      base = found->get<std::int64_t>();
                  }
                  return _store.Write(redis, me, Param(request, "path"), std::move(body["value"]),
                                      base);
              }));

    _http.Delete("/v1/data", route([this](const httplib::Request& request,
                                          httplib::Response& response, RedisClient& redis) {
                     const std::string me = Authorize(request, response, redis);
                     return _store.Remove(redis, me, Param(request, "path"));
                 }));

    _http.Get("/v1/children", route([this](const httplib::Request& request,
                                           httplib::Response& response, RedisClient& redis) {
                  const std::string me = Authorize(request, response, redis);
                  // "field" may be left out and arrives as an empty string; a missing "limitLast"
                  // arrives as 0.
                  return _store.Children(redis, me, Param(request, "path"),
                                         Param(request, "field", false),
                                         Count(request, "limitLast", 0));
              }));

    _http.Get("/v1/rating", route([this](const httplib::Request& request,
                                         httplib::Response& response, RedisClient& redis) {
                  const std::string me = Authorize(request, response, redis);
                  const std::size_t top = Count(request, "top", 10);
                  // Count accepts any number of up to nine digits, so the range is enforced here;
                  // a missing "top" is 10 and passes.
                  if (top < 1 || top > 100) throw ApiError(400, "\"top\" must be from 1 to 100");
                  return _store.Rating(redis, me, Param(request, "mode"), top);
              }));
}

void ApiServer::EntryRoutes() {
    const auto answer = [this](Handler handler, int status) {
        // These routes carry replays, so they take the larger body bound rather than the document
        // one.
        return Answering(_redis, std::move(handler), EntryBodyBytes(), status);
    };

    // {"mode", "row": {fields, the value among them}, "replay": URL-safe base64}.
    _http.Post(
        "/v1/rating/entries",
        answer(
            [this](const httplib::Request& request, httplib::Response& response,
                   RedisClient& redis) {
                const std::string me = Authorize(request, response, redis);
                const json body = Body(request);
                const auto mode = body.find("mode");
                const auto row = body.find("row");
                const auto replay = body.find("replay");
                // The row is tested for presence alone; its content is left to CheckEntryRow.
                if (mode == body.end() || !mode->is_string() || row == body.end() ||
                    replay == body.end() || !replay->is_string())
                    throw ApiError(400,
                                   "a rating entry names \"mode\" and carries its "
                                   "\"row\" and its \"replay\" (URL-safe base64)");
                const RatingMode* table = _store.FindMode(mode->get<std::string>());
                if (!table)
                    throw ApiError(404, "there is no rating table named " +
                                            engine::CloudPath::Quote(mode->get<std::string>()));
                // Has to come before the value field is read as an int below: the body is const,
                // and indexing a const JSON object by a missing key is undefined.
                _store.CheckEntryRow(*table, *row);
                const std::size_t cap = _config.Verify.Limits.MaxReplayBytes;
                // Refuses by encoded length before anything is decoded. A cap of 1000 gives 333 *
                // 4 + 4 = 1336 characters, enough for the 1334 that 1000 bytes need.
                if (replay->get_ref<const std::string&>().size() > cap / 3 * 4 + 4)
                    throw ApiError(413, "a replay is at most " + std::to_string(cap) + " bytes");
                const std::optional<std::string> bytes =
                    Base64Url::Decode(replay->get_ref<const std::string&>());
                if (!bytes || bytes->empty())
                    throw ApiError(400, "\"replay\" must be URL-safe base64");
                // The length test above is slightly loose: 1336 characters decode to 1002 bytes,
                // so the exact cap is applied to the decoded replay.
                if (bytes->size() > cap)
                    throw ApiError(413, "a replay is at most " + std::to_string(cap) + " bytes");
                const int wave = (*row)[table->ValueField].get<int>();
                const std::string id =
                    _entries.Submit(redis, me, table->Name, wave, *row, *bytes, NowMs());
                // Woken only once Submit has returned, so that there is an entry to find.
                if (_workers) _workers->Wake();
                // Answered with 202, not 200: the entry is taken but not yet settled, and the
                // device asks for the outcome with this id through the GET route.
                return json{{"entry", id}, {"status", "pending"}};
            },
            202));

    _http.Get("/v1/rating/entries", answer(
                                        [this](const httplib::Request& request,
                                               httplib::Response& response, RedisClient& redis) {
                                            const std::string me =
                                                Authorize(request, response, redis);
                                            // The signed-in player is passed along with the id, so
                                            // the lookup has both.
                                            return _entries.Status(redis, me, Param(request, "id"));
                                        },
                                        200));
}

}  // namespace server
