// grovewarden-load: a bounded load run of grovewarden-server on loopback. Seeds a rating table
// straight into Redis, then drives save writes, rating submits and lobby reads from many client
// threads against one server on one Redis, and three servers on a three-master cluster (where
// a server and then a Redis master are killed mid-run). Prints req/s and p50/p99 per request.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "LatencyLog.h"
#include "server/http/ApiServer.h"
#include "server/store/KeySlot.h"
#include "server/store/RedisNode.h"
#include "server/support/RedisCluster.h"
#include "server/support/RedisProcess.h"

namespace {
using nlohmann::json;
using Clock = std::chrono::steady_clock;
using serverload::LatencyLog;
// The servers here run with DefaultMode as their one rating table, so this has to be its name for
// submits and lobby reads to reach it.
constexpr const char* Mode = "EndlessAncientForest";
// The braces are a Redis Cluster hash tag: only the text between them picks the slot. The rank key
// and the gw:row keys share the tag, so one node holds them all.
const std::string RankKey = std::string("gw:rank:{") + Mode + "}";

struct Settings {
    long long Players = 1000000;
    double Seconds = 8;
    int Clients = 32;
};

// Rows straight into the store, pipelined: players [from, to) with random best waves.
void Seed(int redisPort, long long from, long long to) {
    // The long timeout leaves room for a batch of thousands of commands to be answered.
    server::RedisNode node("127.0.0.1", redisPort, std::chrono::milliseconds(30000));
    // Seeded by the range's start, so seeding the same range again gives the same waves.
    std::mt19937 random(static_cast<unsigned>(from));
    std::vector<std::vector<std::string>> batch;
    for (long long i = from; i < to; ++i) {
        // Padded to a fixed width: player 42 becomes seed0000000000000042.
        char id[32];
        std::snprintf(id, sizeof id, "seed%016lld", i);
        // Scores lie between 1 and 59, the same top wave the simulated devices reach in Drive.
        batch.push_back({"ZADD", RankKey, std::to_string(1 + random() % 59), id});
        // Fields are stored as JSON text, so the name goes in with its quotes.
        batch.push_back({"HSET", std::string("gw:row:{") + Mode + "}:" + id, "Name",
                         json("P" + std::to_string(i)).dump()});
        // Two commands a player make a full batch 2000 players; the second condition sends the
        // shorter rest. Players 10000 to 100000 take 45 batches.
        if (batch.size() >= 4000 || i + 1 == to) {
            for (const auto& reply : node.Pipeline(batch))
                if (!reply.Arrived() || reply.IsError())
                    throw std::runtime_error("seeding failed: " + reply.Failure() +
                                             std::string(reply.Text()));
            batch.clear();
        }
    }
}

// The grovewarden-server program beside this one, if it was built.
std::filesystem::path ServerProgram;

// Runs a set of servers that share one key file, so a token from one is good at the others. Each
// in-process server has a thread in Serve; instance 0 may be a child process instead. Ports is
// indexed by instance, but _servers leaves the child out, so with a child instance 2 is
// _servers[1].
class Instances {
  public:
    // With `firstInOwnProcess`, instance 0 runs as a grovewarden-server process, so that Kill
    // ends it outright (SIGKILL: requests in flight are cut, nothing is shut down in order).
    Instances(int count, std::vector<server::RedisEndpoint> redis, int waitReplicas,
              bool firstInOwnProcess = false) {
        // The process id keeps two load runs at once from sharing a file. A leftover one is
        // removed so that the first server makes a new key.
        const auto key = std::filesystem::temp_directory_path() /
                         ("grove-load-key-" + std::to_string(::getpid()));
        std::filesystem::remove(key);
        int first = 0;
        if (firstInOwnProcess) {
            // The key file is made by an in-process instance first, then shared.
            server::ServerConfig probe;
            probe.KeyFile = key;
            probe.Modes = {server::ServerConfig::DefaultMode()};
            probe.Redis.Seeds = redis;
            { server::ApiServer made(probe); }
            // Pushed before the in-process ports, which keeps the child at index 0. Spawn returns
            // only when the child answers.
            Ports.push_back(Spawn(key, redis, waitReplicas));
            first = 1;
        }
        for (int i = first; i < count; ++i) {
            server::ServerConfig config;
            // The system picks a free port, and Bind reports it before the serving thread starts.
            config.Port = 0;
            config.Threads = 16;
            config.Redis.Seeds = redis;
            // Only the in-process servers get this retry time; Spawn passes no option for it, so
            // the child keeps its default.
            config.Redis.RetryFor = std::chrono::milliseconds(15000);
            config.KeyFile = key;
            // Raised far above what the clients send, so the run measures the server and not its
            // request limit.
            config.RequestsPerSecond = 1000000;
            config.Limits.WaitReplicas = waitReplicas;
            config.Modes = {server::ServerConfig::DefaultMode()};
            _servers.push_back(std::make_unique<server::ApiServer>(config));
            Ports.push_back(_servers.back()->Bind());
            // Captures the plain pointer by value: a growing _servers moves its unique_ptrs but
            // not the servers, so the thread's pointer stays good.
            _threads.emplace_back([server = _servers.back().get()] { server->Serve(); });
        }
        // Must stay after the loop: each server built above is given this path, and the child has
        // read it by the time it answers.
        std::filesystem::remove(key);
    }
    // The order matters: a thread leaves Serve only after Stop, so joining first would wait
    // forever.
    ~Instances() {
        KillProcess();
        for (auto& server : _servers) server->Stop();
        for (auto& thread : _threads) thread.join();
    }
    // Instance 0 is killed when it runs in its own process, else stopped.
    void Kill(std::size_t index) {
        // While the child lives, _servers starts at instance 1, hence the shift by one.
        if (index == 0 && _process > 0)
            KillProcess();
        else
            _servers[index - (_process > 0 ? 1 : 0)]->Stop();
    }
    // Ask before calling Kill(0), which resets _process and turns the answer to false.
    bool KillsProcess() const { return _process > 0; }
    std::vector<int> Ports;

  private:
    int Spawn(const std::filesystem::path& key, const std::vector<server::RedisEndpoint>& redis,
              int waitReplicas) {
        // The port is chosen here, not by the child, because nothing reads the child's output to
        // learn it.
        const int port = servertest::FreePort();
        std::vector<std::string> args = {ServerProgram.string(),
                                         "--key-file",
                                         key.string(),
                                         "--host",
                                         "127.0.0.1",
                                         "--port",
                                         std::to_string(port),
                                         "--threads",
                                         "16",
                                         "--requests-per-second",
                                         "1000000",
                                         "--wait-replicas",
                                         std::to_string(waitReplicas)};
        for (const auto& seed : redis) {
            args.push_back("--redis");
            args.push_back(seed.Host + ":" + std::to_string(seed.Port));
        }
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must not change from here to execv.
        // The closing null marks the end of the list.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        _process = ::fork();
        // The child only redirects stderr and becomes the server. If execv fails, _exit ends it
        // without running the parent's exit handlers or flushing its copied output buffers.
        if (_process == 0) {
            std::freopen("/dev/null", "w", stderr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        if (_process < 0) throw std::runtime_error("grovewarden-server could not be started");
        // Up once it answers the time.
        for (int tries = 0; tries < 200; ++tries) {
            httplib::Client client("127.0.0.1", port);
            if (auto answer = client.Get("/v1/time"); answer && answer->status == 200) return port;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Needed before the throw: Spawn runs inside the constructor, and an object that was never
        // finished gets no destructor call to end the child.
        KillProcess();
        throw std::runtime_error("grovewarden-server did not answer on port " +
                                 std::to_string(port));
    }
    void KillProcess() {
        // Makes a second call do nothing, as when Kill(0) is followed by the destructor. waitpid
        // below collects the ended child so that no zombie stays.
        if (_process <= 0) return;
        ::kill(_process, SIGKILL);
        ::waitpid(_process, nullptr, 0);
        _process = -1;
    }

    pid_t _process = -1;
    std::vector<std::unique_ptr<server::ApiServer>> _servers;
    std::vector<std::thread> _threads;
};

// One simulated device: its token chain and the last save copy the server acknowledged.
struct Device {
    // Token is replaced from each answer, and an empty one means the device must sign in. Acked is
    // empty until a save has been acknowledged.
    std::string Id, Secret, Token, Acked;
    // The revision of the last acknowledged save, sent as the base of the next one.
    long long Revision = 0;
    int Wave = 0;
};

// A keep-alive client that moves to the next instance when one stops answering.
class Client {
  public:
    // The caller spreads the starting instances, so that clients do not all begin on the same
    // server.
    Client(const std::vector<int>& ports, std::size_t first) : _ports(ports), _at(first) {}
    httplib::Result Send(const std::string& method, const std::string& target,
                         const std::string& token, const std::string& body) {
        // Two rounds over the instances: with three ports, six tries. A retry sends the same token
        // and body again, even if the silent server had already handled them.
        for (std::size_t tries = 0; tries < _ports.size() * 2; ++tries) {
            // Built when first needed and kept between calls, so requests reuse one connection and
            // the latencies do not include a connect each time.
            if (!_http) {
                _http = std::make_unique<httplib::Client>("127.0.0.1", _ports[_at]);
                _http->set_keep_alive(true);
                _http->set_tcp_nodelay(true);
                _http->set_read_timeout(30, 0);
            }
            httplib::Headers headers;
            if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
            auto result = method == "GET" ? _http->Get(target.c_str(), headers)
                          : method == "PUT"
                              ? _http->Put(target.c_str(), headers, body, "application/json")
                              : _http->Post(target.c_str(), headers, body, "application/json");
            // Any HTTP answer is returned, error statuses too; only a request without an answer
            // moves on to the next instance.
            if (result) return result;
            _http.reset();
            _at = (_at + 1) % _ports.size();
        }
        return httplib::Result(nullptr, httplib::Error::Connection);
    }

  private:
    std::vector<int> _ports;
    std::size_t _at;
    std::unique_ptr<httplib::Client> _http;
};

// An answer without the header empties the token, which makes Drive sign in again. With no answer
// at all the old token stays.
void Track(Device& device, const httplib::Result& result) {
    if (result) device.Token = result->get_header_value("X-Next-Token");
}

// Whether the device's last acknowledged copy is current or kept: the current copy is that one
// or a later write (one the server applied but could not confirm), or it was kept aside.
bool Kept(Client& client, Device& d) {
    // The answer's next token is not tracked, because this is the device's last request.
    auto read = client.Send("GET", "/v1/data?path=players/" + d.Id, d.Token, "");
    if (!read || read->status != 200) return false;
    const json copy = json::parse(read->body).value("value", json::object());
    // Saves read "copy 120", so dropping five characters leaves 120. Anything that is not a string
    // gives -1, below every real copy.
    const auto number = [](const json& text) {
        return text.is_string() ? std::stoll(text.get<std::string>().substr(5)) : -1LL;
    };
    // Copy numbers only grow within a thread, so a higher one is a later write: with 120
    // acknowledged, a current 125 passes and 118 does not.
    if (number(copy.value("Save", json())) >= number(json(d.Acked))) return true;
    // Otherwise the acknowledged text must be found unchanged in some other child of the player's
    // data.
    for (const auto& child : copy)
        if (child == d.Acked) return true;
    return false;
}

struct Run {
    double Seconds = 0;
    int Clients = 0;
    bool LobbyOnly = false;
    // Gets the elapsed share of the run, from 0 to about 1, not seconds. Drive calls it on its own
    // calling thread about every 20 ms.
    std::function<void(double elapsed)> Faults;
};

// Seconds from the run's start to its last failed request.
std::atomic<double> lastFailure{0};

// The mix; returns the number of acknowledged save copies that did not read back.
std::size_t Drive(const std::vector<int>& ports, const Run& run, LatencyLog& saves,
                  LatencyLog& ratings, LatencyLog& lobby) {
    std::atomic<std::size_t> lost{0};
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration<double>(run.Seconds);
    std::vector<std::thread> threads;
    for (int t = 0; t < run.Clients; ++t) {
        // Everything but t is captured by reference, which holds because Drive joins the threads
        // before it returns. t is copied since the loop goes on changing it.
        threads.emplace_back([&, t] {
            Client client(ports, static_cast<std::size_t>(t) % ports.size());
            std::vector<Device> devices(2);
            for (Device& d : devices) {
                auto made = client.Send("POST", "/v1/accounts", "", "{}");
                // A thread that cannot make its accounts ends here and adds no samples or
                // failures.
                if (!made || made->status != 200) return;
                const json body = json::parse(made->body);
                d.Id = body["player"];
                d.Secret = body["secret"];
                d.Token = body["token"];
            }
            // Kept per thread and merged at the end, so the timed loop takes no lock.
            std::vector<double> saveUs, ratingUs, lobbyUs;
            std::size_t saveFailed = 0, ratingFailed = 0, lobbyFailed = 0;
            for (std::size_t i = 0; Clock::now() < deadline; ++i) {
                Device& d = devices[i % devices.size()];
                // Both devices do the same operation before the next one comes: i = 6 and 7 give
                // 3, a rating submit. Of ten turns four are saves, four ratings and two lobby
                // reads.
                const std::size_t op = run.LobbyOnly ? 4 : (i / devices.size()) % 5;
                const auto began = Clock::now();
                bool ok = false;
                std::vector<double>* into = &lobbyUs;
                if (op < 2) {
                    into = &saveUs;
                    // The turn's number makes each text different and rising within the thread,
                    // which Kept relies on.
                    const std::string text = "copy " + std::to_string(i);
                    auto result =
                        client.Send("PUT", "/v1/data?path=players/" + d.Id + "/Save", d.Token,
                                    json{{"value", text}, {"baseRevision", d.Revision}}.dump());
                    Track(d, result);
                    ok = result && result->status == 200;
                    if (ok) {
                        // Changed only on a 200, so a write that failed or went unanswered never
                        // counts as acknowledged.
                        d.Acked = text;
                        d.Revision = json::parse(result->body).value("revision", 0LL);
                    }
                    saveFailed += !ok;
                } else if (op < 4) {
                    into = &ratingUs;
                    // Rises by one each time, so submits keep improving the score until it stays
                    // at 59.
                    d.Wave = std::min(d.Wave + 1, 59);
                    auto result = client.Send(
                        "PUT", "/v1/data?path=" + std::string(Mode) + "/" + d.Id, d.Token,
                        json{{"value", {{"Name", "Load"}, {"Wave", d.Wave}}}}.dump());
                    Track(d, result);
                    ok = result && result->status == 200;
                    ratingFailed += !ok;
                } else {
                    auto result =
                        client.Send("GET", std::string("/v1/rating?mode=") + Mode, d.Token, "");
                    Track(d, result);
                    ok = result && result->status == 200;
                    lobbyFailed += !ok;
                }
                // A token spent on an instance that stopped before answering: sign in again.
                if (!ok) {
                    const double at = std::chrono::duration<double>(Clock::now() - start).count();
                    // Keeps the largest time over all threads. A failed exchange reloads seen, and
                    // the loop ends when another thread has stored a later time: with 3.1 stored,
                    // 3.4 replaces it and 3.0 does not.
                    for (double seen = lastFailure; at > seen;)
                        if (lastFailure.compare_exchange_weak(seen, at)) break;
                }
                if (d.Token.empty()) {
                    auto signedIn =
                        client.Send("POST", "/v1/tokens", "",
                                    json{{"player", d.Id}, {"secret", d.Secret}}.dump());
                    // Without a token the thread can do no more. It leaves the loop before this
                    // turn's sample is stored, but still merges what it has.
                    if (!signedIn || signedIn->status != 200) break;
                    d.Token = json::parse(signedIn->body)["token"];
                }
                // Failed requests are timed too, and a turn that had to sign in again includes
                // that request.
                into->push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - began).count());
            }
            // Read back after the deadline, outside the timed part. Devices without an
            // acknowledged save or without a token are not checked, so they cannot count as lost.
            for (Device& d : devices)
                if (!d.Acked.empty() && !d.Token.empty() && !Kept(client, d)) ++lost;
            saves.Merge(saveUs, saveFailed);
            ratings.Merge(ratingUs, ratingFailed);
            lobby.Merge(lobbyUs, lobbyFailed);
        });
    }
    // The client threads are already running, so faults strike under load while this thread does
    // nothing else.
    if (run.Faults) {
        while (Clock::now() < deadline) {
            run.Faults(std::chrono::duration<double>(Clock::now() - start).count() / run.Seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Must come before lost is read, and before the locals the threads refer to go away.
    for (auto& thread : threads) thread.join();
    return lost;
}

// Rates divide by the planned seconds of the run, not by the measured time.
void Report(const std::string& title, const Run& run, std::size_t lost, LatencyLog& saves,
            LatencyLog& ratings, LatencyLog& lobby) {
    std::cout << "== " << title << " (" << run.Clients << " clients, " << run.Seconds << " s)\n";
    if (!run.LobbyOnly) std::cout << "  " << saves.Report(run.Seconds) << "\n";
    if (!run.LobbyOnly) std::cout << "  " << ratings.Report(run.Seconds) << "\n";
    std::cout << "  " << lobby.Report(run.Seconds) << "\n";
    if (!run.LobbyOnly) std::cout << "  acknowledged save copies lost: " << lost << "\n";
}

void SingleRedis(const Settings& settings) {
    servertest::RedisProcess redis;
    // Waits for no replicas, since a lone Redis has none.
    Instances one(1, {{"127.0.0.1", redis.Port()}}, 0);
    long long seeded = 0;
    for (long long size : {10000LL, 100000LL, 1000000LL}) {
        // Sizes above --players are left out: with 50000 only the 10000 step runs, and the mixed
        // run below uses those 10000 players.
        if (size > settings.Players) break;
        // Adds only the players still missing, so the second step seeds 10000 to 100000.
        Seed(redis.Port(), seeded, size);
        seeded = size;
        LatencyLog saves("save write"), ratings("rating submit"), lobby("lobby read");
        Run run{2, 4, true, {}};
        // The logs are passed by reference and Drive runs while the arguments are evaluated, so
        // Report finds them filled.
        Report("top ten + own rank at " + std::to_string(size) + " players", run,
               Drive(one.Ports, run, saves, ratings, lobby), saves, ratings, lobby);
    }
    LatencyLog saves("save write"), ratings("rating submit"), lobby("lobby read");
    Run run{settings.Seconds, settings.Clients, false, {}};
    Report("one server, one Redis, " + std::to_string(seeded) + " players", run,
           Drive(one.Ports, run, saves, ratings, lobby), saves, ratings, lobby);
}

void Cluster(const Settings& settings) {
    servertest::RedisCluster cluster;
    if (!cluster.Ready()) throw std::runtime_error("the cluster did not form");
    // Rank and row keys hash to this one slot, so all seeding can go straight to the master that
    // holds it.
    const int rankSlot = server::KeySlot::Of(RankKey);
    Seed(cluster.MasterOf(rankSlot), 0, settings.Players);
    // Each write waits for one replica, so that an acknowledged copy can outlive its master.
    Instances three(3, cluster.Seeds(), 1);
    {
        LatencyLog saves("save write"), ratings("rating submit"), lobby("lobby read");
        Run run{settings.Seconds, settings.Clients, false, {}};
        Report("three servers, cluster (WAIT 1), " + std::to_string(settings.Players) + " players",
               run, Drive(three.Ports, run, saves, ratings, lobby), saves, ratings, lobby);
    }
    // The fault run's first instance is a process of its own, so that it can be killed outright.
    std::optional<Instances> faulty;
    // Without the server program beside this one, instance 0 runs in this process and is stopped
    // instead of killed.
    faulty.emplace(3, cluster.Seeds(), 1, std::filesystem::exists(ServerProgram));
    // The callback comes many times a second; these flags let each fault happen once.
    bool serverKilled = false, masterKilled = false, restarted = false;
    int victim = 0;
    double killedAt = 0;
    Run run{settings.Seconds, settings.Clients, false, [&](double progress) {
                if (!serverKilled && progress > 0.25) {
                    const bool outright = faulty->KillsProcess();
                    faulty->Kill(0);
                    serverKilled = true;
                    std::cout << (outright ? "  .. server instance 1 of 3 killed (SIGKILL)\n"
                                           : "  .. server instance 1 of 3 stopped\n");
                }
                if (!masterKilled && progress > 0.5) {
                    // Looked up at the moment of the kill, as the master of a slot can change
                    // during a run.
                    victim = cluster.MasterOf(rankSlot);
                    cluster.Kill(victim);
                    masterKilled = true;
                    // Turned back into seconds from the start, the scale of lastFailure: half of 8
                    // s is 4.
                    killedAt = progress * settings.Seconds;
                    std::cout << "  .. Redis master " << victim << " (rating table) killed\n";
                }
                // Until it is back as a replica, that shard acknowledges no write (WAIT 1).
                if (masterKilled && !restarted && progress > 0.5 + 2.0 / settings.Seconds) {
                    cluster.Restart(victim);
                    restarted = true;
                    std::cout << "  .. the killed node restarted (it rejoins as a replica)\n";
                }
            }};
    LatencyLog saves("save write"), ratings("rating submit"), lobby("lobby read");
    // Earlier runs share this variable, so their failures are cleared before the fault run.
    lastFailure = 0;
    const std::size_t lost = Drive(faulty->Ports, run, saves, ratings, lobby);
    Report("faults: a server killed, then a master killed", run, lost, saves, ratings, lobby);
    std::cout << "  new master of the rating table: " << cluster.MasterOf(rankSlot) << "\n";
    // Failures before the kill, such as those from the stopped server, open no error window.
    if (lastFailure > killedAt)
        std::printf("  error window: failed requests until %.2f s after the master was killed\n",
                    lastFailure - killedAt);
}
}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    // Reads options as pairs; a last one without a value and unknown names are passed over.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--players") settings.Players = std::stoll(argv[i + 1]);
        if (flag == "--seconds") settings.Seconds = std::stod(argv[i + 1]);
        if (flag == "--clients") settings.Clients = std::stoi(argv[i + 1]);
    }
    // Taken from the path this program was started with; it must be set before Cluster, which
    // looks for the file.
    ServerProgram = std::filesystem::absolute(argv[0]).parent_path() / "grovewarden-server";
    // Checked before any server or seeding starts, since both runs need Redis.
    if (!servertest::RedisProcess::Installed()) {
        std::cerr << servertest::RedisProcess::Missing << "\n";
        return 1;
    }
    try {
        SingleRedis(settings);
        Cluster(settings);
    } catch (const std::exception& error) {
        std::cerr << "grovewarden-load: " << error.what() << "\n";
        return 1;
    }
}
