#pragma once
// Device accounts: a player id and a random secret made on first contact. Only a hash of the
// secret is stored, so a copy of the database does not let anyone sign in.
#include <string>
#include <string_view>

#include "server/store/RedisClient.h"

namespace server {

struct NewAccount {
    std::string Player;
    std::string Secret;
};

class Accounts {
  public:
    static constexpr std::size_t IdLength = 20;

    static NewAccount Create(RedisClient& redis);
    // True when the id names an account whose secret this is.
    static bool Check(RedisClient& redis, std::string_view player, std::string_view secret);
    // Ids are the alphabet below at IdLength: anything else never reaches a key name.
    static bool IsWellFormedId(std::string_view player);
    static std::string KeyOf(std::string_view player);
};

}  // namespace server
