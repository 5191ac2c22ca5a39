/*
 * Creates an account in the constructor and then passes the token along from call to call. Put and
 * Get only build the data path and go through Call, which keeps Token current, so requests of one
 * player must be made one after another.
 */
#pragma once
// A device account on a test server: signs each request with its current one-time token and
// takes the next token from the answer.
#include <string>

#include "server/support/ServerUnderTest.h"

namespace servertest {

class TestPlayer {
  public:
    explicit TestPlayer(const ServerUnderTest& server) : _server(server) {
        const Answer created = server.Send("POST", "/v1/accounts", "");
        // If creation fails, Token stays empty and later requests carry no Authorization header.
        if (created.Status == 200) {
            Id = created.Body["player"].get<std::string>();
            Secret = created.Body["secret"].get<std::string>();
            Token = created.Body["token"].get<std::string>();
        }
    }

    Answer Call(const std::string& method, const std::string& target,
                const nlohmann::json& body = nullptr) {
        Answer answer = _server.Send(method, target, Token, body);
        // An answer without a new token leaves the old one in place.
        if (!answer.NextToken.empty()) Token = answer.NextToken;
        return answer;
    }
    Answer Put(const std::string& path, const nlohmann::json& value) {
        return Call("PUT", "/v1/data?path=" + Escape(path), {{"value", value}});
    }
    Answer Get(const std::string& path) { return Call("GET", "/v1/data?path=" + Escape(path)); }

    static std::string Escape(const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.') {
                out += static_cast<char>(c);
            } else {
                char hex[4];
                // The buffer fits a percent sign, two digits and the terminator: '&' becomes %26,
                // so it cannot start another query parameter.
                std::snprintf(hex, sizeof hex, "%%%02X", c);
                out += hex;
            }
        }
        return out;
    }

    std::string Id;
    std::string Secret;
    std::string Token;

  private:
    // Held by reference, so the server must outlive the player.
    const ServerUnderTest& _server;
};

}  // namespace servertest
