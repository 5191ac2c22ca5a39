/*
 * Creates player accounts in Redis and checks their secrets. Create draws a random id and secret,
 * stores the secret's hash under the key from KeyOf and hands the plain secret back; Check hashes
 * what it is given and compares that with the stored hash. Both use HashSecret, so changing it
 * would lock out every existing account.
 */
#include "server/accounts/Accounts.h"

#include <sodium.h>

#include "server/accounts/Base64Url.h"
#include "server/http/ApiError.h"

namespace server {
namespace {
constexpr std::string_view IdAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The result is lowercase hex, two digits a byte; the extra byte in the buffer is for the
// terminating NUL.
std::string HashSecret(std::string_view secret) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

// Separates a reply that never came from one in which Redis reports an error; both become 503.
void ThrowIfDown(const RedisReply& reply) {
    if (!reply.Arrived()) throw ApiError(503, "the store is unavailable: " + reply.Failure());
    if (reply.IsError()) throw ApiError(503, "the store refused: " + std::string(reply.Text()));
}
}  // namespace

// The braces are a Redis Cluster hash tag: only the id between them picks the slot.
std::string Accounts::KeyOf(std::string_view player) {
    return "gw:acct:{" + std::string(player) + "}";
}

bool Accounts::IsWellFormedId(std::string_view player) {
    if (player.size() != IdLength) return false;
    for (char c : player)
        if (IdAlphabet.find(c) == std::string_view::npos) return false;
    return true;
}

NewAccount Accounts::Create(RedisClient& redis) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        NewAccount account;
        account.Player.resize(IdLength);
        // randombytes_uniform keeps the 62 characters equally likely, which a plain remainder
        // would not.
        for (char& c : account.Player)
            c = IdAlphabet[randombytes_uniform(static_cast<std::uint32_t>(IdAlphabet.size()))];
        unsigned char secret[32];
        randombytes_buf(secret, sizeof secret);
        account.Secret =
            Base64Url::Encode(std::string_view(reinterpret_cast<char*>(secret), sizeof secret));
        sodium_memzero(secret, sizeof secret);
        const std::string key = KeyOf(account.Player);
        RedisReply reply =
            redis.Command(key, {"HSETNX", key, "secret", HashSecret(account.Secret)});
        ThrowIfDown(reply);
        // HSETNX gives 1 only if the field was new. A 0 means the id is taken: the account there
        // stays untouched and the next attempt draws both values afresh.
        if (reply.Integer() == 1) return account;
    }
    throw ApiError(503, "no free player id could be found");
}

bool Accounts::Check(RedisClient& redis, std::string_view player, std::string_view secret) {
    if (!IsWellFormedId(player)) return false;
    const std::string key = KeyOf(player);
    RedisReply reply = redis.Command(key, {"HGET", key, "secret"});
    ThrowIfDown(reply);
    if (reply.IsNil()) return false;
    const std::string expected = HashSecret(secret);
    const std::string_view stored = reply.Text();
    // The lengths must match first, because sodium_memcmp reads expected.size() bytes from both
    // sides. It takes the same time wherever they differ.
    return stored.size() == expected.size() &&
           sodium_memcmp(stored.data(), expected.data(), expected.size()) == 0;
}

}  // namespace server
