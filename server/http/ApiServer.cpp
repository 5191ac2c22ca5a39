#include "server/http/ApiServer.h"

#include <chrono>
#include <functional>

#include "server/accounts/Accounts.h"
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
    response.set_header("X-Server-Time", std::to_string(NowMs()));
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

json Body(const httplib::Request& request) {
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        throw ApiError(400, "the request body must be a JSON object");
    return body;
}

std::string Param(const httplib::Request& request, const char* name, bool required = true) {
    if (!request.has_param(name)) {
        if (required) throw ApiError(400, std::string("the query needs \"") + name + "\"");
        return {};
    }
    return request.get_param_value(name);
}

std::size_t Count(const httplib::Request& request, const char* name, std::size_t fallback) {
    if (!request.has_param(name)) return fallback;
    const std::string text = request.get_param_value(name);
    std::size_t value = 0;
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw ApiError(400, std::string("\"") + name + "\" must be a whole number");
    value = std::stoul(text);
    return value;
}
}  // namespace

ApiServer::ApiServer(ServerConfig config)
    : _config(std::move(config)),
      _signer(TokenSigner::FromKeyFile(_config.KeyFile)),
      _gate(_config.RequestsPerSecond),
      _store(_config.Limits, _config.Modes),
      _redis(_config.Redis) {
    _http.new_task_queue = [threads = _config.Threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // Answers are small and written in pieces: without this, Nagle's algorithm holds each one
    // back until the client's delayed acknowledgement (about 40 ms a request).
    _http.set_tcp_nodelay(true);
    // A document's bound plus room for the envelope; larger bodies are refused unread.
    _http.set_payload_max_length(_config.Limits.MaxDocumentBytes * 2 + 1024);
    Routes();
}

ApiServer::~ApiServer() {
    Stop();
}

int ApiServer::Bind() {
    if (_config.Port == 0) return _http.bind_to_any_port(_config.Host);
    return _http.bind_to_port(_config.Host, _config.Port) ? _config.Port : -1;
}

bool ApiServer::Serve() {
    return _http.listen_after_bind();
}

void ApiServer::Stop() {
    if (_http.is_running()) _http.stop();
}

std::string ApiServer::Authorize(const httplib::Request& request, httplib::Response& response,
                                 RedisClient& redis) const {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    if (header.compare(0, scheme.size(), scheme) != 0)
        throw ApiError(401, "the request needs an \"Authorization: Bearer <token>\" header");
    TokenClaims claims;
    const std::int64_t now = NowSeconds();
    if (auto why = _signer.Verify(std::string_view(header).substr(scheme.size()), now, claims);
        !why.empty())
        throw ApiError(401, why);
    if (!Accounts::IsWellFormedId(claims.Player)) throw ApiError(401, "the token names no player");
    try {
        _gate.Admit(redis, claims, now);
    } catch (const ApiError& error) {
        // Spent on a request over the limit: the device still needs the next one.
        if (error.Status() == 429)
            response.set_header("X-Next-Token",
                                _signer.Issue(claims.Player, now, _config.TokenSeconds));
        throw;
    }
    // The token is spent: the answer carries the next one, refused or not.
    response.set_header("X-Next-Token", _signer.Issue(claims.Player, now, _config.TokenSeconds));
    return claims.Player;
}

void ApiServer::Routes() {
    using Handler = std::function<json(const httplib::Request&, httplib::Response&, RedisClient&)>;
    const auto route = [this](Handler handler) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            try {
                auto redis = _redis.Borrow();
                Reply(response, 200, handler(request, response, *redis));
            } catch (const ApiError& error) {
                Reply(response, error.Status(), {{"error", error.what()}});
            } catch (const std::exception& error) {
                Reply(response, 500, {{"error", std::string("internal error: ") + error.what()}});
            }
        };
    };

    // The time alone: no account, no store, so a device can settle its clock first.
    _http.Get("/v1/time", [](const httplib::Request&, httplib::Response& response) {
        Reply(response, 200, {{"now", NowMs()}});
    });
    _http.Get("/v1/health", route([](const auto&, auto&, RedisClient& redis) {
                  RedisReply pong = redis.Command("health", {"PING"});
                  if (!pong.Arrived() || pong.IsError())
                      throw ApiError(
                          503, "the store is unavailable: " +
                                   (pong.Arrived() ? std::string(pong.Text()) : pong.Failure()));
                  return json{{"ok", true}, {"cluster", redis.IsCluster()}};
              }));

    _http.Post("/v1/accounts", route([this](const auto&, auto&, RedisClient& redis) {
                   const NewAccount account = Accounts::Create(redis);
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
                   if (Accounts::IsWellFormedId(id)) _gate.Count(redis, id, NowMs());
                   if (!Accounts::Check(redis, id, secret->get_ref<const std::string&>()))
                       throw ApiError(401, "unknown player or wrong secret");
                   return json{{"token", _signer.Issue(id, NowSeconds(), _config.TokenSeconds)}};
               }));

    _http.Get("/v1/data", route([this](const httplib::Request& request, httplib::Response& response,
                                       RedisClient& redis) {
                  const std::string me = Authorize(request, response, redis);
                  return _store.Read(redis, me, Param(request, "path"));
              }));

    _http.Put("/v1/data", route([this](const httplib::Request& request, httplib::Response& response,
                                       RedisClient& redis) {
                  const std::string me = Authorize(request, response, redis);
                  json body = Body(request);
                  if (!body.contains("value")) throw ApiError(400, "a write carries \"value\"");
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
                  return _store.Children(redis, me, Param(request, "path"),
                                         Param(request, "field", false),
                                         Count(request, "limitLast", 0));
              }));

    _http.Get("/v1/rating", route([this](const httplib::Request& request,
                                         httplib::Response& response, RedisClient& redis) {
                  const std::string me = Authorize(request, response, redis);
                  const std::size_t top = Count(request, "top", 10);
                  if (top < 1 || top > 100) throw ApiError(400, "\"top\" must be from 1 to 100");
                  return _store.Rating(redis, me, Param(request, "mode"), top);
              }));
}

}  // namespace server
