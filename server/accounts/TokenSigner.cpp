/*
 * Makes and checks the signed tokens that identify a player. FromKeyFile turns the seed in the key
 * file into a key pair, creating the file if it is missing; since the same seed gives the same
 * pair, instances sharing the file accept each other's tokens. Issue signs the JSON payload's raw
 * bytes, and Verify decodes those bytes and checks the signature over them before reading any
 * field.
 */
#include "server/accounts/TokenSigner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/accounts/Base64Url.h"

namespace server {
namespace {
constexpr std::size_t SeedBytes = crypto_sign_SEEDBYTES;

std::runtime_error FileError(const std::filesystem::path& path, const std::string& what) {
    return std::runtime_error("token key " + path.string() + ": " + what);
}
}  // namespace

TokenSigner TokenSigner::FromKeyFile(const std::filesystem::path& path) {
    // Must come before any other libsodium call here. It returns 1 when already initialised, so
    // only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
    unsigned char seed[SeedBytes];
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        randombytes_buf(seed, sizeof seed);
        // O_EXCL makes creation fail if the file has appeared meanwhile, so an existing key is
        // never overwritten.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const bool written =
                ::write(fd, seed, sizeof seed) == static_cast<ssize_t>(sizeof seed);
            ::close(fd);
            if (!written) throw FileError(path, "cannot be written");
        }
        // Another instance may have made it first: read whichever key won.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) throw FileError(path, "cannot be opened");
    struct stat info {};
    // Checked on the open descriptor, so the mode belongs to the very file that is read. Mode 0600
    // leaves no bits under 077; 0640 leaves 040 and is refused.
    if (::fstat(fd, &info) != 0 || (info.st_mode & 077) != 0) {
        ::close(fd);
        throw FileError(path, "must be readable by its owner only (chmod 600)");
    }
    const ssize_t got = ::read(fd, seed, sizeof seed);
    ::close(fd);
    if (got != static_cast<ssize_t>(sizeof seed))
        throw FileError(path, "holds " + std::to_string(got < 0 ? 0 : got) + " bytes, not " +
                                  std::to_string(SeedBytes));
    TokenSigner signer;
    crypto_sign_seed_keypair(signer._public.data(), signer._secret.data(), seed);
    // The seed alone is enough to rebuild the secret key, so it is not left on the stack.
    sodium_memzero(seed, sizeof seed);
    return signer;
}

std::string TokenSigner::Issue(std::string_view player, std::int64_t now,
                               std::int64_t lifetimeSeconds) const {
    // 16 random bytes become 32 hex digits, the one-time id by which RequestGate recognises a
    // repeated token.
    unsigned char nonce[16];
    randombytes_buf(nonce, sizeof nonce);
    char hex[sizeof nonce * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, nonce, sizeof nonce);
    const std::string payload =
        nlohmann::json{{"sub", player}, {"exp", now + lifetimeSeconds}, {"jti", hex}}.dump();
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(payload.data()),
                         payload.size(), _secret.data());
    return Base64Url::Encode(payload) + "." +
           Base64Url::Encode(
               std::string_view(reinterpret_cast<const char*>(signature), sizeof signature));
}

std::string TokenSigner::Verify(std::string_view token, std::int64_t now,
                                TokenClaims& claims) const {
    // The URL-safe alphabet has no dot, so the first one is the separator.
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) return "the token is malformed";
    const auto payload = Base64Url::Decode(token.substr(0, dot));
    const auto signature = Base64Url::Decode(token.substr(dot + 1));
    // The length is checked here because the verifying call takes no signature size and reads a
    // fixed number of bytes.
    if (!payload || !signature || signature->size() != crypto_sign_BYTES)
        return "the token is malformed";
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature->data()),
                                    reinterpret_cast<const unsigned char*>(payload->data()),
                                    payload->size(), _public.data()) != 0)
        return "the token's signature is not valid";
    // Parsing without exceptions yields a discarded value for bad JSON, which fails the object
    // test below.
    const auto body = nlohmann::json::parse(*payload, nullptr, false);
    if (!body.is_object() || !body.contains("sub") || !body["sub"].is_string() ||
        !body.contains("exp") || !body["exp"].is_number_integer() || !body.contains("jti") ||
        !body["jti"].is_string())
        return "the token's payload is malformed";
    claims.Player = body["sub"].get<std::string>();
    claims.Id = body["jti"].get<std::string>();
    claims.ExpiresAt = body["exp"].get<std::int64_t>();
    // The expiry second itself is too late: a token with expiry 1060 passes at 1059 and fails at
    // 1060. The claims are already filled here, so callers must go by the returned text.
    if (claims.ExpiresAt <= now) return "the token has expired";
    return {};
}

}  // namespace server
