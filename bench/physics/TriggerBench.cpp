// Trigger contacts at battle scale, three ways side by side: our PhysicsWorld inside the real
// engine frame, brute force over all pairs, and Box2D sensors. Every variant replays the same
// scenario and counts its enter and exit events; the summary compares times and counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "physics/Box2DTriggerRun.h"
#include "physics/BruteForceTriggerRun.h"
#include "physics/EngineTriggerRun.h"
#include "support/AllocationCounter.h"

namespace bench {
namespace {

// Shared by all variants, so their monsters start alike and respawn alike and the event counts can
// be compared.
constexpr std::uint64_t kSeed = 20240611;
constexpr int kMonsterCounts[] = {350, 1000, 5000, 20000, 100000};
// Pairs grow with the square of the volumes: 20,040 volumes make about 200 million pairs, 100,040
// about 5 billion.
constexpr int kBruteForceLimit = 20000;

struct Frames {
    int warmUp, measured;
};

// Long enough for the monsters near the hero to cycle through; shorter for the big runs,
// and short at 100,000, where Box2D needs seconds per frame.
Frames FramesFor(int monsters) {
    // At 60 frames per game second this is 2 s of warm-up and 10 s measured; the largest run
    // measures two thirds of a second.
    if (monsters <= 5000) return {120, 600};
    if (monsters <= 20000) return {60, 240};
    return {20, 40};
}

// One variant's figures at one monster count. The ran flag tells a variant that was filtered out
// or left out from one that measured zeros.
struct Result {
    double meanMs = 0, p99Ms = 0, stepMs = 0, allocsPerFrame = 0;
    TriggerCounts counts;
    bool ran = false;
};

// kVariants must stay last, as it sizes the result rows and the name table; the names below follow
// the same order.
enum Variant { kEngine, kBruteForce, kBox2D, kVariants };
const char* const kVariantNames[kVariants] = {"engine", "brute", "box2d"};

// Filled by Measure and read by PrintSummary. A row appears on first access with default results,
// and the map's key order sorts the summary by monster count.
std::map<int, Result[kVariants]>& Results() {
    static std::map<int, Result[kVariants]> results;
    return results;
}

// Builds one run, warms it up outside the timed loop, then times each Frame by hand and stores the
// figures for the summary. A repeated run overwrites the earlier result.
template <class Run>
void Measure(benchmark::State& state, Variant variant, int monsters) {
    const Frames frames = FramesFor(monsters);
    Run run(monsters, kSeed);
    for (int i = 0; i < frames.warmUp; ++i) run.Frame();

    std::vector<double> ms;
    // Reserved before the allocation count is read, so the push_back calls in the loop don't show
    // up as allocations of the frame.
    ms.reserve(static_cast<size_t>(frames.measured));
    double stepMs = 0.0;
    const std::uint64_t allocsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        run.Frame();
        auto end = std::chrono::steady_clock::now();
        double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
        stepMs += run.LastStepMs();
    }
    const std::uint64_t allocs = AllocationCounter::Count() - allocsBefore;

    Result& r = Results()[monsters][variant];
    r.ran = true;
    r.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    // Nearest-rank percentile as a zero-based index: 600 samples give 594 - 1 = 593, which leaves
    // six slower ones above it; 40 samples give index 39, the slowest frame.
    size_t p99 = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1;
    r.p99Ms = sorted[std::min(p99, sorted.size() - 1)];
    r.allocsPerFrame = static_cast<double>(allocs) / static_cast<double>(ms.size());
    r.stepMs = stepMs / static_cast<double>(ms.size());
    // These totals include the warm-up frames. They still compare, because each variant runs the
    // same number of frames for a given monster count.
    r.counts = run.Counts();

    state.counters["mean_ms"] = r.meanMs;
    state.counters["p99_ms"] = r.p99Ms;
    state.counters["step_ms"] = r.stepMs;
    state.counters["enters"] = static_cast<double>(r.counts.enters);
    state.counters["exits"] = static_cast<double>(r.counts.exits);
    state.counters["allocs_per_frame"] = r.allocsPerFrame;
}

void Register() {
    for (int n : kMonsterCounts) {
        // The loop in Measure must run exactly this many times, to match its reserved buffer and
        // the frame plan; a fixed iteration count keeps the library from choosing its own.
        const int iterations = FramesFor(n).measured;
        auto add = [&](Variant v, void (*fn)(benchmark::State&, Variant, int)) {
            std::string name =
                std::string("Triggers/") + kVariantNames[v] + "/" + std::to_string(n);
            benchmark::RegisterBenchmark(name.c_str(), fn, v, n)
                ->Iterations(iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        };
        add(kEngine, Measure<EngineTriggerRun>);
        if (n <= kBruteForceLimit) add(kBruteForce, Measure<BruteForceTriggerRun>);
        add(kBox2D, Measure<Box2DTriggerRun>);
    }
}

// Allows a gap of 1% of the larger count: 1000 against 990 agrees, 1000 against 989 does not. Two
// zeros agree, and counts below 100 must be equal.
bool CountsAgree(const TriggerCounts& a, const TriggerCounts& b) {
    auto close = [](std::uint64_t x, std::uint64_t y) {
        double big = static_cast<double>(std::max(x, y));
        return big == 0 || std::fabs(static_cast<double>(x) - static_cast<double>(y)) <= 0.01 * big;
    };
    return close(a.enters, b.enters) && close(a.exits, b.exits);
}

// Prints the table of all runs, then compares each other variant with the engine's run of the same
// size. Sizes without an engine result get no check line.
void PrintSummary() {
    std::printf("\n%8s | %-6s | %9s | %9s | %8s | %9s | %9s | %9s | %7s\n", "monsters", "run",
                "mean ms", "p99 ms", "p99/mean", "step ms", "enters", "exits", "allocs");
    for (auto& [n, row] : Results()) {
        for (int v = 0; v < kVariants; ++v) {
            const Result& r = row[v];
            if (!r.ran) continue;
            std::printf("%8d | %-6s | %9.4f | %9.4f | %8.2f | %9.4f | %9llu | %9llu | %7.2f\n", n,
                        kVariantNames[v], r.meanMs, r.p99Ms, r.p99Ms / r.meanMs, r.stepMs,
                        static_cast<unsigned long long>(r.counts.enters),
                        static_cast<unsigned long long>(r.counts.exits), r.allocsPerFrame);
        }
    }
    std::printf("\n");
    bool allAgree = true;
    for (auto& [n, row] : Results()) {
        const Result& e = row[kEngine];
        if (!e.ran) continue;
        std::string line = "check " + std::to_string(n) + ":";
        for (int v : {kBruteForce, kBox2D}) {
            if (!row[v].ran) continue;
            bool agree = CountsAgree(e.counts, row[v].counts);
            allAgree = allAgree && agree;
            char buf[128];
            // The factors are the other variant's time over the engine's, so x2.0 means it took
            // twice as long as the engine.
            std::snprintf(buf, sizeof buf, " vs %s x%.1f per frame, x%.1f per step, counts %s;",
                          kVariantNames[v], row[v].meanMs / e.meanMs, row[v].stepMs / e.stepMs,
                          agree ? "agree" : "DIFFER");
            line += buf;
        }
        std::printf("%s engine p99/mean %.2f, allocs/frame %.2f\n", line.c_str(),
                    e.p99Ms / e.meanMs, e.allocsPerFrame);
    }
    std::printf("check counts within 1%%: %s\n", allAgree ? "yes" : "NO");
}

}  // namespace
}  // namespace bench

// Initialize takes the library's own flags out of argv, and what remains is refused. The summary
// must wait until the benchmarks have run, as they fill the results.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::PrintSummary();
    return 0;
}
