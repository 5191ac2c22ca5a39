// grovewarden-server: the cloud database and rating service over HTTP, on Redis.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "server/http/ApiServer.h"
#include "server/verify/VerifierChild.h"

namespace {
// The server OnSignal stops. It is set just before the handlers are installed and cleared once
// Serve returns.
server::ApiServer* running = nullptr;

void OnSignal(int) {
    if (running) running->Stop();
}

// Returns 2 so that main can end with "return Usage(...)"; a server that was started correctly but
// could not run gives 1 instead.
int Usage(const std::string& why) {
    std::cerr << "grovewarden-server: " << why << "\n"
              << "usage: grovewarden-server --key-file PATH [--host 127.0.0.1] [--port 8080]\n"
              << "  [--redis HOST:PORT]... [--threads N] [--token-seconds S]\n"
              << "  [--requests-per-second N] [--wait-replicas N] [--wait-timeout-ms MS]\n"
              << "  [--max-document-bytes N] [--max-depth N] [--max-children N]\n"
              << "  [--rating MODE:NAMEFIELD:VALUEFIELD:MIN:MAX]... [--verified-rating MODE]...\n"
              << "  [--verify-workers N] [--max-pending-entries N] [--max-replay-bytes N]\n"
              << "  [--verify-seconds S] [--verify-memory-mb N] [--content DIR]\n";
    return 2;
}

bool ParseEndpoint(std::string_view text, server::RedisEndpoint& endpoint) {
    // The last colon splits host from port, so a host may hold colons itself: "::1:6379" gives
    // host "::1" and port 6379.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    endpoint.Host = std::string(text.substr(0, colon));
    try {
        // std::stoi throws when no number is there or it does not fit an int; both end as false.
        // The host is already written by then, so the endpoint means nothing after a false.
        endpoint.Port = std::stoi(std::string(text.substr(colon + 1)));
    } catch (...) {
        return false;
    }
    return endpoint.Port > 0 && endpoint.Port < 65536;
}

bool ParseMode(const std::string& text, server::RatingMode& mode) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Cuts at each colon and keeps empty parts, so "Forest:Name:Wave:1:59" gives five parts and a
    // missing field fails the checks below instead of shifting the others.
    for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(text.substr(start, colon - start));
    parts.push_back(text.substr(start));
    if (parts.size() != 5) return false;
    // The mode name ends up inside braces in Redis keys (gw:rank:{mode}) and before a slash in
    // data paths, so these characters in it would change the key's hash tag or the path's parts.
    for (int i = 0; i < 3; ++i)
        if (parts[i].empty() || parts[i].find_first_of("{}/") != std::string::npos) return false;
    try {
        mode = {parts[0], parts[1], parts[2], std::stoll(parts[3]), std::stoll(parts[4])};
    } catch (...) {
        return false;
    }
    // Equal bounds pass: such a table takes a single value.
    return mode.Min <= mode.Max;
}
}  // namespace

int main(int argc, char** argv) {
    // The verifier process the server runs for each rating entry.
    if (argc > 1 && std::string_view(argv[1]) == server::VerifierChild::Flag)
        return server::VerifierChild::Run(std::vector<std::string>(argv + 2, argv + argc));
    server::ServerConfig config;
    // Collected here and matched after the loop, so --verified-rating may come before the --rating
    // it names.
    std::vector<std::string> verified;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Checked before the value is read. A last argument standing alone gets this message even
        // when it is no known option.
        if (i + 1 >= argc) return Usage(std::string(flag) + " needs a value");
        const std::string value = argv[++i];
        // Accepts zero and up; options that need at least 1 add their own test. The target is
        // written even when the answer is false, which does no harm as main then leaves through
        // Usage.
        const auto number = [&](int& out) {
            try {
                out = std::stoi(value);
                return out >= 0;
            } catch (...) {
                return false;
            }
        };
        // Holds sizes as int first, so that a negative value is seen before the cast to
        // std::size_t would turn it into a huge one.
        int n = 0;
        bool ok = true;
        if (flag == "--host") {
            config.Host = value;
        } else if (flag == "--port") {
            // Port 0 is allowed and lets the system choose; Bind returns the port it got.
            ok = number(config.Port);
        } else if (flag == "--threads") {
            ok = number(config.Threads) && config.Threads > 0;
        } else if (flag == "--redis") {
            server::RedisEndpoint endpoint;
            ok = ParseEndpoint(value, endpoint);
            // Added even if it did not parse; the check after the chain ends the program before
            // the list is used.
            config.Redis.Seeds.push_back(endpoint);
        } else if (flag == "--key-file") {
            config.KeyFile = value;
        } else if (flag == "--token-seconds") {
            ok = number(config.TokenSeconds) && config.TokenSeconds > 0;
        } else if (flag == "--requests-per-second") {
            ok = number(config.RequestsPerSecond) && config.RequestsPerSecond > 0;
        } else if (flag == "--wait-replicas") {
            ok = number(config.Limits.WaitReplicas);
        } else if (flag == "--wait-timeout-ms") {
            ok = number(config.Limits.WaitTimeoutMs);
        } else if (flag == "--max-document-bytes") {
            ok = number(n) && n > 0;
            config.Limits.MaxDocumentBytes = static_cast<std::size_t>(n);
        } else if (flag == "--max-depth") {
            ok = number(config.Limits.MaxDepth) && config.Limits.MaxDepth > 0;
        } else if (flag == "--max-children") {
            ok = number(n) && n > 0;
            config.Limits.MaxChildren = static_cast<std::size_t>(n);
        } else if (flag == "--rating") {
            server::RatingMode mode;
            ok = ParseMode(value, mode);
            config.Modes.push_back(mode);
        } else if (flag == "--verified-rating") {
            verified.push_back(value);
        } else if (flag == "--verify-workers") {
            ok = number(config.Verify.Workers);
        } else if (flag == "--max-pending-entries") {
            ok = number(config.Verify.MaxPendingPerPlayer) && config.Verify.MaxPendingPerPlayer > 0;
        } else if (flag == "--max-replay-bytes") {
            ok = number(n) && n > 0;
            config.Verify.Limits.MaxReplayBytes = static_cast<std::size_t>(n);
        } else if (flag == "--verify-seconds") {
            ok = number(n) && n > 0;
            config.Verify.Limits.MaxWallSeconds = n;
        } else if (flag == "--verify-memory-mb") {
            ok = number(n) && n > 0;
            // Widened before multiplying: 4096 MB is 4294967296 bytes, too many for an int.
            config.Verify.Limits.MaxMemoryBytes = static_cast<std::size_t>(n) * 1024 * 1024;
        } else if (flag == "--content") {
            config.Verify.ContentDir = value;
        } else {
            return Usage("unknown option " + std::string(flag));
        }
        if (!ok) return Usage("bad value for " + std::string(flag) + ": " + value);
    }
    if (config.KeyFile.empty()) return Usage("--key-file is required (shared by every instance)");
    // The defaults for both lists wait until all options are read, since --redis and --rating
    // append: set earlier, they would stay beside the given ones.
    if (config.Redis.Seeds.empty()) config.Redis.Seeds.push_back({"127.0.0.1", 6379});
    if (config.Modes.empty()) config.Modes.push_back(server::ServerConfig::DefaultMode());
    for (const std::string& name : verified) {
        // The loop does not stop at the first match, so tables listed twice under one name are all
        // marked verified.
        bool found = false;
        for (server::RatingMode& mode : config.Modes)
            if (mode.Name == name) found = mode.Verified = true;
        if (!found) return Usage("--verified-rating " + name + ": there is no such rating table");
    }
    // The verifier is this program, run again; found now, before anything can replace it.
    std::error_code ec;
    // With an error_code this call does not throw: on failure the path is empty, the warning below
    // is printed and the server still starts.
    config.Verify.Program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec)
        std::cerr << "grovewarden-server: rating entries are not verified here: " << ec.message()
                  << "\n";

    try {
        server::ApiServer api(config);
        // Binding is apart from serving so that a port in use is reported, with status 1, before
        // the handlers are installed.
        const int port = api.Bind();
        if (port < 0) {
            std::cerr << "grovewarden-server: cannot listen on " << config.Host << ":"
                      << config.Port << "\n";
            return 1;
        }
        // Set before the handlers, so the first signal already finds a server to stop.
        running = &api;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // Prints the bound port, not the configured one. std::endl flushes, so a reader on a pipe
        // sees the line before Serve blocks.
        std::cout << "listening on " << config.Host << ":" << port << std::endl;
        const bool served = api.Serve();
        // The handlers stay installed, so the pointer is cleared before the server it points to is
        // destroyed.
        running = nullptr;
        return served ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "grovewarden-server: " << error.what() << "\n";
        return 1;
    }
}
