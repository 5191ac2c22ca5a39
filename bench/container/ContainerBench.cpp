// Container costs: resolving a 60-class graph cold (fresh container, nothing cached) and warm
// (Single cache hits, and a Transient root over cached infos), and one frame of tick dispatch
// over 10,000 tickables with the heap allocations it makes (expected: none).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "container/Container.h"
#include "container/EngineEventsHandler.h"
#include "support/AllocationCounter.h"

namespace container_bench {

// Node k needs nodes k-1, k/2 and k/3: a layered graph with shared dependencies, like the
// game's controllers. Node0 has none.
class Node0 {
  public:
    // With no parameters, this constructor is where every dependency chain ends.
    QUILLON_INJECT(Node0) {}
};
// For k = 1 the subtraction and both divisions give 0, so one constructor asks for the same node
// three times.
class Node1 {
  public:
    // The parameter list is what forms the graph. The casts to void only silence unused-parameter
    // warnings; no reference is kept, so a node adds no work of its own to the timings.
    QUILLON_INJECT(Node1, Node0& a, Node0& b, Node0& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// Here k-1 and k/2 meet in Node1, while 2/3 rounds down to Node0.
class Node2 {
  public:
    QUILLON_INJECT(Node2, Node1& a, Node1& b, Node0& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// 3/2 and 3/3 both give 1, so this time the second and third parameters coincide.
class Node3 {
  public:
    QUILLON_INJECT(Node3, Node2& a, Node1& b, Node1& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// The first node with three different dependencies: 3, 4/2 = 2 and 4/3 = 1. From here on the three
// numbers stay distinct.
class Node4 {
  public:
    QUILLON_INJECT(Node4, Node3& a, Node2& b, Node1& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// Rounding down makes neighbours share: Node4 and Node5 both ask for Node2 and Node1.
class Node5 {
  public:
    QUILLON_INJECT(Node5, Node4& a, Node2& b, Node1& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// A parameter's number is lower than that of its class throughout, so the graph has no cycle and
// the declaration order is also a valid construction order. A new node must keep to this.
class Node6 {
  public:
    QUILLON_INJECT(Node6, Node5& a, Node3& b, Node2& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node7 {
  public:
    QUILLON_INJECT(Node7, Node6& a, Node3& b, Node2& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node8 {
  public:
    QUILLON_INJECT(Node8, Node7& a, Node4& b, Node2& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node9 {
  public:
    QUILLON_INJECT(Node9, Node8& a, Node4& b, Node3& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node10 {
  public:
    QUILLON_INJECT(Node10, Node9& a, Node5& b, Node3& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node11 {
  public:
    QUILLON_INJECT(Node11, Node10& a, Node5& b, Node3& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// At a multiple of 6 both divisions move on together: 12/2 = 6 and 12/3 = 4, where Node11 had 5
// and 3.
class Node12 {
  public:
    QUILLON_INJECT(Node12, Node11& a, Node6& b, Node4& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node13 {
  public:
    QUILLON_INJECT(Node13, Node12& a, Node6& b, Node4& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node14 {
  public:
    QUILLON_INJECT(Node14, Node13& a, Node7& b, Node4& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node15 {
  public:
    QUILLON_INJECT(Node15, Node14& a, Node7& b, Node5& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node16 {
  public:
    QUILLON_INJECT(Node16, Node15& a, Node8& b, Node5& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node17 {
  public:
    QUILLON_INJECT(Node17, Node16& a, Node8& b, Node5& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node18 {
  public:
    QUILLON_INJECT(Node18, Node17& a, Node9& b, Node6& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// The highest node with a full set of six users: Node20 takes it as k-1, Node38 and Node39 as k/2,
// and Node57, Node58 and Node59 as k/3.
class Node19 {
  public:
    QUILLON_INJECT(Node19, Node18& a, Node9& b, Node6& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// From here on no node serves as a k/3, since that would take a Node60. Node20 is left with three
// users: Node21, Node40 and Node41.
class Node20 {
  public:
    QUILLON_INJECT(Node20, Node19& a, Node10& b, Node6& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node21 {
  public:
    QUILLON_INJECT(Node21, Node20& a, Node10& b, Node7& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node22 {
  public:
    QUILLON_INJECT(Node22, Node21& a, Node11& b, Node7& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node23 {
  public:
    QUILLON_INJECT(Node23, Node22& a, Node11& b, Node7& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node24 {
  public:
    QUILLON_INJECT(Node24, Node23& a, Node12& b, Node8& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node25 {
  public:
    QUILLON_INJECT(Node25, Node24& a, Node12& b, Node8& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node26 {
  public:
    QUILLON_INJECT(Node26, Node25& a, Node13& b, Node8& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node27 {
  public:
    QUILLON_INJECT(Node27, Node26& a, Node13& b, Node9& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node28 {
  public:
    QUILLON_INJECT(Node28, Node27& a, Node14& b, Node9& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node29 {
  public:
    QUILLON_INJECT(Node29, Node28& a, Node14& b, Node9& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// From here on a node has at most one user, its successor, because twice its number lies past
// Node59.
class Node30 {
  public:
    QUILLON_INJECT(Node30, Node29& a, Node15& b, Node10& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node31 {
  public:
    QUILLON_INJECT(Node31, Node30& a, Node15& b, Node10& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node32 {
  public:
    QUILLON_INJECT(Node32, Node31& a, Node16& b, Node10& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node33 {
  public:
    QUILLON_INJECT(Node33, Node32& a, Node16& b, Node11& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node34 {
  public:
    QUILLON_INJECT(Node34, Node33& a, Node17& b, Node11& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node35 {
  public:
    QUILLON_INJECT(Node35, Node34& a, Node17& b, Node11& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node36 {
  public:
    QUILLON_INJECT(Node36, Node35& a, Node18& b, Node12& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node37 {
  public:
    QUILLON_INJECT(Node37, Node36& a, Node18& b, Node12& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node38 {
  public:
    QUILLON_INJECT(Node38, Node37& a, Node19& b, Node12& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node39 {
  public:
    QUILLON_INJECT(Node39, Node38& a, Node19& b, Node13& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node40 {
  public:
    QUILLON_INJECT(Node40, Node39& a, Node20& b, Node13& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node41 {
  public:
    QUILLON_INJECT(Node41, Node40& a, Node20& b, Node13& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node42 {
  public:
    QUILLON_INJECT(Node42, Node41& a, Node21& b, Node14& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node43 {
  public:
    QUILLON_INJECT(Node43, Node42& a, Node21& b, Node14& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node44 {
  public:
    QUILLON_INJECT(Node44, Node43& a, Node22& b, Node14& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// 45/2 rounds down to 22, which Node44 also uses, but 45/3 = 15 starts a new group of three that
// lasts to Node47.
class Node45 {
  public:
    QUILLON_INJECT(Node45, Node44& a, Node22& b, Node15& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node46 {
  public:
    QUILLON_INJECT(Node46, Node45& a, Node23& b, Node15& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node47 {
  public:
    QUILLON_INJECT(Node47, Node46& a, Node23& b, Node15& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node48 {
  public:
    QUILLON_INJECT(Node48, Node47& a, Node24& b, Node16& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node49 {
  public:
    QUILLON_INJECT(Node49, Node48& a, Node24& b, Node16& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node50 {
  public:
    QUILLON_INJECT(Node50, Node49& a, Node25& b, Node16& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node51 {
  public:
    QUILLON_INJECT(Node51, Node50& a, Node25& b, Node17& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node52 {
  public:
    QUILLON_INJECT(Node52, Node51& a, Node26& b, Node17& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node53 {
  public:
    QUILLON_INJECT(Node53, Node52& a, Node26& b, Node17& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node54 {
  public:
    QUILLON_INJECT(Node54, Node53& a, Node27& b, Node18& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node55 {
  public:
    QUILLON_INJECT(Node55, Node54& a, Node27& b, Node18& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node56 {
  public:
    QUILLON_INJECT(Node56, Node55& a, Node28& b, Node18& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node57 {
  public:
    QUILLON_INJECT(Node57, Node56& a, Node28& b, Node19& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
class Node58 {
  public:
    QUILLON_INJECT(Node58, Node57& a, Node29& b, Node19& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};
// The root that the benchmarks resolve. Following k-1 from here reaches all other nodes, so one
// request pulls in 60 classes with 59 * 3 = 177 constructor parameters, along a chain 60 classes
// deep. A node added after this one is not measured until the benchmarks resolve it instead.
class Node59 {
  public:
    QUILLON_INJECT(Node59, Node58& a, Node29& b, Node19& c) {
        (void)a;
        (void)b;
        (void)c;
    }
};

using olm::quillon::Container;
using olm::quillon::InstantiationPolicy;

// The container is set up and disposed inside the loop, so the time covers both as well as the
// resolve. As long as the nodes are Single, the 178 requests (177 parameters and the root) need
// only 60 constructions, and the other 118 find an existing object.
void ResolveGraphCold(benchmark::State& state) {
    for (auto _ : state) {
        Container& container = Container::Initialize(false);
        benchmark::DoNotOptimize(container.Resolve<Node59>());
        // Ends the pass with nothing left for the next one; a container kept across passes would
        // turn this into the warm case.
        container.Dispose();
    }
    // A label for the report, not computed from the graph, so it has to be changed by hand along
    // with the nodes.
    state.counters["classes"] = 60;
}
BENCHMARK(ResolveGraphCold);

void ResolveGraphWarm(benchmark::State& state) {
    Container& container = Container::Initialize(false);
    // Builds the graph before timing starts, so the loop measures repeated lookups of the root and
    // not its first construction.
    container.Resolve<Node59>();
    for (auto _ : state) benchmark::DoNotOptimize(container.Resolve<Node59>());
    container.Dispose();
}
BENCHMARK(ResolveGraphWarm);

// Differs from ResolveGraphWarm only in the policy passed for the root, so the gap between the two
// results is the price of asking for a new Node59 instead of the cached one.
void ResolveTransientRootWarm(benchmark::State& state) {
    Container& container = Container::Initialize(false);
    // Without this untimed resolve, the first pass would also pay for building the dependencies.
    container.Resolve<Node59>();
    for (auto _ : state)
        benchmark::DoNotOptimize(container.Resolve<Node59>(InstantiationPolicy::Transient));
    container.Dispose();
}
BENCHMARK(ResolveTransientRootWarm);

// A receiver for all three tick kinds that does next to nothing: each call adds one, so the time
// measured is mainly that of dispatching. A beat reached by every dispatch has counted three times
// the number of frames.
class Beat final : public olm::quillon::ITickable,
                   public olm::quillon::IFixedTickable,
                   public olm::quillon::ILateTickable {
  public:
    void Tick() override { ++_count; }
    void FixedTick() override { ++_count; }
    void LateTick() override { ++_count; }
    long long Count() const { return _count; }

  private:
    long long _count = 0;
};

void TickDispatchFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    olm::quillon::EngineEventsHandler handler(nullptr);
    // The handler is given raw pointers, so the beats live on the heap: when the vector grows,
    // only the unique_ptrs move and the registered addresses stay valid.
    std::vector<std::unique_ptr<Beat>> beats;
    for (std::size_t i = 0; i < count; ++i) {
        beats.push_back(std::make_unique<Beat>());
        handler.TryRegisterInstance(beats.back().get());
    }
    // Read after registration, so what the vector and the handler allocate during setup is left
    // out of the result.
    const auto before = bench::AllocationCounter::Count();
    for (auto _ : state) {
        // One pass stands for one frame: fixed, normal, then late ticks. With 10,000 beats
        // registered for all three, that is 30,000 virtual calls.
        handler.DispatchFixedTick();
        handler.DispatchTick();
        handler.DispatchLateTick();
    }
    const auto allocations = bench::AllocationCounter::Count() - before;
    // Uses a count after the loop so the increments cannot be discarded as unused. front() needs
    // at least one beat, which the registered argument provides.
    benchmark::DoNotOptimize(beats.front()->Count());
    // kAvgIterations divides the total by the number of passes, so a single allocation in 1,000
    // frames shows up as 0.001 rather than vanishing.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["tickables"] = static_cast<double>(count);
}
BENCHMARK(TickDispatchFrame)->Arg(10000);

}  // namespace container_bench

BENCHMARK_MAIN();
