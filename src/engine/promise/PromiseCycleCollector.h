#pragma once
// Frees pending promises that only other pending promises' continuations still reach (a callback
// that captured its own promise, a chain whose callbacks capture its head). Such promises can
// never settle, so their continuations are dropped; that releases the handles and the states.
namespace engine::detail {

class PromiseStateBase;

class PromiseCycleCollector {
  public:
    // `candidate` is pending and every handle to it lives in a queued continuation. Cost: one walk
    // over the pending states reachable from it through continuations, usually a handful.
    static void Collect(PromiseStateBase& candidate);
};

}  // namespace engine::detail
