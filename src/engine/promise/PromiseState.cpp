#include "engine/promise/PromiseState.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/promise/PromiseContinuation.h"
#include "engine/promise/PromiseCycleCollector.h"

namespace engine::detail {
namespace {

// States whose count reached zero. Freeing one frees its continuations, which may free the next
// promise of a chain; queuing keeps the stack flat however long the chain.
// The scratch lists are never destroyed: a handle may be released during static destruction.
std::vector<PromiseStateBase*>& Graveyard() {
    static auto* graveyard = new std::vector<PromiseStateBase*>();
    return *graveyard;
}
bool g_freeing = false;

// Continuation lists being run, each with the settled state it reads (held by one count).
struct ScheduledList {
    PromiseStateBase* source;
    PromiseContinuation* next;
};
std::vector<ScheduledList>& Scheduled() {
    static auto* scheduled = new std::vector<ScheduledList>();
    return *scheduled;
}
int g_running = 0;

const std::string& EmptyMessage() {
    static const std::string empty;
    return empty;
}

void DestroyList(PromiseContinuation* list) {
    while (list != nullptr) {
        std::unique_ptr<PromiseContinuation> current(list);
        list = current->Next();
    }
}

}  // namespace

PromiseStateBase::~PromiseStateBase() {
    DestroyList(DetachContinuations());
    if (_status == PromiseStatus::Rejected && !_observed)
        Log::Warning("Promise rejected and never handled: " + *_rejection);
}

const std::string& PromiseStateBase::RejectionMessage() const {
    return _rejection ? *_rejection : EmptyMessage();
}

void PromiseStateBase::Attach(std::unique_ptr<PromiseContinuation> continuation, SettleMode mode) {
    if (!IsPending()) {
        Schedule(continuation.release(), mode);
        return;
    }
    PromiseContinuation* added = continuation.release();
    const PromiseEdges& edges = added->Edges();
    for (std::size_t i = 0; i < edges.Size(); ++i) ++edges[i]->_internalRefs;
    if (_last != nullptr)
        _last->Next() = added;
    else
        _first = added;
    _last = added;
}

bool PromiseStateBase::TryReject(std::string message, SettleMode mode) {
    if (!IsPending()) return false;
    _rejection = std::make_unique<std::string>(std::move(message));
    return Settle(PromiseStatus::Rejected, mode);
}

bool PromiseStateBase::Settle(PromiseStatus status, SettleMode mode) {
    _status = status;
    // Detached first: a callback that adds to this promise runs at once instead of joining the
    // list being run, and the handles in waiting callbacks count as outside ones meanwhile.
    PromiseContinuation* list = DetachContinuations();
    if (list != nullptr) Schedule(list, mode);
    return true;
}

void PromiseStateBase::Schedule(PromiseContinuation* list, SettleMode mode) {
    // The count keeps the value alive though a callback may drop the last outside handle.
    Retain();
    Scheduled().push_back({this, list});
    if (mode == SettleMode::FromContinuation && g_running > 0) return;
    RunScheduled(Scheduled().size() - 1);
}

void PromiseStateBase::RunScheduled(std::size_t base) {
    ++g_running;
    while (Scheduled().size() > base) {
        ScheduledList& top = Scheduled().back();  // a Run may push more: re-read every turn
        PromiseStateBase* source = top.source;
        if (top.next == nullptr) {
            Scheduled().pop_back();
            Release(source);
            continue;
        }
        std::unique_ptr<PromiseContinuation> current(top.next);
        top.next = current->Next();
        source->_observed = true;
        current->Run(*source);
    }
    --g_running;
}

PromiseContinuation* PromiseStateBase::DetachContinuations() {
    for (PromiseContinuation* c = _first; c != nullptr; c = c->Next()) {
        PromiseEdges& edges = c->Edges();
        for (std::size_t i = 0; i < edges.Size(); ++i) --edges[i]->_internalRefs;
        edges.Clear();
    }
    PromiseContinuation* list = _first;
    _first = _last = nullptr;
    return list;
}

void PromiseStateBase::Release(PromiseStateBase* state) {
    if (--state->_refs > 0) {
        if (state->IsPending() && state->_refs == state->_internalRefs)
            PromiseCycleCollector::Collect(*state);
        return;
    }
    Graveyard().push_back(state);
    if (g_freeing) return;
    g_freeing = true;
    while (!Graveyard().empty()) {
        PromiseStateBase* dead = Graveyard().back();
        Graveyard().pop_back();
        delete dead;
    }
    g_freeing = false;
}

}  // namespace engine::detail
