/*
 * Runs an ApiServer inside the test process and talks to it over real HTTP. The constructor picks
 * a key file, binds, and only then starts the serving thread, so Port and Url are usable as soon
 * as it returns. Send opens a new client for each request and reduces the response to an Answer.
 * The destructor stops the server, joins the thread and then deletes the key file.
 */
#pragma once
// A grovewarden server on a free loopback port, serving from a thread of the test, with a key
// file of its own; and a small JSON client for it.
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/http/ApiServer.h"

namespace servertest {

// Status stays 0 when no HTTP response came back at all.
struct Answer {
    int Status = 0;
    nlohmann::json Body;
    std::string NextToken;
    std::string ServerTime;  // X-Server-Time
};

class ServerUnderTest {
  public:
    static server::ServerConfig Config(std::vector<server::RedisEndpoint> redis) {
        server::ServerConfig config;
        // Port 0 leaves the choice to the system; the constructor keeps the number that Bind
        // returns.
        config.Port = 0;
        config.Threads = 4;
        config.Redis.Seeds = std::move(redis);
        config.Redis.RetryFor = std::chrono::milliseconds(15000);
        config.Modes = {server::ServerConfig::DefaultMode()};
        config.RequestsPerSecond = 10000;
        return config;
    }

    explicit ServerUnderTest(server::ServerConfig config) {
        // The counter gives several servers in one process different key files, ending in -0, -1
        // and so on.
        static int counter = 0;
        _keyFile =
            std::filesystem::temp_directory_path() /
            ("grove-server-key-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove(_keyFile);
        config.KeyFile = _keyFile;
        _api = std::make_unique<server::ApiServer>(config);
        _port = _api->Bind();
        _thread = std::thread([this] { _api->Serve(); });
    }
    ~ServerUnderTest() {
        // Stop has to come before join, which would otherwise wait on a thread that is still
        // serving.
        _api->Stop();
        _thread.join();
        std::filesystem::remove(_keyFile);
    }

    int Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    const std::filesystem::path& KeyFile() const { return _keyFile; }

    Answer Send(const std::string& method, const std::string& target, const std::string& token,
                const nlohmann::json& body = nullptr) const {
        httplib::Client client("127.0.0.1", _port);
        client.set_read_timeout(30, 0);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        // A null body goes out as an empty object, for PUT and POST only; GET and DELETE send
        // none.
        const std::string text = body.is_null() ? std::string("{}") : body.dump();
        httplib::Result result =
            method == "GET"      ? client.Get(target.c_str(), headers)
            : method == "PUT"    ? client.Put(target.c_str(), headers, text, "application/json")
            : method == "DELETE" ? client.Delete(target.c_str(), headers)
                                 : client.Post(target.c_str(), headers, text, "application/json");
        Answer answer;
        if (!result) return answer;
        answer.Status = result->status;
        // With exceptions turned off, a body that is not JSON becomes a discarded value instead of
        // throwing.
        answer.Body = nlohmann::json::parse(result->body, nullptr, false);
        answer.NextToken = result->get_header_value("X-Next-Token");
        answer.ServerTime = result->get_header_value("X-Server-Time");
        return answer;
    }

  private:
    std::filesystem::path _keyFile;
    std::unique_ptr<server::ApiServer> _api;
    std::thread _thread;
    int _port = -1;
};

}  // namespace servertest
